// Walkers walking, butterflies flying and conveyors turning on the sprite board. The plain
// rules (ButterflyFlight, WalkerRules, ConveyorRules) decide; this file plays their
// decisions on the sprites with actions on the virtual clock.
#include "game/board/PieceKinds.h"

#include "game/board/Board.h"
#include "game/board/BoardSpriteView.h"
#include "game/board/ButterflyFlight.h"
#include "game/board/ConveyorRules.h"
#include "game/board/ILevelContext.h"
#include "game/board/PieceEffects.h"
#include "game/board/PieceFlight.h"
#include "game/board/PieceLooks.h"
#include "game/board/WalkerRules.h"

#include "engine/action/Bezier.h"
#include "engine/action/CallFunc.h"
#include "engine/action/CardinalSpline.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Ease.h"
#include "engine/action/Move.h"
#include "engine/action/Repeat.h"
#include "engine/action/Rotate.h"
#include "engine/action/Sequence.h"
#include "qenCore/animation/AniPlayer.h"

#include <algorithm>
#include <functional>

namespace {

constexpr const char* kElementAnimation = "element_ani";
constexpr float kSplineTension = -1.f;

ILevelContext* levelOf(const BoxSprite& piece)
{
    return piece.getBoard() ? piece.getBoard()->getLevelContext() : nullptr;
}

bool levelIsOver(const BoxSprite& piece)
{
    const ILevelContext* level = levelOf(piece);
    return level && level->isLevelOver();
}

// A piece moving to the centre of (row, col) in `seconds` (eased in with a sine curve when
// `eased`), busy meanwhile; on arrival it takes the cell, idle again, and `then` runs.
void moveToCell(BoxSprite& piece, int row, int col, float seconds, bool eased, std::function<void()> then = nullptr)
{
    piece.stopLandingBounce();
    piece.state = PieceState::Swapping;
    engine::ActionInterval* move = engine::MoveTo::create(seconds, BoxSprite::cellCentre(row, col));
    if (eased) move = engine::EaseSineIn::create(move);
    BoxSprite* p = &piece;
    piece.runAction(engine::Sequence::create(move, engine::CallFunc::create([p, row, col, then] {
        p->setPos(row, col);
        p->state = PieceState::Idle;
        if (then) then();
    })));
}

// The death animation of `id`'s element record, played once on `parent` at `at`.
void showDeathAnimation(engine::Node& parent, CandyAndTargetID id, engine::Vec2 at, int z)
{
    PieceEffects& effects = PieceEffects::current();
    const qen::Element* record = effects.elementByType(id);
    if (!record || PieceLooks::deathAnimationOf(*record).classId == -1) return;
    engine::Node* effect = effects.createAnimationEffect(PieceLooks::deathAnimationOf(*record));
    if (!effect) return;
    effect->setPosition(at);
    parent.addChild(effect, z);
}

} // namespace

// --- butterflies -----------------------------------------------------------------------

void ButterflyBoxSprite::flyToTarget()
{
    if (!board) {
        BoxSprite::destroy();
        return;
    }
    Board* b = board;
    changeLayerAndCreateFlyingAni();

    startRow = row;
    startCol = col;
    b->addButterflyTargetLockVec(startRow, startCol);
    const CellInfo* start = b->getCellInfo(startRow, startCol);
    carriesGold = start && ButterflyFlight::carriesGoldFrom(*start);

    // The board looks for a target on the board being played, and locks it there.
    ILevelContext* level = b->getLevelContext();
    Board* played = level ? level->boardAt(level->currentBoardIndex()) : nullptr;
    _targetBoard = played ? played : b;
    const CellPos target = b->findTarget(carriesGold);
    targetRow = target.row;
    targetCol = target.col;
    if (!isHaveTarget() || !_targetBoard->getCellInfo(targetRow, targetCol)) {
        // Nowhere to go: removed where it stands, and its cell is free for later butterflies.
        targetRow = targetCol = -1;
        b->deleteButterflyTargetLockVec(startRow, startCol);
        BoxSprite::destroy();
        return;
    }
    if (BoxSprite* piece = _targetBoard->getCandy(targetRow, targetCol))
        if (ButterflyFlight::reservesTargetPiece(piece->type)) piece->state = PieceState::Destroying;

    initFlyTrack();
    fly();
}

void ButterflyBoxSprite::changeLayerAndCreateFlyingAni()
{
    if (!board) return;
    engine::Vec2 aniAt(50.f, 50.f);
    if (engine::Node* idle = getChildByName(kElementAnimation)) {
        aniAt = idle->getPosition();
        removeChild(idle, true);
    }
    if (elementRecord && PieceLooks::flyingAnimationOf(*elementRecord).classId != -1) {
        if (cc::AniPlayer* flying = cc::AniPlayer::create(PieceLooks::flyingAnimationOf(*elementRecord))) {
            flying->setPosition(aniAt);
            addChild(flying, kFlyingAnimationZ, kElementAnimation);
        }
    }

    // From here the butterfly belongs to no cell: out of the board's lists, over everything.
    engine::RefPtr<BoxSprite> keep(this);
    board->moveToDelayBoxSpriteList(this);
    board->removeFromeDelayBoxSpriteList(this);
    if (getParent()) removeFromParentAndCleanup(false);
    PieceLooks::effectLayerOf(*board).addChild(this, Board::kEffectLayerZ);

    if (engine::Node* trail = PieceEffects::current().createParticleGroupByName(kTrailParticle)) {
        trail->setPosition(aniAt.x, aniAt.y - kTrailDrop);
        addChild(trail, kTrailZ);
    }
}

void ButterflyBoxSprite::initFlyTrack()
{
    // A target cell always has something to aim at; its centre also serves when the board
    // only marks it (a golden floor due has no sprite).
    const engine::Vec2 centre = ButterflyFlight::cellCentre(targetRow, targetCol);
    targetPoint = ButterflyFlight::targetPointFor(BoardSpriteView(*targetBoard()), {targetRow, targetCol}, centre);
    const float g = ButterflyFlight::flightAngle(getPosition(), targetPoint);
    track = ButterflyFlight::chooseTrack(row, col, targetRow, g, track);
}

void ButterflyBoxSprite::fly()
{
    PieceEffects::current().playSound(kFlySound);
    if (track == ButterflyFlight::kStraightTrack)
        curveLineFly();
    else
        curveWithPointsFly();
}

void ButterflyBoxSprite::curveLineFly()
{
    rotateToTarget(targetPoint);
    const engine::Vec2 from = getPosition();
    const engine::Vec2 bend = PieceFlight::randomControlPoint(from, targetPoint);
    auto* curve = engine::EaseSineInOut::create(
        engine::BezierTo::create(ButterflyFlight::straightFlightTime(flightUnit), {from, bend, targetPoint}));
    runAction(engine::Sequence::create(curve, engine::CallFunc::create([this] { flyComplete(); })));
}

void ButterflyBoxSprite::curveWithPointsFly()
{
    const engine::Vec2 from = getPosition();
    flightPoints = ButterflyFlight::flightPoints(track, from, targetPoint, static_cast<float>(cellSize));
    flightUnit = ButterflyFlight::raisedFlightUnit(flightUnit);
    const float time = ButterflyFlight::curvedFlightTime(flightUnit, flightPoints.size());
    std::vector<engine::Vec2> spline{from};
    spline.insert(spline.end(), flightPoints.begin(), flightPoints.end());
    runAction(engine::Sequence::create(engine::CardinalSplineTo::create(time, spline, kSplineTension),
                                       engine::CallFunc::create([this] { flyComplete(); })));

    // Facing the next point now and every interval after, one turn per point.
    nextPointIndex = 0;
    const float interval = ButterflyFlight::refreshInterval(time, flightPoints.size());
    refreshTargetPoint(0.f);
    if (flightPoints.size() > 1) {
        auto* turn = engine::Sequence::create(engine::DelayTime::create(interval),
                                              engine::CallFunc::create([this, interval] { refreshTargetPoint(interval); }));
        runAction(engine::Repeat::create(turn, static_cast<unsigned>(flightPoints.size() - 1)));
    }
}

void ButterflyBoxSprite::turnTowards(engine::Vec2 point, float seconds)
{
    stopActionByTag(kTurnTag);
    engine::Action* turn = engine::RotateTo::create(seconds, ButterflyFlight::flightAngle(getPosition(), point));
    turn->setTag(kTurnTag);
    runAction(turn);
}

void ButterflyBoxSprite::rotateToTarget(engine::Vec2 point) { turnTowards(point, flightUnit); }

void ButterflyBoxSprite::refreshTargetPoint(float dt)
{
    if (nextPointIndex < 0 || static_cast<std::size_t>(nextPointIndex) >= flightPoints.size()) return;
    nextPoint = flightPoints[static_cast<std::size_t>(nextPointIndex)];
    ++nextPointIndex;
    faceToNextPoint(dt);
}

void ButterflyBoxSprite::faceToTargetPoint(float /*dt*/)
{
    turnTowards(targetPoint, ButterflyFlight::turnTime(flightUnit, ButterflyFlight::flightAngle(getPosition(), targetPoint)));
}

void ButterflyBoxSprite::faceToNextPoint(float /*dt*/)
{
    turnTowards(nextPoint, ButterflyFlight::turnTime(flightUnit, ButterflyFlight::flightAngle(getPosition(), nextPoint)));
}

void ButterflyBoxSprite::flyComplete()
{
    engine::RefPtr<ButterflyBoxSprite> keep(this);
    Board* b = targetBoard();
    if (!b) return;
    const ButterflyFlight::Arrival arrive = ButterflyFlight::arrival(BoardSpriteView(*b), {targetRow, targetCol},
                                                                     carriesGold, carriedEffect, CandyId::colorOf(type));
    if (CellInfo* cell = b->getCellInfo(targetRow, targetCol); cell && arrive.marksGoldenFloorDue)
        cell->bottomId = CandyId::GoldenFloorDue;
    BoxSprite* victim = arrive.removesPiece ? b->getCandy(targetRow, targetCol)
                        : arrive.removesCover ? b->getTop(targetRow, targetCol)
                        : arrive.removesFloor ? b->getBottom(targetRow, targetCol)
                                              : nullptr;
    if (victim) b->deleteBoxSprite(victim, -1, true, -1, true, true, arrive.pieceDieSound);

    if (arrive.specialId != 0) {
        showDeathAnimation(*b, arrive.specialId, getPosition(), kSpecialDeathZ);
        b->doSpecialItemLogic(arrive.specialId, targetRow, targetCol);
    }
    b->deleteButterflyTargetLockVec(targetRow, targetCol);
    if (board) board->deleteButterflyTargetLockVec(startRow, startCol);
    stopActionByTag(kTurnTag);
    BoxSprite::destroy();
}

// --- walkers ---------------------------------------------------------------------------

void ElfBoxSprite::initCreateCellData()
{
    if (hasCreateCell) return;
    hasCreateCell = true;
    createRow = row;
    createCol = col;
}

bool ElfBoxSprite::isMoveToTopEnable() const
{
    return board && WalkerRules::isMoveToTopEnable(BoardSpriteView(*board), {row, col});
}

bool ElfBoxSprite::isBoundaryByEmptyCell(const CellInfo* cell) const
{
    return board && cell && WalkerRules::isBoundaryByEmptyCell(BoardSpriteView(*board), *cell);
}

engine::Vec2 ElfBoxSprite::failMovePos() const { return WalkerRules::failMovePos(direction); }

void ElfBoxSprite::run()
{
    if (!board) return;
    // The turn of every walker is planned on the board as it stands: moves started earlier
    // in this turn land only after their step time, so each walker finds its own decision.
    const std::vector<WalkerRules::Decision> plan = WalkerRules::planTurn(BoardSpriteView(*board));
    const auto own = std::find_if(plan.begin(), plan.end(),
                                  [this](const WalkerRules::Decision& d) { return d.from == CellPos{row, col}; });
    if (own == plan.end()) return;
    direction = own->direction;
    if (own->move == WalkerRules::Move::Fail) {
        // Once the level has ended (won, or out of moves with the offer open) there is no
        // loss left to report, and the fail move would keep the board busy for good, so the
        // won level would never settle: the walker waits, and fails at the first turn end
        // of play that goes on (moves bought).
        if (levelIsOver(*this)) return;
        moveEndAndShowFail();
        return;
    }
    if (own->move != WalkerRules::Move::Walk) return;

    BoxSprite* pushed = own->pushesPiece ? board->getCandy(own->to.row, own->to.col) : nullptr;
    playClip(1, 2);
    moveToCell(*this, own->to.row, own->to.col, stepTime, true);
    if (pushed) {
        pushed->stopAllActions();
        moveToCell(*pushed, own->pushTo.row, own->pushTo.col, stepTime, true);
    }
}

void ElfBoxSprite::playClip(int clip, int thenLoop)
{
    auto* player = getChildByName<cc::AniPlayer*>(kElementAnimation);
    if (!player || !elementRecord) return;
    cc::AnimationID once = PieceLooks::idleAnimationOf(*elementRecord);
    once.actionId = clip;
    once.playState = cc::AniPlayOnce;
    cc::AnimationID loop = PieceLooks::idleAnimationOf(*elementRecord);
    loop.actionId = thenLoop;
    loop.playState = cc::AniPlayLoop;
    player->resetAnimation(once);
    // The player owns the callback, so it is alive whenever the callback runs.
    player->setPlayOverFunction([player, loop](void*) { player->resetAnimation(loop); });
}

void ElfBoxSprite::moveEndAndShowFail()
{
    state = PieceState::Swapping;
    runAction(engine::Sequence::create(engine::EaseSineIn::create(engine::MoveBy::create(stepTime, failMovePos())),
                                       engine::CallFunc::create([this] { showFail(); })));
}

void ElfBoxSprite::showFail()
{
    if (ILevelContext* level = levelOf(*this)) WalkerRules::showFail(*level);
}

// --- conveyors -------------------------------------------------------------------------

void ConvoyerBoxSprite::run()
{
    if (!board || levelIsOver(*this)) return;
    board->conveyorRunning = true;
    runAction(engine::Sequence::create(engine::DelayTime::create(startDelay),
                                       engine::CallFunc::create([this] { carryOn(); })));
}

void ConvoyerBoxSprite::disposeData()
{
    carriedPiece = board->getCandy(row, col);
    carriedTop = board->getTop(row, col);
    const CellPos next = ConveyorRules::nextCell({row, col}, type);
    nextRow = next.row;
    nextCol = next.col;
    nextCell = board->getCellInfo(nextRow, nextCol);
    nextPosition = cellCentre(nextRow, nextCol);
}

void ConvoyerBoxSprite::carryOn()
{
    Board* b = board;
    b->conveyorRunning = false;
    if (b->conveyorStopped) return;
    const ConveyorRules::Step step = ConveyorRules::plan(BoardSpriteView(*b), {row, col});
    disposeData();
    if (step.moves) {
        if (step.clearsNextTop && nextCell) nextCell->topId = 0;
        const int toRow = nextRow, toCol = nextCol;
        if (step.carriesPiece && carriedPiece) {
            carriedPiece->stopAllActions();
            moveToCell(*carriedPiece, toRow, toCol, moveTime, false);
        }
        if (step.carriesCover && carriedTop) {
            const CandyAndTargetID coverId = step.coverId;
            carriedTop->stopAllActions();
            moveToCell(*carriedTop, toRow, toCol, moveTime, false, [b, toRow, toCol, coverId] {
                if (CellInfo* cell = b->getCellInfo(toRow, toCol)) cell->topId = coverId;
            });
        }
    }
    carriedPiece = nullptr;
    carriedTop = nullptr;
    showDeathAnimation(*this, type, engine::Vec2(50.f, 50.f), kDeathAnimationZ);
}
