// Swaps, matches and the removal path of the board. The decisions come from the plain rules
// (SwapRules, MatchRules, MatchPlan) asked through a BoardSpriteView; this file plays them on
// the sprites with actions on the virtual clock.
#include "game/board/Board.h"

#include "game/board/BoardSpriteView.h"
#include "game/board/BoxSprite.h"
#include "game/board/ILevelContext.h"
#include "game/board/MatchPlan.h"
#include "game/board/MatchRules.h"
#include "game/board/PieceEffects.h"
#include "game/board/PieceKindRules.h"
#include "game/board/SwapRules.h"
#include "game/data/MissionDataManager.h"
#include "game/data/RDElementData.h"
#include "game/data/RDGeneralData.h"
#include "game/data/RunDataManager.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Move.h"
#include "engine/action/Sequence.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {

constexpr const char* kMoveSound = "sounds/battle_normal_move.mp3";
constexpr const char* kDieSound = "sounds/battle_normal_die.mp3";
constexpr const char* kSpecialParticle = "shencheng";
constexpr int kSpecialParticleZ = 13;
// A triggered special goes off this long after its removal; the board stays locked meanwhile.
constexpr float kTriggerDelay = 0.02f;

CellPos cellOf(const BoxSprite& p) { return {p.row, p.col}; }

void playSound(const std::string& path)
{
    if (!path.empty()) PieceEffects::current().playSound(path);
}

// The swap-fail sound of the general settings; none when they are not loaded.
std::string swapFailSound()
{
    const auto* general = qen::RunDataManager::getInstance().getRunData<qen::RDGeneralData>();
    return general ? general->getGeneralData().f10 : std::string();
}

std::string hitSound(int number) { return "sounds/battle_normal_hit" + std::to_string(number) + ".mp3"; }

// The sound of an element record (its f7), empty when there is none.
std::string elementSound(CandyAndTargetID id)
{
    const qen::Element* e = PieceEffects::current().elementByType(id);
    return e ? e->f7 : std::string();
}

// Runs `call` after `seconds` on `node`'s clock (at once for no delay).
void after(engine::Node& node, double seconds, std::function<void()> call)
{
    if (seconds <= 0) {
        call();
        return;
    }
    node.runAction(engine::Sequence::create(engine::DelayTime::create(static_cast<float>(seconds)),
                                            engine::CallFunc::create(std::move(call))));
}

bool isCoverTakingTheHit(CandyAndTargetID topId)
{
    return topId == CandyId::MaskCover || CandyId::isBoxCover(topId) || topId == CandyId::ChargeCover;
}

bool isHitFloor(CandyAndTargetID bottomId) { return CandyId::isFloorBoard(bottomId) || bottomId == CandyId::Ice; }

} // namespace

int Board::getBoardState() const
{
    int state = PieceState::Idle;
    for (const PieceList* list : {&_bottoms, &_candies, &_tops})
        for (const auto& piece : *list) state = std::max(state, static_cast<int>(piece->state));
    return state;
}

int Board::canBeSwaped(BoxSprite* a, BoxSprite* b) const
{
    if (!a || !b) return SwapRules::SwapCheck::NotAllowed;
    if (!a->isMovable() || !b->isMovable()) return SwapRules::SwapCheck::NotAllowed;
    return SwapRules::canBeSwaped(BoardSpriteView(*this), cellOf(*a), cellOf(*b));
}

int Board::checkSlideDirection(BoxSprite* a, BoxSprite* b) const
{
    if (!a || !b) return -1;
    return SwapRules::checkSlideDirection(cellOf(*a), cellOf(*b));
}

bool Board::isHaveNoExchangeStick(BoxSprite* a, BoxSprite* b) const
{
    if (!a || !b) return false;
    return SwapRules::isHaveNoExchangeStick(BoardSpriteView(*this), cellOf(*a), cellOf(*b));
}

int Board::canSwapCandy(BoxSprite* a, BoxSprite* b)
{
    if (!a || !b || !a->isMovable() || !b->isMovable()) return SwapRules::SwapResult::Blocked;
    // The rule looks for lines with the two pieces exchanged in a view; the sprites'
    // own rows and columns are never touched.
    return SwapRules::canSwapCandy(BoardSpriteView(*this), cellOf(*a), cellOf(*b));
}

void Board::trySwapItem(BoxSprite* a, BoxSprite* b)
{
    if (!a || !b) return;
    const SwapRules::SwapPlan plan = SwapRules::planSwap(BoardSpriteView(*this), cellOf(*a), cellOf(*b));
    const bool reversed = plan.first == cellOf(*b) && plan.first != cellOf(*a);
    _swapFirst = reversed ? b : a;
    _swapSecond = reversed ? a : b;

    switch (plan.action) {
    case SwapRules::SwapAction::Nothing: return;
    case SwapRules::SwapAction::Bump:
        a->showSwapEffect();
        a->collideStick(static_cast<SlideDirection>(plan.slideDirection));
        return;
    case SwapRules::SwapAction::SwapBack:
        a->showSwapEffect();
        b->showSwapEffect();
        swapAndSwap(a, b);
        playSound(swapFailSound());
        return;
    case SwapRules::SwapAction::Swap: break;
    }

    _turnEndPending = true;
    _butterflyByRound = true;
    if (_level) {
        _level->setTreasureDropped(false);
        _level->setPieceScore(PieceKindRules::kBaseScore);
        _level->addSwapCount();
    }
    swap(a, b);
    a->showSwapEffect();
    b->showSwapEffect();

    const int result = plan.result;
    engine::RefPtr<BoxSprite> first(a);
    engine::RefPtr<BoxSprite> second(b);
    after(*this, SwapRules::kSwapDispatchDelay, [this, result, first, second] {
        if (SwapRules::SwapResult::isCombination(result))
            startCombination(result, first.get(), second.get());
        else if (_level)
            _level->reduceMoveCount();
    });
}

void Board::swap(BoxSprite* a, BoxSprite* b)
{
    if (!a || !b) return;
    playSound(kMoveSound);
    const CellPos ca = cellOf(*a);
    const CellPos cb = cellOf(*b);
    a->go(cb.row, cb.col);
    b->go(ca.row, ca.col);
}

void Board::swapAndSwap(BoxSprite* a, BoxSprite* b)
{
    if (!a || !b) return;
    const auto goAndComeBack = [](BoxSprite* p, CellPos to) {
        p->stopLandingBounce();
        p->state = PieceState::Swapping;
        const auto time = static_cast<float>(SwapRules::kSwapTime);
        p->runAction(engine::Sequence::create(engine::MoveTo::create(time, BoxSprite::cellCentre(to.row, to.col)),
                                              engine::MoveTo::create(time, BoxSprite::cellCentre(p->row, p->col)),
                                              engine::CallFunc::create([p] { p->state = PieceState::Idle; })));
    };
    const CellPos ca = cellOf(*a);
    goAndComeBack(a, cellOf(*b));
    goAndComeBack(b, ca);
}

int Board::getCanBeBrokenCandys(BoxSprite* p)
{
    if (!p) return 0;
    const MatchRules::MatchRun run = MatchRules::matchAt(BoardSpriteView(*this), cellOf(*p));
    if (run.code == 0) return 0;
    _matchList.clear();
    for (const CellPos& c : run.members)
        if (BoxSprite* member = getCandy(c.row, c.col)) _matchList.emplace_back(member);
    return run.code;
}

bool Board::canMatching(BoxSprite* a, BoxSprite* b) const
{
    if (!a || !b) return false;
    return MatchRules::canMatching(BoardSpriteView(*this), cellOf(*a), cellOf(*b));
}

bool Board::canMatching(int r1, int c1, int r2, int c2, int) const
{
    if (!inBoard(r1, c1) || !inBoard(r2, c2)) return false;
    return MatchRules::canMatching(BoardSpriteView(*this), {r1, c1}, {r2, c2});
}

bool Board::hasMatch(int row, int col, int) const
{
    if (!inBoard(row, col)) return false;
    return MatchRules::hasMatch(BoardSpriteView(*this), {row, col});
}

bool Board::hasMatch() const { return MatchRules::hasMatch(BoardSpriteView(*this)); }

bool Board::processBoard()
{
    MatchInput input;
    // The plan knows the swapped pieces by their cells: a swapped piece that has left the
    // board (taken by a combination, say) must not lend its cell to the piece there now.
    const auto onBoard = [this](const engine::RefPtr<BoxSprite>& p) {
        return p && getCandy(p->row, p->col) == p.get();
    };
    if (onBoard(_swapFirst)) input.swap.first = cellOf(*_swapFirst);
    if (onBoard(_swapSecond)) input.swap.second = cellOf(*_swapSecond);
    for (const auto& piece : _candies)
        if (piece->moved && inBoard(piece->row, piece->col))
            input.moved[static_cast<std::size_t>(piece->row * kCols + piece->col)] = true;
    if (_level) {
        input.comboCount = _level->comboCount();
        input.pieceScore = _level->pieceScore();
        input.bonusMode = _level->isBonusMode();
    }

    const MatchPlan plan = planProcessBoard(BoardSpriteView(*this), input);
    for (std::size_t pass = 0; pass < plan.passes.size(); ++pass) {
        if (_level)
            for (int i = 0; i < plan.comboSteps[pass]; ++i) _level->addCombo();
        for (const GroupPlan& group : plan.passes[pass]) resolveGroup(group);
    }
    if (!plan.swap.first) _swapFirst.reset();
    if (!plan.swap.second) _swapSecond.reset();

    for (const auto& piece : _candies) piece->moved = false;
    return plan.resolved();
}

void Board::resolveGroup(const GroupPlan& group)
{
    _matchList.clear();
    for (const CellPos& c : group.run.members)
        if (BoxSprite* member = getCandy(c.row, c.col)) _matchList.emplace_back(member);

    if (group.reducesCombo && _level) _level->reduceCombo();
    if (group.hitSound != 0) playSound(hitSound(group.hitSound));
    for (const CellPos& c : group.goldenDue)
        if (CellInfo* cell = getCellInfo(c.row, c.col)) cell->bottomId = CandyId::GoldenFloorDue;

    // Treasures leave only from exit cells; each match gives them the chance.
    PieceList treasures;
    for (const auto& piece : _candies)
        if (piece->type == CandyId::Treasure) treasures.push_back(piece);
    for (const auto& treasure : treasures) treasure->destroy();

    // Every special a match makes counts toward today's create mission.
    if (group.special != 0)
        MissionDataManager::getInstance().setTodayCollectOrCreateMissionByPool(MissionDataManager::CreateSlot,
                                                                               group.special, 1);
    for (const MemberRemoval& r : group.removals) {
        BoxSprite* member = getCandy(r.cell.row, r.cell.col);
        if (!member) continue;
        member->matched = true;
        switch (r.fate) {
        case MemberFate::CoverTakesHit:
        case MemberFate::PlainLine: deleteBoxSprite(member, r.score, r.trigger); break;
        case MemberFate::Removed: deleteBoxSprite(member, r.score, r.trigger, r.flyTo); break;
        case MemberFate::BecomesSpecial: makeSpecial(member, group); break;
        case MemberFate::GoesOff: {
            member->state = PieceState::Destroying;
            engine::RefPtr<BoxSprite> keep(member);
            after(*this, r.delay, [this, keep] { deleteBoxSprite(keep.get(), 0, true); });
            break;
        }
        }
    }
}

void Board::makeSpecial(BoxSprite* piece, const GroupPlan& group)
{
    piece->state = PieceState::Changing;
    playSound(elementSound(group.special));
    if (engine::Node* particles = PieceEffects::current().createParticleGroupByName(kSpecialParticle)) {
        particles->setPosition(piece->getPosition());
        addChild(particles, kSpecialParticleZ);
    }
    piece->showChangeEffect(group.special);

    engine::RefPtr<BoxSprite> keep(piece);
    const CandyAndTargetID special = group.special;
    const CellPos cell = group.chosen;
    after(*this, MatchTiming::kSpecialDelay, [this, keep, special, cell] {
        deleteBoxSprite(keep.get(), MatchTiming::kCurrentPieceScore, true);
        BoxSprite* made = createBoxSprite(special);
        if (!made) return;
        made->setPos(cell.row, cell.col);
        if (_level && _level->isBonusMode()) deleteBoxSprite(made, MatchTiming::kCurrentPieceScore, true);
    });
}

void Board::deleteBoxSprite(BoxSprite* p, int score, bool trigger, int flyTo, bool showEffect, bool destroyPiece,
                            bool dieSound)
{
    if (!p || p->state == PieceState::Reserved) return;
    p->state = PieceState::Destroying;
    p->showDeathEffect = showEffect;

    CellInfo* cell = getCellInfo(p->row, p->col);
    // A piece that stays was not taken: it keeps no matched mark, so that when it is
    // destroyed later by anything but a match it does not charge neighbouring charging covers.
    const auto stays = [p] {
        p->state = PieceState::Idle;
        p->matched = false;
    };
    // A cover over the cell takes the hit; the piece stays.
    if (cell && isCoverTakingTheHit(cell->topId)) {
        if (BoxSprite* cover = getTop(p->row, p->col)) cover->destroy();
        stays();
        return;
    }
    // Only what lies under the piece is hit.
    if (!destroyPiece) {
        if (cell && isHitFloor(cell->bottomId))
            if (BoxSprite* floor = getBottom(p->row, p->col)) floor->destroy();
        stays();
        return;
    }

    if (trigger) {
        setLocked(true);
        const CandyAndTargetID id = p->type;
        const int row = p->row;
        const int col = p->col;
        after(*this, kTriggerDelay, [this, id, row, col] {
            doSpecialItemLogic(id, row, col);
            setLocked(false);
        });
    }
    if (score == MatchTiming::kCurrentPieceScore) score = _level ? _level->pieceScore() : PieceKindRules::kBaseScore;
    p->score = score;

    if (flyTo < 0 || flyTo >= kCellCount) {
        destroyRemoved(p, dieSound);
        return;
    }
    // The piece's own action: it ends with the piece, so it holds no reference to it.
    p->stopLandingBounce();
    p->runAction(engine::Sequence::create(
        engine::MoveTo::create(static_cast<float>(MatchTiming::kFlyToCellTime),
                               BoxSprite::cellCentre(flyTo / kCols, flyTo % kCols)),
        engine::CallFunc::create([this, p, dieSound] { destroyRemoved(p, dieSound); })));
}

namespace {

// Whether the piece is still in one of the board's three lists.
bool standsOn(const Board& board, const BoxSprite* p)
{
    for (const auto* list : {&board.bottoms(), &board.candies(), &board.tops()})
        for (const auto& piece : *list)
            if (piece.get() == p) return true;
    return false;
}

} // namespace

void Board::destroyRemoved(BoxSprite* p, bool dieSound)
{
    engine::RefPtr<BoxSprite> keep(p);
    if (dieSound) p->setOnExitCallback([] { PieceEffects::current().playSound(kDieSound); });
    p->destroy();
    // A piece that only lost a layer stays; it makes no die sound when it leaves later.
    if (dieSound && !p->destroying) p->setOnExitCallback(nullptr);
    // A piece that no hit takes (a treasure away from its exit, an infection source, a
    // belt) stays where it is: it must not stay marked as being destroyed, or the board
    // would count as busy for good.
    if (!p->destroying && p->state == PieceState::Destroying && standsOn(*this, p)) p->state = PieceState::Idle;
}
