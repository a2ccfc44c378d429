/*
 * Carries out the hits on the board's pieces, floors and covers. A destroy() packs the piece's
 * cell and level state into a HitContext, lets PieceKindRules::hit pick a HitAction, and then
 * performs it: sounds, cell fields, neighbour damage, popups. Most branches that remove a piece
 * end in BoxSprite::destroy(), so whatever still needs the piece's board, position or parent runs
 * before that call. New pieces come from the board's factories through placeNew. Spreading floors,
 * rocks and the charging cover use the same helpers to swap cell contents outside a normal hit.
 */
#include "game/board/PieceKinds.h"

#include "game/board/Board.h"
#include "game/board/BoardSpriteView.h"
#include "game/board/BoxSpritesFluctuationManager.h"
#include "game/board/ILevelContext.h"
#include "game/board/NeighbourDamage.h"
#include "game/board/PieceEffects.h"
#include "game/board/PieceKindRules.h"
#include "game/board/PieceLooks.h"
#include "game/board/PlayEffectLogic.h"
#include "game/data/RDElementData.h"

#include "engine/2d/Label.h"
#include "engine/action/Bezier.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Ease.h"
#include "engine/action/Fade.h"
#include "engine/action/Move.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Scale.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/base/Director.h"
#include "engine/platform/Random.h"
#include "engine/scene/Scene.h"
#include "qenCore/animation/AniPlayer.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* kGoalGetSound = "sounds/battle_goal_get.mp3";
constexpr const char* kMovesCounter = "tb7";
constexpr const char* kMovesParticle = "+3";
constexpr float kSpreadStartScale = 0.5f;
constexpr float kSpreadOpenTime = 0.2f;
constexpr int kPathFindingZ = 20;

// Second half of every create(). The constructors are protected, so each class calls new itself
// and hands the object over here. A failed init() deletes it and gives null; on success the pool
// owns it, so a caller that neither retains it nor adds it to a parent loses it when the pool
// drains.
template <typename Kind>
Kind* finishCreate(Kind* piece)
{
    if (!piece->init()) {
        delete piece;
        return nullptr;
    }
    piece->autorelease();
    return piece;
}

// Null both for a piece without a board and for a board without a level, so callers need a single
// check.
ILevelContext* levelOf(const BoxSprite& piece)
{
    return piece.getBoard() ? piece.getBoard()->getLevelContext() : nullptr;
}

// Snapshot of everything the rules see about a hit. Without a board or a cell, the matching fields
// keep HitContext's defaults, so a loose piece can still be judged.
HitContext contextOf(const BoxSprite& piece)
{
    HitContext c;
    c.id = piece.type;
    c.destroying = piece.destroying;
    c.showDeathEffect = piece.showDeathEffect;
    if (const Board* b = piece.getBoard()) {
        if (const CellInfo* cell = b->getCellInfo(piece.row, piece.col)) {
            c.cellTopId = cell->topId;
            c.isTreasureExit = cell->isTreasureExit;
        }
    }
    if (const ILevelContext* level = levelOf(piece)) c.levelOver = level->isLevelOver();
    return c;
}

// A null name means a silent hit, which lets callers pass out.sound on without checking it.
void playSound(const char* sound)
{
    if (sound) PieceEffects::current().playSound(sound);
}

// Writes the cell field a hit names.
void writeField(BoxSprite& piece, const HitOutcome& out)
{
    // The cell is looked up from the piece's current row and column, so this has to run while the
    // piece still has its board and position. A field other than Bottom or Top changes nothing.
    CellInfo* cell = piece.getBoard() ? piece.getBoard()->getCellInfo(piece.row, piece.col) : nullptr;
    if (!cell) return;
    if (out.field == CellField::Bottom) cell->bottomId = out.fieldValue;
    if (out.field == CellField::Top) cell->topId = out.fieldValue;
}

// A spread obstacle counts as one more left to clear for every goal of its id.
void pushGoalsBack(ILevelContext* level, CandyAndTargetID id)
{
    if (!level) return;
    // Capping at needed first makes an already met goal open again: needed 10 and collected 12
    // gives 10 - 1 = 9, one left. Without the cap it would be 11 and the goal would still look
    // met. A count of 0 becomes -1, which leaves needed + 1 to clear.
    for (LevelTarget& t : level->targets())
        if (t.id == id) t.collected = std::min(t.needed, t.collected) - 1;
    level->updateTargetInfo();
}

// A coloured piece with no top or only a stick over it: what rocks and infection take.
bool isTakeablePiece(const Board& board, int row, int col)
{
    const CellInfo* cell = board.getCellInfo(row, col);
    const BoxSprite* piece = board.getCandy(row, col);
    // Colour 0 stands for a piece without a colour, which is refused just like an empty cell or a
    // position without cell data. Callers can therefore pass neighbour positions without a bounds
    // check of their own.
    if (!cell || !piece || CandyId::colorOf(piece->type) == 0) return false;
    return cell->topId == 0 || CandyId::isStick(cell->topId);
}

// A piece leaves its lists and the scene without any destroy flow.
void takeOffBoard(Board& board, BoxSprite* piece)
{
    // Holds a reference to the end of the function, because leaving the lists may release the last
    // other one before removeFromParent() is called.
    engine::RefPtr<BoxSprite> keep(piece);
    board.moveToDelayBoxSpriteList(piece);
    board.removeFromeDelayBoxSpriteList(piece);
    piece->removeFromParent();
}

// A new piece of `id` made by the board's factory for its layer, at (row, col); null when
// it cannot be made. The factory keeps the board's lists and flags (a golden floor counts
// for its goal, a walker joins the walkers, ...).
BoxSprite* placeNew(Board& board, CandyAndTargetID id, int row, int col, CellField layer)
{
    // CellField::None selects the ordinary piece layer, between floor and cover. The cell's
    // bottomId and topId are not written here; callers that lay a floor set the field themselves.
    BoxSprite* piece = layer == CellField::Bottom ? board.createBottomSprite(id)
                       : layer == CellField::Top  ? board.createTopSprite(id)
                                                  : board.createBoxSprite(id);
    if (piece) piece->setPos(row, col);
    return piece;
}

// Does nothing when the particle group cannot be created. A child name is given only when the
// group has to be found and removed later, as the charging cover does with its bubbles.
void addParticle(engine::Node& parent, const char* name, const char* childName, engine::Vec2 at, int z)
{
    engine::Node* group = PieceEffects::current().createParticleGroupByName(name);
    if (!group) return;
    group->setPosition(at);
    if (childName)
        parent.addChild(group, z, childName);
    else
        parent.addChild(group, z);
}

} // namespace

// --- coloured kinds -------------------------------------------------------------------

ColorBoxSprite* ColorBoxSprite::create() { return finishCreate(new ColorBoxSprite()); }
VerticalBoxSprite* VerticalBoxSprite::create() { return finishCreate(new VerticalBoxSprite()); }
HorizontalBoxSprite* HorizontalBoxSprite::create() { return finishCreate(new HorizontalBoxSprite()); }
BombBoxSprite* BombBoxSprite::create() { return finishCreate(new BombBoxSprite()); }
FiveBoxSprite* FiveBoxSprite::create() { return finishCreate(new FiveBoxSprite()); }
ChanegColorBallSprite* ChanegColorBallSprite::create() { return finishCreate(new ChanegColorBallSprite()); }
ElfBoxSprite* ElfBoxSprite::create() { return finishCreate(new ElfBoxSprite()); }
ButterflyBoxSprite* ButterflyBoxSprite::create() { return finishCreate(new ButterflyBoxSprite()); }

// Base flow for the coloured kinds. A covered piece passes the hit straight to
// BoxSprite::destroy() with no score or neighbour damage, and any action other than Remove ends
// without effect.
void ColorBoxSprite::destroy()
{
    const HitOutcome out = PieceKindRules::hit(contextOf(*this));
    if (out.action == HitAction::RedirectToCover) {
        BoxSprite::destroy();
        return;
    }
    if (out.action != HitAction::Remove) return;
    randomDeathVariant = out.randomDeathVariant;
    // The credited score replaces the raw one in the member itself, so the popup and the common
    // destroy flow after it see the same number. A score of 0 shows no popup.
    score = PieceKindRules::creditedScore(score);
    if (score != 0) showScoreEffect();
    // Neighbours are damaged while this piece still has its board and cell, since all three steps
    // look them up through board, row and col.
    deleteOthers();
    BoxSprite::destroy();
}

void ColorBoxSprite::deleteOthers()
{
    deleteBlock();
    deleteBottom();
    deleteTop();
}

// Each of the three delete steps works out the neighbour damage afresh instead of sharing one
// result, so a later step judges the board as the earlier one left it.
void ColorBoxSprite::deleteBlock()
{
    if (!board) return;
    const NeighbourDamage damage = neighbourDamage(BoardSpriteView(*board), {row, col}, matched);
    // Pieces are fetched by position at the moment they are hit, so one that an earlier removal
    // already took away is simply skipped.
    for (const CellPos& p : damage.removedPieces)
        if (BoxSprite* victim = board->getCandy(p.row, p.col))
            board->deleteBoxSprite(victim, -1, true, -1, true, true, false); // current piece score
}

void ColorBoxSprite::deleteBottom()
{
    if (!board) return;
    // Taken once, before the floor changes: the golden floor laid below must not influence whether
    // the old ice counts as hit.
    const NeighbourDamage damage = neighbourDamage(BoardSpriteView(*board), {row, col}, matched);
    if (damage.hitsFloorBoard)
        if (BoxSprite* floor = board->getBottom(row, col)) floor->destroy();
    // The ice is found before a golden floor joins it on the cell.
    BoxSprite* ice = damage.hitsIce ? board->getBottom(row, col) : nullptr;
    CellInfo* cell = board->getCellInfo(row, col);
    bool laidGolden = false;
    // GoldenFloorDue is a marker in the cell, not a sprite. It turns into GoldenFloor only once
    // the sprite exists; if the factory fails, the marker stays for a later hit on this cell.
    if (cell && cell->bottomId == CandyId::GoldenFloorDue) {
        if (BoxSprite* golden = placeNew(*board, CandyId::GoldenFloor, row, col, CellField::Bottom)) {
            golden->setScale(kPieceScale);
            cell->bottomId = CandyId::GoldenFloor;
            playSound(kGoldGenerateSound);
            laidGolden = true;
        }
    }
    if (ice) {
        ice->destroy();
        // The ice leaving empties the cell's floor field; the golden floor just laid stays on it.
        if (laidGolden) cell->bottomId = CandyId::GoldenFloor;
    }
}

// Covers take the hit through their own destroy(), so a box cover loses a layer and a charging
// cover gains energy by their own rules.
void ColorBoxSprite::deleteTop()
{
    if (!board) return;
    const NeighbourDamage damage = neighbourDamage(BoardSpriteView(*board), {row, col}, matched);
    for (const CellPos& p : damage.hitBoxCovers)
        if (BoxSprite* cover = board->getTop(p.row, p.col)) cover->destroy();
    for (const CellPos& p : damage.hitChargeCovers)
        if (BoxSprite* cover = board->getTop(p.row, p.col)) cover->destroy();
}

// The label is a child of the level's form, not of the piece, so it outlives the piece. It lasts
// 0.2 + 0.3 + 0.4 = 0.9 s and then removes itself.
void ColorBoxSprite::showScoreEffect()
{
    ILevelContext* level = levelOf(*this);
    engine::Node* form = level ? level->targetForm() : nullptr;
    if (!form) return;
    engine::Label* label = engine::Label::createWithTTF(std::to_string(score), kScoreFont, kScoreFontSize);
    if (!label) return;
    label->setTextColor(engine::Color4B(getColortype(type), 255));
    // Goes through world space because the piece and the form have different parents. A piece
    // without a parent has its position taken as a world position.
    const engine::Vec2 world = getParent() ? getParent()->convertToWorldSpace(getPosition()) : getPosition();
    label->setPosition(form->convertToNodeSpace(world));
    label->setScale(0.f);
    form->addChild(label);
    label->runAction(engine::Sequence::create(
        engine::ScaleTo::create(kScoreGrowTime, 1.f), engine::DelayTime::create(kScoreWaitTime),
        engine::Spawn::create(engine::MoveBy::create(kScoreRiseTime, engine::Vec2(0, kScoreRise)),
                              engine::FadeOut::create(kScoreRiseTime)),
        engine::RemoveSelf::create()));
}

engine::Color3B ColorBoxSprite::getColortype(CandyAndTargetID id) { return PieceKindRules::scoreColorOf(id); }

void ColorBoxSprite::showPathFindingEffect()
{
    // A classId of -1 marks an element without a highlight animation.
    if (!board || !elementRecord || PieceLooks::highlightAnimationOf(*elementRecord).classId == -1) return;
    engine::Node* effect = PieceEffects::current().createAnimationEffect(PieceLooks::highlightAnimationOf(*elementRecord));
    if (!effect) return;
    // The position is copied without conversion, so the effect layer has to share the coordinates
    // of the piece's parent.
    effect->setPosition(getPosition());
    PieceLooks::effectLayerOf(*board).addChild(effect, kPathFindingZ);
}

// The old piece leaves before the new one is made, so the two never compete for the cell.
BoxSprite* ColorBoxSprite::changeBoxSprite(CandyAndTargetID id, bool virtualDestroy)
{
    playSound(kChangeSound);
    // Set before the destroy so that the virtual path credits this score instead of the piece's
    // own.
    score = PieceKindRules::kChangedScore;
    // Board and cell are copied first and the piece is kept alive, since the destroy flow may
    // detach or release it before placeNew needs them.
    Board* b = board;
    const int r = row;
    const int c = col;
    engine::RefPtr<BoxSprite> keep(this);
    // The destroy flow takes the piece out of the board's lists.
    if (virtualDestroy)
        destroy();
    else
        BoxSprite::destroy();
    return b ? placeNew(*b, id, r, c, CellField::None) : nullptr;
}

// Asks the rules here only for the shake and ripple; ColorBoxSprite::destroy() asks again for the
// removal itself. Nothing before that call should alter what contextOf reads, or the two answers
// could differ.
void BombBoxSprite::destroy()
{
    const HitOutcome out = PieceKindRules::hit(contextOf(*this));
    if (out.action == HitAction::Remove) {
        randomDeathVariant = false;
        // Runs before the removal because the ripple starts from this piece, which must still be
        // on the board.
        if (out.shakesAndRipples) {
            if (engine::Scene* scene = engine::Director::getInstance().getRunningScene()) shakeNode(scene, kShakeTime);
            BoxSpritesFluctuationManager::getInstance().bombFluctuating(this, kRippleStrength);
        }
    }
    ColorBoxSprite::destroy();
}

// Bypasses ColorBoxSprite::destroy(), so there is no score popup here. On TakeOff the piece
// damages its neighbours and stays alive for the flight; the common flow is not run by this hit.
void ButterflyBoxSprite::destroy()
{
    const HitOutcome out = PieceKindRules::hit(contextOf(*this));
    if (out.action == HitAction::TakeOff) {
        // Set before the neighbours are damaged, so a hit that comes back to this butterfly
        // meanwhile is judged as one on a piece already leaving.
        destroying = true;
        deleteOthers();
        flyToTarget();
        return;
    }
    if (out.action == HitAction::Remove || out.action == HitAction::RedirectToCover) BoxSprite::destroy();
}

void ElfBoxSprite::destroy()
{
    const HitOutcome out = PieceKindRules::hit(contextOf(*this));
    if (out.action == HitAction::RedirectToCover) {
        BoxSprite::destroy();
        return;
    }
    // A walker already on its way out has handed its creation cell over once.
    if (out.recordsWalkerCell && !destroying && board && hasCreateCell) board->addCreateElfCell(createRow, createCol);
    // Repeats the rule lookup and does the scoring, neighbour damage and removal; the creation
    // cell was handed to the board beforehand because the walker knows it only while it exists.
    ColorBoxSprite::destroy();
}

// --- layered and one-hit kinds ---------------------------------------------------------

BlockBoxSprite* BlockBoxSprite::create() { return finishCreate(new BlockBoxSprite()); }
BoardBoxSprite* BoardBoxSprite::create() { return finishCreate(new BoardBoxSprite()); }
TBoxBoxSprite* TBoxBoxSprite::create() { return finishCreate(new TBoxBoxSprite()); }

// One hit either swaps the sprite to its next layer in place or, on the last layer, removes it.
// The rules supply the new id and the field value, so no layer order is coded here.
void LayeredBoxSprite::destroy()
{
    const HitOutcome out = PieceKindRules::hit(contextOf(*this));
    switch (out.action) {
    case HitAction::RedirectToCover: BoxSprite::destroy(); return;
    case HitAction::LoseLayer:
        playSound(out.sound);
        // The effect plays before initWithType() so that it shows the layer being lost, not the
        // one that appears.
        showDeadEffect();
        initWithType(out.newId);
        writeField(*this, out);
        return;
    case HitAction::Remove: {
        playSound(out.sound);
        writeField(*this, out);
        // Kept in a local so that the crown lookup after the destroy flow does not depend on this
        // piece's own board pointer.
        Board* b = board;
        BoxSprite::destroy();
        // Checked after the box cover has gone: while the cover was still on the cell, a hit on
        // the crown could be redirected to it.
        if (out.removesCrownBeneath && b) {
            BoxSprite* beneath = b->getCandy(row, col);
            if (beneath && beneath->type == CandyId::Crown) beneath->destroy();
        }
        return;
    }
    default: return;
    }
}

TreasureBoxSprite* TreasureBoxSprite::create() { return finishCreate(new TreasureBoxSprite()); }
IceBoxSprite* IceBoxSprite::create() { return finishCreate(new IceBoxSprite()); }
RockBoxSprite* RockBoxSprite::create() { return finishCreate(new RockBoxSprite()); }
AddMovesSprite* AddMovesSprite::create() { return finishCreate(new AddMovesSprite()); }
CrownBoxSprite* CrownBoxSprite::create() { return finishCreate(new CrownBoxSprite()); }
MaskBoxSprite* MaskBoxSprite::create() { return finishCreate(new MaskBoxSprite()); }
ShellObstacleSprite* ShellObstacleSprite::create() { return finishCreate(new ShellObstacleSprite()); }
GoldenFloorBoxSprite* GoldenFloorBoxSprite::create() { return finishCreate(new GoldenFloorBoxSprite()); }
NoExchangeStickSprite* NoExchangeStickSprite::create() { return finishCreate(new NoExchangeStickSprite()); }
InfectionBlockBoxSprite* InfectionBlockBoxSprite::create() { return finishCreate(new InfectionBlockBoxSprite()); }
ConvoyerBoxSprite* ConvoyerBoxSprite::create() { return finishCreate(new ConvoyerBoxSprite()); }

// One flow for all the one-hit kinds. Their differences arrive as flags in the outcome, and all of
// them are applied before BoxSprite::destroy() because they need the board, the level or the
// position.
void SimpleObstacleSprite::destroy()
{
    const HitOutcome out = PieceKindRules::hit(contextOf(*this));
    if (out.action == HitAction::RedirectToCover) {
        BoxSprite::destroy();
        return;
    }
    if (out.action != HitAction::Remove) return;
    playSound(out.sound);
    writeField(*this, out);
    if (board) {
        if (out.breaksIce) board->iceBroken = true;
        if (out.breaksRock) board->rockBroken = true;
    }
    if (out.resetsSwapCount)
        if (ILevelContext* level = levelOf(*this)) level->resetSwapCount();
    // The flag alone is not enough, as fly() exists only on AddMovesSprite; for another class the
    // cast gives null and no moves are added.
    if (out.addsMoves)
        if (auto* moves = dynamic_cast<AddMovesSprite*>(this)) moves->fly();
    BoxSprite::destroy();
}

// The starting scale is set at once, so the piece is never seen at full size before it grows.
void playSpreadOpenEffect(BoxSprite& piece)
{
    piece.setScale(kSpreadStartScale);
    piece.runAction(engine::ScaleTo::create(kSpreadOpenTime, BoxSprite::kPieceScale));
}

bool IceBoxSprite::makeIceNeighbour()
{
    if (!board) return false;
    for (const CellPos& p : orthogonalNeighbours({row, col})) {
        CellInfo* cell = board->getCellInfo(p.row, p.col);
        // An existing floor of whatever kind blocks the spread, so ice never replaces another
        // floor.
        if (!cell || cell->isHole || board->getBottom(p.row, p.col)) continue;
        const BoxSprite* piece = board->getCandy(p.row, p.col);
        if (!piece || !piece->isMovable()) continue;
        BoxSprite* ice = placeNew(*board, CandyId::Ice, p.row, p.col, CellField::Bottom);
        // A failed factory call ends the search instead of trying the next neighbour, so one call
        // lays at most one ice floor.
        if (!ice) return false;
        cell->bottomId = CandyId::Ice;
        ice->playOpenEffect();
        // The new ice has to be cleared too, so the ice goals grow by one along with it.
        pushGoalsBack(board->getLevelContext(), CandyId::Ice);
        return true;
    }
    return false;
}

bool RockBoxSprite::makeRockNeighbour()
{
    if (!board) return false;
    for (const CellPos& p : orthogonalNeighbours({row, col})) {
        if (!isTakeablePiece(*board, p.row, p.col)) continue;
        // The piece is taken off quietly, with no score, neighbour damage or goal credit from its
        // destroy(), and the cell is free before the rock is made. isTakeablePiece has already
        // shown that it is not null.
        takeOffBoard(*board, board->getCandy(p.row, p.col));
        BoxSprite* rock = placeNew(*board, CandyId::Rock, p.row, p.col, CellField::None);
        if (!rock) return false;
        rock->playOpenEffect();
        pushGoalsBack(board->getLevelContext(), CandyId::Rock);
        return true;
    }
    return false;
}

void AddMovesSprite::fly()
{
    ILevelContext* level = levelOf(*this);
    if (!level) return;
    // The moves count at once, whether or not the counter is there to show the flight.
    level->addMoves(PieceKindRules::kAddedMoves);
    // From here on it is display only: a missing form, counter or copy ends the method with the
    // moves already added.
    engine::Node* form = level->targetForm();
    engine::Node* counter = form ? form->getChildByName(kMovesCounter) : nullptr;
    BoxSprite* copy = (counter && board) ? board->createAllTargetCopySprite(CandyId::AddMoves) : nullptr;
    if (!copy) return;
    const engine::Vec2 world = getParent() ? getParent()->convertToWorldSpace(getPosition()) : getPosition();
    // The copy starts where the piece is seen, converted to the form's space. The counter is a
    // direct child of the form, so its position can be used as the end point unconverted.
    const engine::Vec2 start = form->convertToNodeSpace(world);
    copy->setPosition(start);
    copy->setScale(kCopyScale);
    form->addChild(copy, kCopyZ);
    // The random step gives 0.7, 0.8, 0.9 or 1.0 s, so several copies sent together do not all
    // land at once.
    const float time = kFlightTime + static_cast<float>(engine::Random::next() % 4) * kFlightStep;
    // The callback holds its own reference to the counter, which stays valid even if the form
    // drops it during the flight.
    engine::RefPtr<engine::Node> target(counter);
    auto* arrive = engine::CallFunc::create([target] {
        PieceEffects::current().playSound(kGoalGetSound);
        addParticle(*target, kMovesParticle, nullptr, engine::Vec2(0, 0), 0);
    });
    // Two of the three Bezier points are the start, so the copy follows a straight line. The sound
    // and particle come on arrival, before the copy removes itself.
    copy->runAction(engine::Sequence::create(
        engine::EaseIn::create(engine::BezierTo::create(time, {start, start, counter->getPosition()}), 1.f), arrive,
        engine::RemoveSelf::create()));
}

std::vector<BoxSprite*> InfectionBlockBoxSprite::getCanInfectBoxSprite() const
{
    std::vector<BoxSprite*> out;
    if (!board) return out;
    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) {
            if (dr == 0 && dc == 0) continue;
            // Cells beyond the edge or without a suitable piece are filtered out by
            // isTakeablePiece, so the result holds from zero to eight pieces and no nulls.
            if (isTakeablePiece(*board, row + dr, col + dc)) out.push_back(board->getCandy(row + dr, col + dc));
        }
    return out;
}

// --- charging cover --------------------------------------------------------------------

ChargeBoxSprite* ChargeBoxSprite::create() { return finishCreate(new ChargeBoxSprite()); }

// Needs the board to be set already to get the level's own release count; otherwise the default
// count is used.
void ChargeBoxSprite::initWithCopyType(CandyAndTargetID id)
{
    const ILevelContext* level = levelOf(*this);
    _charge.initWithCopyType(id, level ? level->chargeReleaseItemCount() : ChargeCoverState::kDefaultReleaseCount);
}

// A hit on this cover never removes it. ChargeCoverState decides whether the hit counts; a refused
// one changes neither the energy nor the look.
void ChargeBoxSprite::destroy()
{
    const ILevelContext* level = levelOf(*this);
    if (!_charge.hit(level && level->isLevelOver())) return;
    // An accepted hit leaves a window open in which further hits are refused, so one blast
    // reaching the cover several times charges it once. This timer is what closes the window
    // again.
    runAction(engine::Sequence::create(engine::DelayTime::create(ChargeCoverState::kHitWindowSeconds),
                                       engine::CallFunc::create([this] { _charge.closeHitWindow(); })));
    addEnergy();
}

// The energy itself was added by the hit; the cover redraws for it.
void ChargeBoxSprite::addEnergy() { changeStatus(); }

void ChargeBoxSprite::changeStatus() { show(ChargeCoverState::statusShow(_charge.energy())); }

// Applies one look: first the old bubbles go, then new ones come, then the clip changes. A
// negative playClip means no intro: with playClip -1 and loopClip 4 both recorded clips are 4,
// while 3 and 4 play clip 3 once and then loop 4.
void ChargeBoxSprite::show(const ChargeStatusShow& look)
{
    if (look.removeChild) removeChildByName(look.removeChild);
    if (look.addParticle)
        addParticle(*this, look.addParticle, look.addParticleName, engine::Vec2(50, 50), kParticleZ);
    _playClip = look.playClip >= 0 ? look.playClip : look.loopClip;
    _loopClip = look.loopClip;
    auto* player = getChildByName<cc::AniPlayer*>("element_ani");
    if (!player || !elementRecord) return;
    // A copy of the element's animation id, so changing the action does not touch the record that
    // other sprites read.
    cc::AnimationID clip = elementRecord->f1;
    clip.actionId = _playClip;
    player->resetAnimation(clip);
    if (look.playClip < 0) return;
    cc::AnimationID loop = elementRecord->f1;
    loop.actionId = look.loopClip;
    // The player owns the callback, so it is alive whenever the callback runs.
    player->setPlayOverFunction([player, loop](void*) { player->resetAnimation(loop); });
}

// 0 stands for no piece or no board; the charge state receives it as the kind under the cover.
CandyAndTargetID ChargeBoxSprite::pieceUnder() const
{
    const BoxSprite* piece = board ? board->getCandy(row, col) : nullptr;
    return piece ? piece->type : 0;
}

bool ChargeBoxSprite::hasEnergesis() const { return _charge.hasEnergesis(pieceUnder()); }

// The charge state makes the decision and this method shows it. Postponed falls back to the look
// of two energies, Released sends out one drop per releaseCount(), and another answer leaves the
// look as it is.
void ChargeBoxSprite::energesis()
{
    if (!board || !hasEnergesis()) return;
    // The big bubbles go before the outcome is known; a postponed release sets its look again
    // through show().
    destoryParticalPaoPao(true);
    const ChargeCoverState::Release release = _charge.energesis(BoardSpriteView(*board), pieceUnder());
    if (release == ChargeCoverState::Release::Postponed) {
        show(ChargeCoverState::statusShow(2));
        return;
    }
    if (release != ChargeCoverState::Release::Released) return;
    show(ChargeCoverState::releaseShow());
    for (int i = 0; i < _charge.releaseCount(); ++i) {
        // Without its particles the drop flies unseen: the pieces change all the same.
        engine::Node* drop = PieceEffects::current().createParticleGroupByName("yeti_jianshe");
        if (!drop) drop = engine::Node::create();
        if (!drop) continue;
        drop->setPosition(getPosition());
        // The board's effect layer once the board is set up; the board itself before that.
        engine::Node* layer = board->getEffectLayer() ? board->getEffectLayer() : static_cast<engine::Node*>(board);
        layer->addChild(drop, kReleaseZ);
        fly(drop);
    }
}

// Takes one target from the charge state and flies there. When fewer targets than drops are left,
// the surplus drops are removed at once.
void ChargeBoxSprite::fly(engine::Node* node)
{
    if (!node || !board) return;
    const std::optional<CellPos> target = _charge.nextReleaseTarget(BoardSpriteView(*board));
    if (!target) {
        node->removeFromParent();
        return;
    }
    // Marked at launch, not on landing, so that during the flight the board sees the piece as
    // already being changed.
    if (BoxSprite* piece = board->getCandy(target->row, target->col)) piece->state = PieceState::Changing;
    const engine::Vec2 from = getPosition();
    const engine::Vec2 to = cellCentre(target->row, target->col);
    // Each axis gets its own factor from 0 to 0.8, so the bend lies inside the rectangle between
    // start and target. From (0, 0) to (100, 200) with fx 0.3 and fy 0.8 it is (30, 160), off the
    // straight line, which gives every drop its own curve.
    const float fx = static_cast<float>(engine::Random::next() % 9) * 0.1f;
    const float fy = static_cast<float>(engine::Random::next() % 9) * 0.1f;
    const engine::Vec2 bend(from.x + (to.x - from.x) * fx, from.y + (to.y - from.y) * fy);
    Board* b = board;
    const CandyAndTargetID kind = _charge.copyType();
    const CellPos cell = *target;
    // Captures the board, kind and cell by value and not the cover, so the landing does not depend
    // on the cover still being there.
    auto* arrive = engine::CallFunc::create([b, kind, cell] {
        // Looked up on landing rather than at launch, so whatever piece is in the cell by then is
        // replaced, and an empty cell is simply filled.
        if (BoxSprite* old = b->getCandy(cell.row, cell.col)) takeOffBoard(*b, old);
        if (BoxSprite* made = placeNew(*b, kind, cell.row, cell.col, CellField::None))
            addParticle(*made, "chongneng_bianhuan", nullptr, engine::Vec2(50, 50), kParticleZ);
    });
    node->runAction(engine::Sequence::create(
        engine::EaseSineIn::create(engine::BezierTo::create(kReleaseFlightTime, {from, bend, to})), arrive,
        engine::RemoveSelf::create()));
    // Runs beside the flight as a second action. Growing and shrinking take 0.4 + 0.5 = 0.9 s, so
    // the drop is back at scale 1 just before its 1 s flight ends.
    node->runAction(engine::Sequence::create(engine::ScaleTo::create(kReleaseGrowTime, kReleaseGrowScale),
                                             engine::ScaleTo::create(kReleaseShrinkTime, 1.f)));
}

// Finds the bubbles by child name, so these names must match the ones the looks hand to
// addParticle.
void ChargeBoxSprite::destoryParticalPaoPao(bool big) { removeChildByName(big ? "daPaoPao" : "xiaoPaoPao"); }
