/*
 * Plays a chain reaction to its end on a plain grid, with a queue of timed events in place of a
 * running clock. Removing a special queues its effect; the effect gets its cells from BlastAreas
 * as the board stands in that frame, marks them at once and queues the later events that remove
 * them, which may set off further specials. Piece states and the running piece score are shared by
 * all steps, so event order decides the scores. Both entry points make their first removals in
 * frame 0, then drain the queue.
 */
#include "game/board/BlastChain.h"

#include "game/board/PieceState.h"
#include "game/board/BlastAreas.h"

#include <cmath>
#include <map>
#include <utility>

namespace BlastChain {

namespace {

using BlastAreas::BlastHit;

// The most events one chain can schedule on 81 cells is far below this; a damaged board
// cannot make it run on.
constexpr int kMaxEvents = 10000;

using BlastAreas::EffectKind;

struct Event {
    enum class Kind { Effect, Blast, Hit, Ray, ColorTarget } kind = Kind::Effect;
    CellPos cell;
    // For a Blast of kind ColorBomb this holds the target handed to startColorBomb.
    CandyAndTargetID id = 0; // Effect: the special going off; Ray: what the piece becomes
    bool destroyPiece = true;
    int score = -1;          // ColorTarget: its fixed score
    EffectKind effect = EffectKind::VerticalLine; // Blast
    int radius = 1;                               // Blast of a bomb
    bool drawsOrientation = false;                // Ray
};

class Runner {
public:
    Runner(BoardGrid& board, int pieceScore, const std::function<CandyAndTargetID()>& randomColor)
        : _board(board), _randomColor(randomColor)
    {
        _result.pieceScore = pieceScore;
    }

    // Records a hit on the cell and changes only the piece's state; its id stays on the board. A
    // negative score means the current piece score. Reserved pieces are passed over, since a
    // colour bomb has claimed them and removes them by its own event.
    void remove(int frame, CellPos cell, int score, bool trigger, bool destroyPiece)
    {
        const CandyAndTargetID id = _board.pieceAt(cell);
        const CellInfo* info = _board.cellAt(cell);
        if (id == 0 || info == nullptr || _board.pieceStateAt(cell.row, cell.col) == PieceState::Reserved) return;
        Removal r;
        r.cell = cell;
        r.id = id;
        r.frame = frame;
        r.score = score < 0 ? _result.pieceScore : score;
        const CandyAndTargetID top = info->topId;
        // The cover is tested before anything else, so a covered special neither leaves nor goes
        // off. Idle lifts the Destroying mark that takeHits set.
        if (top == CandyId::MaskCover || CandyId::isBoxCover(top) || top == CandyId::ChargeCover) {
            r.outcome = Outcome::CoverTookHit;
            _board.setPieceState(cell.row, cell.col, PieceState::Idle);
        } else if (!destroyPiece) {
            r.outcome = Outcome::FloorHit;
            _board.setPieceState(cell.row, cell.col, PieceState::Idle);
        } else {
            _board.setPieceState(cell.row, cell.col, PieceState::Destroying);
            r.goesOff = trigger && (CandyId::isSpecial(id));
            // 0.02 s is 1.2 frames, so a special removed in frame 10 takes effect in frame 12.
            if (r.goesOff) schedule(frame, kTriggerDelay, {Event::Kind::Effect, cell, id, true, -1});
        }
        _result.removals.push_back(r);
    }

    void run()
    {
        int events = 0;
        while (!_queue.empty() && events++ < kMaxEvents) {
            const auto first = _queue.begin();
            const int frame = first->first.first;
            // Copied, not referenced, because the erase below destroys the queue's entry.
            const Event e = first->second;
            _queue.erase(first);
            _result.frames = frame;
            switch (e.kind) {
            case Event::Kind::Effect: startEffect(frame, e); break;
            case Event::Kind::Blast: startBlast(frame, e); break;
            case Event::Kind::Ray: {
                CandyAndTargetID id = e.id;
                // Orientations are drawn in queue order, so reordering events would give the
                // pieces different lines. The piece stays Reserved until its ColorTarget event.
                if (e.drawsOrientation && !BlastAreas::drawVerticalOrientation()) id += 10;
                _board.setPiece(e.cell.row, e.cell.col, id, PieceState::Reserved);
                break;
            }
            case Event::Kind::Hit:
                // Raised before remove looks at the cell, so the score grows even when remove
                // returns early.
                _result.pieceScore += BlastAreas::kTakenScoreStep;
                remove(frame, e.cell, _result.pieceScore, true, e.destroyPiece);
                break;
            case Event::Kind::ColorTarget:
                // Must come first: remove ignores Reserved pieces. It then reads the id from the
                // board, so a piece the ray converted goes off as what it became.
                _board.setPieceState(e.cell.row, e.cell.col, PieceState::Idle);
                remove(frame, e.cell, e.score, true, true);
                break;
            }
        }
    }

    Result take() { return std::move(_result); }

    void schedule(int frame, double delay, const Event& e)
    {
        _queue.emplace(std::make_pair(frame + framesFor(delay), _sequence++), e);
    }

    // A blast of a combination, by kind.
    void startBlast(int frame, const Event& e)
    {
        switch (e.effect) {
        case EffectKind::VerticalLine: takeHits(frame, BlastAreas::verticalLine(_board, e.cell)); break;
        case EffectKind::HorizontalLine: takeHits(frame, BlastAreas::horizontalLine(_board, e.cell)); break;
        case EffectKind::Bomb: takeHits(frame, BlastAreas::bomb(_board, e.cell, e.radius)); break;
        case EffectKind::DoubleColorBomb: takeHits(frame, BlastAreas::doubleColorBombWave(_board, e.cell)); break;
        case EffectKind::ColorBomb: startColorBomb(frame, e.cell, e.id); break;
        }
    }

private:

    void startEffect(int frame, const Event& e)
    {
        if (CandyId::isColorBomb(e.id)) {
            // Without a colour source the target is 0.
            startColorBomb(frame, e.cell, _randomColor ? _randomColor() : 0);
            return;
        }
        takeHits(frame, BlastAreas::forSpecial(_board, e.id, e.cell));
    }

    void takeHits(int frame, const BlastAreas::BlastPlan& plan)
    {
        for (const BlastHit& hit : plan.hits) {
            // The whole plan is marked before any of its hits lands, so blasts worked out in
            // between see these pieces as Destroying.
            _board.setPieceState(hit.cell.row, hit.cell.col, PieceState::Destroying);
            if (hit.laysGoldenFloor) _board.cell(hit.cell.row, hit.cell.col)->bottomId = CandyId::GoldenFloorDue;
            schedule(frame, hit.delay, {Event::Kind::Hit, hit.cell, hit.id, hit.destroyPiece, -1});
        }
    }

    void startColorBomb(int frame, CellPos cell, CandyAndTargetID target)
    {
        const BlastAreas::ColorBombPlan plan = BlastAreas::colorBomb(_board, cell, target);
        for (const BlastAreas::ColorBombTarget& t : plan.targets) {
            _board.setPieceState(t.cell.row, t.cell.col, PieceState::Reserved);
            if (t.laysGoldenFloor) _board.cell(t.cell.row, t.cell.col)->bottomId = CandyId::GoldenFloorDue;
            if (t.becomes != t.id) {
                Event ray{Event::Kind::Ray, t.cell, t.becomes};
                ray.drawsOrientation = t.drawsOrientation;
                // Queued before the removal, so the conversion still runs first if both fall in
                // one frame.
                schedule(frame, t.rayAt, ray);
            }
            schedule(frame, t.removeAt, {Event::Kind::ColorTarget, t.cell, t.id, true, BlastAreas::kColorBombScore});
        }
    }

    BoardGrid& _board;
    // A reference to the caller's function, which must outlive the runner.
    const std::function<CandyAndTargetID()>& _randomColor;
    Result _result;
    // Ordered by (frame, start order): the director runs actions ending in one frame in
    // the order they were started.
    std::map<std::pair<int, int>, Event> _queue;
    // Grows with each scheduled event, which keeps the queue's keys unique; a repeated key would
    // make emplace drop the event.
    int _sequence = 0;
};

} // namespace

int framesFor(double seconds)
{
    // The 0.1 ms tolerance keeps rounding noise from costing a frame: 0.05 s gives 3 - 0.006,
    // rounded up to 3.
    const int frames = static_cast<int>(std::ceil(seconds / kFrame - 1e-4 / kFrame));
    // At least one frame, so an event never queues another into the frame being handled.
    return frames < 1 ? 1 : frames;
}

Result setOff(BoardGrid& board, CellPos cell, int pieceScore, int firstScore,
              const std::function<CandyAndTargetID()>& randomColor)
{
    Runner runner(board, pieceScore, randomColor);
    // With pieceScore 60 and firstScore -1 this credits 60; the first piece its blast takes then
    // credits 65.
    runner.remove(0, cell, firstScore, true, true);
    runner.run();
    return runner.take();
}

Result runCombination(BoardGrid& board, const BlastAreas::CombinationPlan& plan, int pieceScore,
                      double animationTime, const std::function<CandyAndTargetID()>& randomColor)
{
    Runner runner(board, pieceScore, randomColor);
    // Runs before the effects so that their blasts find the pair already marked. Removals with a
    // wait or a newly placed piece are left out here.
    for (const BlastAreas::PairRemoval& r : plan.removals)
        if (r.at == 0 && r.placedFirst == 0) runner.remove(0, r.cell, -1, r.goesOff, true);
    for (const BlastAreas::EffectStart& e : plan.effects) {
        Event blast{Event::Kind::Blast, e.centre, e.target};
        blast.effect = e.kind;
        blast.radius = e.radius;
        const double at = e.afterAnimation ? animationTime + e.at : e.at;
        // Started directly because schedule would push it to frame 1 at the earliest.
        if (at <= 0) runner.startBlast(0, blast);
        else runner.schedule(0, at, blast);
    }
    runner.run();
    return runner.take();
}

} // namespace BlastChain
