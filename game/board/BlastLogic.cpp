// What specials do when they go off, and the combinations of two swapped specials.
#include "game/board/BlastLogic.h"

#include "game/board/BlastAreas.h"
#include "game/board/Board.h"
#include "game/board/BoardSpriteView.h"
#include "game/board/BoxSprite.h"
#include "game/board/ILevelContext.h"
#include "game/board/Level.h"
#include "game/board/PieceEffects.h"
#include "game/board/PieceKinds.h"
#include "game/board/PieceState.h"
#include "game/board/PlayEffectLogic.h"
#include "game/data/RDEffectData.h"
#include "game/data/RunDataManager.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/base/Director.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/Random.h"
#include "engine/scene/Scene.h"
#include "qenCore/effect/SpineParticleEffect.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The effect records used here, by their number in the effect data.
enum EffectRecord : int {
    kLineAndBombSound = 0,
    kColorBombRay = 1,
    kColorBombHit = 2,
    kBombAndBomb = 3,
    kLineAndLine = 4,
    kColorBombPairSound = 5,
    kColorBombSweep = 6,
};
// The new-effect group of the bomb pair's animation, by the bomb's colour index.
constexpr int kBombPairNewEffectGroup = 2;
constexpr float kHitAnimationOffset = 50.f;

const qen::Effect* effectRecord(int type)
{
    const auto* data = qen::RunDataManager::getInstance().getRunData<qen::RDEffectData>();
    return data ? data->getEffectByType(type) : nullptr;
}

// An effect record's sound (text field 2), particle group (text field 3) and animation.
std::string soundOf(int type)
{
    const qen::Effect* e = effectRecord(type);
    return e ? e->f2 : std::string();
}

std::string particleGroupOf(int type)
{
    const qen::Effect* e = effectRecord(type);
    return e ? e->f3 : std::string();
}

cc::AnimationID animationOf(int type)
{
    const qen::Effect* e = effectRecord(type);
    return e ? e->f1 : cc::AnimationID{};
}

void playEffectSound(int type)
{
    const std::string sound = soundOf(type);
    if (!sound.empty()) PieceEffects::current().playSound(sound);
}

engine::Vec2 centreOf(int row, int col) { return BoxSprite::cellCentre(row, col); }

bool usable(const Board* board, int row, int col) { return board && Board::inBoard(row, col); }

// Runs `then` on `node`'s clock `seconds` from now (cleaned up with the node).
void runAfter(engine::Node* node, double seconds, std::function<void()> then)
{
    node->runAction(engine::Sequence::create(engine::DelayTime::create(static_cast<float>(seconds)),
                                             engine::CallFunc::create(std::move(then))));
}

void shakeRunningScene(double seconds)
{
    if (engine::Scene* scene = engine::Director::getInstance().getRunningScene())
        shakeNode(scene, static_cast<float>(seconds));
}

// The board waits for a long combination: locked, the level's update paused.
void holdBoard(Board* board)
{
    board->setLocked(true);
    if (ILevelContext* level = board->getLevelContext()) level->stopUpdate();
}

void releaseBoard(Board* board)
{
    board->setLocked(false);
    if (ILevelContext* level = board->getLevelContext()) level->startUpdate();
}

// A skeletal particle effect of a piece id at the cell, on the board at the effect depth.
// Returns whether it will end by itself (it has a skeleton to complete).
bool showSpineParticle(Board* board, CandyAndTargetID id, SpineParticleEffect::SPEffectType type, int row, int col,
                       std::function<void()> onEnd = nullptr)
{
    SpineParticleEffect* effect = SpineParticleEffect::create(id, type);
    if (!effect) return false;
    effect->setPosition(centreOf(row, col));
    board->addChild(effect, SpecialItemLogic::kEffectDepth);
    if (!effect->getSkeleton()) return false;
    // The effect leaves its board when its animation completes; leaving because the board
    // itself left the scene is no end of the effect.
    if (onEnd)
        effect->setOnExitCallback([board, onEnd = std::move(onEnd)] {
            if (board->isRunning()) onEnd();
        });
    return true;
}

// The piece a blast took, after its own wait: the piece score grows and the piece goes.
void removeTakenPiece(BoxSprite* piece, bool destroyPiece)
{
    Board* board = piece->getBoard();
    if (!board || piece->destroying) return;
    int score = -1;
    if (ILevelContext* level = board->getLevelContext()) {
        level->setPieceScore(level->pieceScore() + BlastAreas::kTakenScoreStep);
        score = level->pieceScore();
    }
    board->deleteBoxSprite(piece, score, true, -1, true, destroyPiece, false);
}

// Takes the pieces of a blast: each is busy at once and leaves after its own delay.
void takeHits(Board* board, const BlastAreas::BlastPlan& plan)
{
    for (const BlastAreas::BlastHit& hit : plan.hits) {
        BoxSprite* piece = board->getCandy(hit.cell.row, hit.cell.col);
        if (!piece || !piece->isBreakable()) continue;
        piece->state = PieceState::Destroying;
        piece->destroyDelay = static_cast<float>(BlastAreas::kTakenDestroyDelay);
        if (hit.laysGoldenFloor)
            if (CellInfo* cell = board->getCellInfo(hit.cell.row, hit.cell.col)) cell->bottomId = CandyId::GoldenFloorDue;
        const bool destroyPiece = hit.destroyPiece;
        runAfter(piece, hit.delay, [piece, destroyPiece] { removeTakenPiece(piece, destroyPiece); });
    }
}

void runBlast(Board* board, const BlastAreas::BlastPlan& plan, int row, int col)
{
    takeHits(board, plan);
    PlayEffectLogic::showBackgroundEffect(board, row, col, static_cast<LogicType>(plan.backgroundEffect), plan.radius,
                                          {});
}

// --- colour bomb ---------------------------------------------------------------------------

// Puts a node into the board itself at `z`, at the cell centre, so that it draws above the layers.
void lift(Board* board, engine::Node* node, int z, int row, int col)
{
    if (!node) return;
    if (node->getParent() != board) {
        engine::RefPtr<engine::Node> keep(node);
        node->removeFromParentAndCleanup(false);
        board->addChild(node, z);
    } else {
        node->setLocalZOrder(z);
    }
    node->setPosition(centreOf(row, col));
}

// Pieces and covers lifted by a sweep go back to their layers.
void lowerLiftedPieces(Board* board)
{
    const auto lower = [board](const std::vector<engine::RefPtr<BoxSprite>>& list, engine::Node* layer) {
        for (const auto& piece : std::vector<engine::RefPtr<BoxSprite>>(list)) {
            if (piece->getParent() != board) continue;
            if (!layer) {
                piece->setLocalZOrder(Board::kElementLayerZ);
                continue;
            }
            piece->removeFromParentAndCleanup(false);
            // Back at the depth the board's factory gave it (walkers stand above the others).
            layer->addChild(piece.get(), CandyId::isWalker(piece->type) ? Board::kWalkerZ : 0);
        }
    };
    lower(board->candies(), board->getElementLayer());
    lower(board->tops(), board->getTopLayer());
}

// One piece of a sweep, followed through its conversion.
struct SweepTarget {
    BlastAreas::ColorBombTarget plan;
    engine::RefPtr<BoxSprite> piece;
};

struct Sweep {
    CellPos bomb;
    std::vector<SweepTarget> targets;
};

// The ray reaches target `j`: floor, lift, ray, conversion and hit animation.
void rayArrives(Board* board, Sweep& sweep, std::size_t j)
{
    SweepTarget& target = sweep.targets[j];
    BoxSprite* piece = target.piece.get();
    if (!piece || piece->destroying || piece->getBoard() != board) return;
    const BlastAreas::ColorBombTarget& t = target.plan;
    CellInfo* cell = board->getCellInfo(t.cell.row, t.cell.col);
    if (t.laysGoldenFloor && cell && cell->bottomId != CandyId::GoldenFloor && !cell->hasConveyor())
        cell->bottomId = CandyId::GoldenFloorDue;
    if (t.lifted) {
        lift(board, piece, SpecialItemLogic::kEffectDepth, t.cell.row, t.cell.col);
        lift(board, board->getTop(t.cell.row, t.cell.col), SpecialItemLogic::kLiftedCoverDepth, t.cell.row, t.cell.col);
    }
    PlayEffectLogic::showFiveLineEffect(board, animationOf(kColorBombRay), centreOf(sweep.bomb.row, sweep.bomb.col),
                                        centreOf(t.cell.row, t.cell.col));
    if (t.becomes != t.id) {
        CandyAndTargetID id = t.becomes;
        if (t.drawsOrientation && !BlastAreas::drawVerticalOrientation()) id += 10;
        auto* coloured = dynamic_cast<ColorBoxSprite*>(piece);
        BoxSprite* changed = coloured ? coloured->changeBoxSprite(id, true) : nullptr;
        if (changed) {
            changed->state = PieceState::Reserved;
            if (t.lifted) lift(board, changed, SpecialItemLogic::kEffectDepth, t.cell.row, t.cell.col);
            target.piece = changed;
            piece = changed;
        }
    }
    if (t.hitAnimation)
        PlayEffectLogic::showAnimatonEffect(piece, animationOf(kColorBombHit),
                                            engine::Vec2(kHitAnimationOffset, kHitAnimationOffset),
                                            SpecialItemLogic::kEffectDepth, false);
}

// Target `j` leaves, going off, with the colour bomb's score.
void sweepRemoves(Board* board, Sweep& sweep, std::size_t j)
{
    BoxSprite* piece = sweep.targets[j].piece.get();
    if (!piece || piece->destroying || piece->getBoard() != board) return;
    piece->state = PieceState::Destroying;
    board->deleteBoxSprite(piece, BlastAreas::kColorBombScore, true, -1, true, true,
                           CandyId::isNormalColor(piece->type));
}

CandyAndTargetID randomLevelColor(const Board* board)
{
    const Level* level = board->getLevelData();
    return level ? level->getRandNormalColorId() : 0;
}

// A line of the line-plus-bomb waves, with the line special's effect at its centre in the
// colour of the plain piece there (a random colour without one).
void fireWaveLine(Board* board, const BlastAreas::EffectStart& line)
{
    const int row = line.centre.row;
    const int col = line.centre.col;
    const BoxSprite* there = board->getCandy(row, col);
    const int color = there && CandyId::isNormalColor(there->type)
                          ? there->type
                          : static_cast<int>(engine::Random::next() % CandyId::ColorCount) + 1;
    const bool horizontal = line.kind == BlastAreas::EffectKind::HorizontalLine;
    const CandyAndTargetID effect = horizontal ? CandyId::horizontalLineOf(color) : CandyId::verticalLineOf(color);
    showSpineParticle(board, effect, SpineParticleEffect::kLineBlast, row, col);
    if (horizontal)
        SpecialItemLogic::doHorizontalLineLogic(board, row, col);
    else
        SpecialItemLogic::doVerticalLineLogic(board, row, col);
}

} // namespace

// --- single specials -------------------------------------------------------------------------

void SpecialItemLogic::doVerticalLineLogic(Board* board, int row, int col)
{
    if (!usable(board, row, col)) return;
    runBlast(board, BlastAreas::verticalLine(BoardSpriteView(*board), {row, col}), row, col);
}

void SpecialItemLogic::doHorizontalLineLogic(Board* board, int row, int col)
{
    if (!usable(board, row, col)) return;
    runBlast(board, BlastAreas::horizontalLine(BoardSpriteView(*board), {row, col}), row, col);
}

void SpecialItemLogic::doBombLogic(Board* board, int row, int col, int radius)
{
    if (!usable(board, row, col)) return;
    runBlast(board, BlastAreas::bomb(BoardSpriteView(*board), {row, col}, radius), row, col);
}

void SpecialItemLogic::doFiveItemLogic(Board* board, int row, int col, CandyAndTargetID target, bool)
{
    if (!usable(board, row, col)) return;
    if (target == CandyId::RandomColor) target = randomLevelColor(board);
    const BlastAreas::ColorBombPlan plan = BlastAreas::colorBomb(BoardSpriteView(*board), {row, col}, target);

    auto sweep = std::make_shared<Sweep>();
    sweep->bomb = {row, col};
    for (const BlastAreas::ColorBombTarget& t : plan.targets) {
        BoxSprite* piece = board->getCandy(t.cell.row, t.cell.col);
        if (!piece) continue;
        piece->state = PieceState::Reserved;
        sweep->targets.push_back({t, engine::RefPtr<BoxSprite>(piece)});
    }

    playEffectSound(kColorBombSweep);
    const bool lowersAtEnd = PlayEffectLogic::showSpineEffectWithParticle(
                                 board, kColorBombSkeleton, kColorBombSkeleton, kColorBombBone,
                                 particleGroupOf(kColorBombSweep), centreOf(row, col), kEffectDepth, nullptr,
                                 [board] {
                                     if (board->isRunning()) lowerLiftedPieces(board);
                                 })
        != nullptr;

    // Ray and removal of each target, started in collection order so that removals due in
    // the same frame run in that order.
    double lastRemoval = 0;
    for (std::size_t j = 0; j < sweep->targets.size(); ++j) {
        const BlastAreas::ColorBombTarget& t = sweep->targets[j].plan;
        runAfter(board, t.rayAt, [board, sweep, j] { rayArrives(board, *sweep, j); });
        runAfter(board, t.removeAt, [board, sweep, j] { sweepRemoves(board, *sweep, j); });
        lastRemoval = std::max(lastRemoval, t.removeAt);
    }
    // Without the skeleton nothing ends the sweep's look: the lifted pieces still standing
    // go back to their layers after the last removal.
    if (!lowersAtEnd && !sweep->targets.empty()) runAfter(board, lastRemoval, [board] { lowerLiftedPieces(board); });
}

// --- combinations ----------------------------------------------------------------------------

void SpecialItemLogic::doLineAndLineLogic(Board* board, int row, int col)
{
    if (!usable(board, row, col)) return;
    doVerticalLineLogic(board, row, col);
    doHorizontalLineLogic(board, row, col);
}

void SpecialItemLogic::doLineAndLineLogicWithEffect(Board* board, int row, int col, CandyAndTargetID horizontalEffect,
                                                    CandyAndTargetID verticalEffect)
{
    if (!usable(board, row, col)) return;
    if (horizontalEffect != 0) showSpineParticle(board, horizontalEffect, SpineParticleEffect::kLineBlast, row, col);
    if (verticalEffect != 0) showSpineParticle(board, verticalEffect, SpineParticleEffect::kLineBlast, row, col);
    doLineAndLineLogic(board, row, col);
}

void SpecialItemLogic::doLineAndBombLogicWithEffect(Board* board, BoxSprite* a, BoxSprite* b, int row, int col)
{
    if (!usable(board, row, col) || !a || !b) return;
    const BoxSprite* line = CandyId::isLine(a->type) ? a : b;
    if (!CandyId::isLine(line->type)) return;
    holdBoard(board);
    playEffectSound(kLineAndBombSound);
    if (!showSpineParticle(board, line->type, SpineParticleEffect::kLineDeath, row, col, [board] { releaseBoard(board); }))
        releaseBoard(board);
    runAfter(board, BlastAreas::kLineAndBombFirstWave, [] { shakeRunningScene(BlastAreas::kSceneShakeTime); });
    for (const BlastAreas::EffectStart& e : BlastAreas::lineAndBombWaves({row, col}, CandyId::isHorizontalLine(line->type)))
        runAfter(board, e.at, [board, e] { fireWaveLine(board, e); });
}

void SpecialItemLogic::doBombAndBombLogicWithEffect(Board* board, BoxSprite* first)
{
    if (!first || !usable(board, first->row, first->col)) return;
    const int row = first->row;
    const int col = first->col;
    holdBoard(board);
    playEffectSound(kBombAndBomb);
    const auto blast = [board, row, col] {
        board->setLocked(false);
        shakeRunningScene(BlastAreas::kSceneShakeTime);
        doBombLogic(board, row, col, 2);
        PlayEffectLogic::showAnimatonEffect(board, animationOf(kBombAndBomb), centreOf(row, col), kEffectDepth, false);
        if (ILevelContext* level = board->getLevelContext()) level->startUpdate();
    };
    const auto* data = qen::RunDataManager::getInstance().getRunData<qen::RDEffectData>();
    const cc::AnimationID animation =
        data ? data->getNewEffectByType(kBombPairNewEffectGroup, PlayEffectLogic::checkEffectColor(first)).f1
             : cc::AnimationID{};
    if (!PlayEffectLogic::showAnimatonEffectWithParticle(board, animation, centreOf(row, col), kEffectDepth, blast,
                                                         particleGroupOf(kBombAndBomb)))
        blast();
}

void SpecialItemLogic::doFiveAndFiveLogic(Board* board, int row, int col)
{
    if (!usable(board, row, col)) return;
    board->setLocked(true);
    shakeRunningScene(BlastAreas::kDoubleColorBombShake);
    if (ILevelContext* level = board->getLevelContext()) level->stopUpdate();
    showSpineParticle(board, CandyId::ColorBomb, SpineParticleEffect::kColorBombPair, row, col);
    playEffectSound(kColorBombPairSound);
    runAfter(board, BlastAreas::kDoubleColorBombWait, [board, row, col] {
        board->setLocked(false);
        takeHits(board, BlastAreas::doubleColorBombWave(BoardSpriteView(*board), {row, col}));
        if (ILevelContext* level = board->getLevelContext()) level->startUpdate();
        PlayEffectLogic::showBackgroundEffect(board, row, col, LogicType::Board, 0, {});
    });
}

// --- the board's entry points ------------------------------------------------------------------

void Board::doSpecialItemLogic(int id, int row, int col)
{
    if (CandyId::isColorBomb(id))
        SpecialItemLogic::doFiveItemLogic(this, row, col, CandyId::RandomColor);
    else if (CandyId::isVerticalLine(id))
        SpecialItemLogic::doVerticalLineLogic(this, row, col);
    else if (CandyId::isHorizontalLine(id))
        SpecialItemLogic::doHorizontalLineLogic(this, row, col);
    else if (CandyId::isBomb(id))
        SpecialItemLogic::doBombLogic(this, row, col, 1);
}

void Board::startCombination(int code, BoxSprite* first, BoxSprite* second)
{
    if (!first || !second) return;
    const CellPos a{first->row, first->col};
    const CellPos b{second->row, second->col};
    const BlastAreas::CombinationPlan plan = BlastAreas::combination(BoardSpriteView(*this), code, a, b);
    if (plan.code == 0) return;
    const engine::RefPtr<BoxSprite> keepFirst(first);
    const engine::RefPtr<BoxSprite> keepSecond(second);
    if (_level) _level->reduceMoveCount();
    if (plan.startsShuffleDelay) delayShuffle();

    // The colour indices for the effects, before the pair leaves.
    const int firstColor = PlayEffectLogic::checkEffectColor(first);
    const int secondColor = PlayEffectLogic::checkEffectColor(second);
    // A butterfly swapped with a line or bomb carries it on the flight it takes as it goes.
    if (plan.carriedEffect != 0)
        if (auto* butterfly = dynamic_cast<ButterflyBoxSprite*>(plan.carrier == a ? first : second))
            butterfly->setCarriedEffect(plan.carriedEffect);

    // The pair leaves first, so that the blasts pass over its cells.
    for (const BlastAreas::PairRemoval& r : plan.removals) {
        BoxSprite* piece = r.cell == a ? first : second;
        if (r.placedFirst == 0) {
            deleteBoxSprite(piece, -1, r.goesOff);
            continue;
        }
        // A new piece takes the cell and goes off after its wait (the second butterfly's flight).
        BoxSprite* placed = createBoxSprite(r.placedFirst);
        if (!placed) continue;
        placed->setPos(r.cell.row, r.cell.col);
        runAfter(placed, r.at, [this, placed] { deleteBoxSprite(placed, -1, true); });
    }

    switch (code) {
    case 3:
    case 4:
        SpecialItemLogic::doFiveItemLogic(this, plan.centre.row, plan.centre.col, plan.effects.front().target);
        break;
    case 5:
        PlayEffectLogic::showAnimatonEffect(this, animationOf(kLineAndLine), centreOf(a.row, a.col),
                                            SpecialItemLogic::kEffectDepth, false);
        // The horizontal line in the first piece's colour index, the vertical in the second's.
        SpecialItemLogic::doLineAndLineLogicWithEffect(this, a.row, a.col, CandyId::horizontalLineOf(firstColor + 1),
                                                       CandyId::verticalLineOf(secondColor + 1));
        playEffectSound(kLineAndLine);
        break;
    case 6: SpecialItemLogic::doLineAndBombLogicWithEffect(this, first, second, a.row, a.col); break;
    case 7: SpecialItemLogic::doBombAndBombLogicWithEffect(this, first); break;
    case 8: SpecialItemLogic::doFiveAndFiveLogic(this, a.row, a.col); break;
    default: break; // 9-12: the butterflies' flights are their own going off
    }
}
