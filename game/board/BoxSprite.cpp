/*
 * Carries a piece through its life on the board: it is set up from its element record, moved
 * between cells by actions, and finally destroyed with effects, score and goal copies. Logical
 * data runs ahead of the picture: row, col and board change at once, while the sprite follows
 * through timed actions and state tells that it is still busy. Paths are gathered step by step
 * with addNextPt and played by one goNextPt. Destruction may be passed to a cover first; otherwise
 * it ends in the goal loop, whose hooks launch copies towards the goal icons.
 */
#include "game/board/BoxSprite.h"

#include "game/board/Board.h"
#include "game/board/GoalCopyLoop.h"
#include "game/board/ILevelContext.h"
#include "game/board/PieceEffects.h"
#include "game/board/PieceKindRules.h"
#include "game/data/FestivalActivityManager.h"
#include "game/data/MissionSystem.h"
#include "game/data/RDElementData.h"

#include "engine/2d/Animate.h"
#include "engine/2d/Animation.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/action/Bezier.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Ease.h"
#include "engine/action/Move.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Scale.h"
#include "engine/action/Sequence.h"
#include "engine/platform/Random.h"
#include "engine/renderer/TextureCache.h"
#include "qenCore/animation/AniPlayer.h"

#include <string>

namespace {

constexpr float kCopyScale = 0.6f;
constexpr float kCopyFlightTime = 1.2f;
constexpr float kCopyFlightStep = 0.1f;   // times lrand48() mod 4
constexpr float kCopyControlDrop = 100.f; // both control points lie this far below the start
constexpr float kCopyIconOffset = 30.f;
// Used for both x and y, so the shadow lies down and to the left of the copy.
constexpr float kCopyShadowOffset = -15.f;
constexpr float kCopyShadowScale = 0.8f;
constexpr float kCopyShadowTime = 0.8f;
constexpr const char* kGoalGetSound = "sounds/battle_goal_get.mp3";

constexpr float kStarCellWidth = 60.f;
constexpr float kStarCellHeight = 64.f;
constexpr int kStarFrames = 12;
// Twelve frames at 0.04 s make the star last 0.48 s.
constexpr float kStarFrameTime = 0.04f;
constexpr int kStarZ = 12;

constexpr int kChangeCopyZ = 100;
constexpr float kChangeCopyScale = 1.3f;
constexpr float kChangeGrowTime = 0.2f;
constexpr float kChangeShrinkTime = 0.3f;

constexpr int kDeathAnimationZ = 20;
constexpr int kDeathParticleZ = 30;

// Element record roles: f0 picture name, f1 idle animation, f2 death animation, f7 death
// sound, f8 death particle group.
const std::string& pictureOf(const qen::Element& e) { return e.f0; }
const cc::AnimationID& idleAnimationOf(const qen::Element& e) { return e.f1; }
const cc::AnimationID& deathAnimationOf(const qen::Element& e) { return e.f2; }
const std::string& deathSoundOf(const qen::Element& e) { return e.f7; }
const std::string& deathParticleOf(const qen::Element& e) { return e.f8; }

// The goal step of the destroy flow on the real board: copies made by the board fly across
// the in-level form to the goal icons.
class SpriteGoalCopies final : public IGoalCopyHooks {
public:
    SpriteGoalCopies(BoxSprite& piece, Board& board, ILevelContext& level) : _piece(piece), _board(board), _level(level) {}

    // More than a test: the copy made here is kept in _copy for countAndFly to launch, and each
    // call replaces the one before.
    bool canMakeCopy(CandyAndTargetID id) override
    {
        _copy = _board.createAllTargetCopySprite(id);
        return _copy.get() != nullptr;
    }

    bool hasForm() override { return _level.targetForm() != nullptr; }

    // Counts the piece without any flight, so the target display is refreshed right here.
    void refreshScoreGoal(CandyAndTargetID type) override
    {
        _level.onCandyAcquired(type);
        _level.updateTargetInfo();
    }

    // Launches the copy that canMakeCopy left behind. Without a form or a copy it returns before
    // counting, so nothing is added to the goal.
    void countAndFly(std::size_t goalIndex, CandyAndTargetID countedId) override
    {
        engine::Node* form = _level.targetForm();
        BoxSprite* copy = _copy.get();
        if (!form || !copy) return;
        engine::Node* parent = _piece.getParent();
        // The piece and the form have different parents, so the start goes through world space; a
        // piece without a parent gives its own position as it is.
        const engine::Vec2 world = parent ? parent->convertToWorldSpace(_piece.getPosition()) : _piece.getPosition();
        const engine::Vec2 start = form->convertToNodeSpace(world);
        copy->setPosition(start);
        form->addChild(copy);
        copy->setScale(kCopyScale);
        // The goal is counted at launch, not when the copy lands, so the count does not depend on
        // the flight finishing.
        _level.onCandyAcquired(countedId);
        fly(*copy, goalIndex, countedId, start);
        // The form holds the copy as its child by now, so this reference can go; a second call
        // without a new copy then does nothing.
        _copy.reset();
    }

private:
    void fly(BoxSprite& copy, std::size_t goalIndex, CandyAndTargetID countedId, engine::Vec2 start)
    {
        // Horizontal line pieces land 30 below the icon position, the others 30 above it; both
        // land 30 to its right.
        const float offsetY = CandyId::isHorizontalLine(countedId) ? -kCopyIconOffset : kCopyIconOffset;
        const engine::Vec2 end = _level.goalIconPosition(goalIndex) + engine::Vec2(kCopyIconOffset, offsetY);
        // With a start at (100, 500) and an end at (300, 900) the control point is (200, 400), so
        // the copy dips first and then climbs to the icon.
        const engine::Vec2 control((start.x + end.x) / 2, start.y - kCopyControlDrop);
        // The random part is 0 to 3 steps of 0.1 s, giving flights of 1.2 to 1.5 s, so copies
        // launched together tend to spread out.
        const float time = kCopyFlightTime + static_cast<float>(engine::Random::next() % 4) * kCopyFlightStep;

        if (engine::Sprite* shadow = engine::Sprite::create("img/yy_" + std::to_string(countedId) + ".png")) {
            shadow->setPosition(kCopyShadowOffset, kCopyShadowOffset);
            copy.addChild(shadow, -1);
            shadow->runAction(engine::ScaleTo::create(kCopyShadowTime, kCopyShadowScale));
        }
        // The arrival runs long after this hooks object, a local of runGoalCopies, is gone. The
        // lambda therefore captures the level pointer and the index, never `this`; the level has
        // to outlive the flight.
        ILevelContext* level = &_level;
        auto* arrive = engine::CallFunc::create([level, goalIndex] {
            PieceEffects::current().playSound(kGoalGetSound);
            if (engine::Node* icon = level->goalIcon(goalIndex))
                icon->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.1f),
                                                         engine::ScaleTo::create(0.05f, 0.8f),
                                                         engine::ScaleTo::create(0.05f, 1.f)));
        });
        copy.runAction(engine::Sequence::create(
            engine::EaseSineOut::create(engine::BezierTo::create(time, {control, control, end})), arrive,
            engine::RemoveSelf::create()));
    }

    BoxSprite& _piece;
    Board& _board;
    ILevelContext& _level;
    engine::RefPtr<BoxSprite> _copy;
};

} // namespace

// The piece returned is autoreleased and has no kind yet: the caller must keep it or give it a
// parent, and initWithType must follow.
BoxSprite* BoxSprite::create()
{
    auto* piece = new BoxSprite();
    if (!piece->init()) {
        delete piece;
        return nullptr;
    }
    piece->autorelease();
    return piece;
}

// Gives the piece its kind, picture and idle animation. On false there is no element record, but
// type, score and state have already been overwritten, so the piece should not be used.
bool BoxSprite::initWithType(CandyAndTargetID id)
{
    landing = false;
    type = id;
    score = PieceKindRules::kBaseScore;
    state = PieceState::Idle;
    elementRecord = PieceEffects::current().elementByType(id);
    if (!elementRecord) return false;
    setSpriteFrame("bubbles/" + pictureOf(*elementRecord) + ".png");
    setScale(kPieceScale);
    const cc::AnimationID& idle = idleAnimationOf(*elementRecord);
    // A classId of -1 marks a record without an idle animation.
    if (idle.classId != -1) {
        if (cc::AniPlayer* player = cc::AniPlayer::create(idle)) {
            player->setPosition(getPositionX() + 50, getPositionY() + 50);
            addChild(player, kIdleAnimationZ, "element_ani");
        }
    }
    return true;
}

// Places the piece at once, with no action. The bounce has to stop first, because its moves aim at
// the old cell's centre and would pull the sprite back there.
void BoxSprite::setPos(int r, int c)
{
    stopLandingBounce();
    row = r;
    col = c;
    setPosition(cellCentre(r, c));
}

// The piece belongs to the new cell from the first moment, while the sprite needs kGoTime to get
// there; state stays Swapping until it arrives.
void BoxSprite::go(int r, int c)
{
    stopLandingBounce();
    row = r;
    col = c;
    state = PieceState::Swapping;
    runAction(engine::Sequence::create(engine::MoveTo::create(kGoTime, cellCentre(r, c)),
                                       engine::CallFunc::create([this] { state = PieceState::Idle; })));
}

// A refused slide: the sprite leans towards dir and returns, while row and col stay as they are.
// Both moves use absolute positions, so it ends exactly on the cell's centre.
void BoxSprite::collideStick(SlideDirection dir)
{
    stopLandingBounce();
    state = PieceState::Swapping;
    engine::Vec2 towards;
    switch (dir) {
    case SlideDirection::Up: towards = {0, kStickBumpLength}; break;
    case SlideDirection::Down: towards = {0, -kStickBumpLength}; break;
    case SlideDirection::Left: towards = {-kStickBumpLength, 0}; break;
    case SlideDirection::Right: towards = {kStickBumpLength, 0}; break;
    }
    const engine::Vec2 centre = cellCentre(row, col);
    runAction(engine::Sequence::create(engine::MoveTo::create(kStickBumpTime, centre + towards),
                                       engine::MoveTo::create(kStickBumpTime, centre),
                                       engine::CallFunc::create([this] { state = PieceState::Idle; })));
}

// Adds a step to the path and moves the piece there logically; the sprite stays put until
// goNextPt. A step already in the path is refused with false and changes nothing.
bool BoxSprite::addNextPt(const PathPos& p)
{
    for (const PathPos& q : path)
        if (q.sameStep(p)) return false;
    path.push_back(p);
    if (p.isPortal != 0 && board) {
        ILevelContext* level = board->getLevelContext();
        // An index without a board leaves the piece on its present one.
        if (Board* next = level ? level->boardAt(p.boardIndex) : nullptr) board = next;
    }
    row = p.row;
    col = p.col;
    // Remembers where the picture still stands, which is where goNextPt starts the playback.
    pathStart = getPosition();
    return true;
}

// Plays the gathered path as one sequence and empties it. The state found on entry comes back when
// the sequence ends.
void BoxSprite::goNextPt()
{
    const int32_t before = state;
    state = PieceState::Moving;
    // Stopped actions may leave the sprite half faded or between cells, hence the opacity and
    // position set again below.
    stopAllActions();
    setOpacity(255);
    setPosition(pathStart);
    moved = true;

    std::vector<engine::FiniteTimeAction*> steps;
    bool throughPortal = false;
    for (const PathPos& p : path) throughPortal = throughPortal || p.isPortal != 0;
    // Only the first path since resetPathCount waits, and only if it has no portal step. Three
    // plain steps then last kPathLeadIn plus three times kPathStepTime; a following path starts at
    // once.
    if (pathCount == 0 && !throughPortal) steps.push_back(engine::DelayTime::create(kPathLeadIn));
    ++pathCount;

    for (const PathPos& p : path) {
        if (p.isPortal == 0) {
            steps.push_back(engine::MoveTo::create(kPathStepTime, cellCentre(p.row, p.col)));
            continue;
        }
        const engine::Vec2 reappear = cellCentre(p.portalRow, p.portalCol);
        // A portal step takes no time of its own: the piece vanishes from one layer and stands in
        // the other within a single callback.
        steps.push_back(engine::CallFunc::create([this, reappear] {
            // The piece changes layers only; `board` already names its new board.
            engine::RefPtr<BoxSprite> keep(this);
            // Without cleanup the running sequence survives the change of parent, so the steps
            // after the portal still play. The reference taken above keeps the piece alive while
            // it has no parent.
            if (getParent()) removeFromParentAndCleanup(false);
            if (board) board->getElementLayer()->addChild(this);
            setPosition(reappear);
        }));
    }
    steps.push_back(engine::CallFunc::create([this, before] {
        landing = false;
        // A treasure is destroyed as soon as its path ends, before the earlier state is put back.
        if (type == CandyId::Treasure) destroy();
        state = before;
    }));
    runAction(engine::Sequence::create(steps));
    // The actions hold their own copies of the positions, so the path can be emptied while they
    // run.
    path.clear();
}

// The landing bounce, set by the flow of the cell the piece stands on. Where pieces flow towards
// lower rows it springs up by kBounceFirst, returns, springs up by kBounceSecond and returns. A
// cell without a known flow gives no bounce.
void BoxSprite::upspring()
{
    const CellInfo* cell = board ? board->getCellInfo(row, col) : nullptr;
    if (!cell) return;
    engine::Vec2 against; // one unit against the direction of travel
    switch (cell->flowDirection) {
    case FlowDirection::TowardsLowerColumn: against = {1, 0}; break;
    case FlowDirection::TowardsHigherColumn: against = {-1, 0}; break;
    case FlowDirection::TowardsHigherRow: against = {0, -1}; break;
    case FlowDirection::TowardsLowerRow: against = {0, 1}; break;
    default: return;
    }
    // A bounce or a ripple bump still running would add its remaining way to this one.
    stopLandingBounce();
    const engine::Vec2 c = cellCentre(row, col);
    auto* bounce = engine::Sequence::create(engine::MoveTo::create(kBounceOutTime, c + against * kBounceFirst),
                                            engine::MoveTo::create(kBounceOutTime, c),
                                            engine::MoveTo::create(kBounceBackTime, c + against * kBounceSecond),
                                            engine::MoveTo::create(kBounceBackTime, c));
    // The tag lets this action be picked out among the piece's others.
    bounce->setTag(kBounceTag);
    runAction(bounce);
}

// Ends a run of paths: the next goNextPt counts as a first one again and may get its lead-in, and
// the piece bounces where it landed.
void BoxSprite::resetPathCount()
{
    pathCount = 0;
    upspring();
}

void BoxSprite::showSwapEffect()
{
    if (!board) return;
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage("img/star.png");
    if (!texture) return;
    std::vector<engine::SpriteFrame*> frames;
    for (int i = 0; i < kStarFrames; ++i) {
        // The sheet is read row by row, four frames across: frame 6 is column 2, row 1, cut at x
        // 120, y 64.
        const engine::Rect cell(static_cast<float>(i % 4) * kStarCellWidth, static_cast<float>(i / 4) * kStarCellHeight,
                                kStarCellWidth, kStarCellHeight);
        if (engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(texture, cell)) frames.push_back(frame);
    }
    if (frames.empty()) return;
    engine::Sprite* star = engine::Sprite::createWithSpriteFrame(frames.front());
    if (!star) return;
    star->setPosition(getPosition());
    // The star is a child of the board, not of the piece, so it stays where the swap was shown
    // while the piece moves on.
    board->addChild(star, kStarZ);
    star->runAction(engine::Sequence::create(
        engine::Animate::create(engine::Animation::createWithSpriteFrames(frames, kStarFrameTime)),
        engine::RemoveSelf::create()));
}

// Shows the picture of id swelling over the piece for 0.5 s; the piece's own type is not touched.
void BoxSprite::showChangeEffect(CandyAndTargetID id)
{
    if (!board) return;
    BoxSprite* copy = board->createAllTargetCopySprite(id);
    if (!copy) return;
    copy->setPosition(getPosition());
    copy->setScale(0.f);
    board->addChild(copy, kChangeCopyZ);
    copy->runAction(engine::Sequence::create(engine::ScaleTo::create(kChangeGrowTime, kChangeCopyScale),
                                             engine::ScaleTo::create(kChangeShrinkTime, 0.f),
                                             engine::RemoveSelf::create()));
}

void BoxSprite::showDeadSound()
{
    if (!PieceKindRules::playsDeathSound(type) || !elementRecord) return;
    const std::string& sound = deathSoundOf(*elementRecord);
    if (!sound.empty()) PieceEffects::current().playSound(sound);
}

// With showDeathEffect off the sound is skipped too, as it is played from here. Effects are added
// to the board, because the piece itself is about to be hidden.
void BoxSprite::showDeadEffect()
{
    if (!showDeathEffect) return;
    PieceEffects& effects = PieceEffects::current();
    if (elementRecord && deathAnimationOf(*elementRecord).classId != -1) {
        cc::AnimationID death = deathAnimationOf(*elementRecord);
        // Adds 0, 1 or 2 to the action on a local copy, so the shared element record stays
        // unchanged.
        if (randomDeathVariant) death.actionId += static_cast<int>(engine::Random::next() % 3);
        // Line pieces have their own effect, yet still need a death animation in their record to
        // get this far.
        engine::Node* effect = CandyId::isLine(type) ? effects.createSpineParticleEffect(type)
                                                     : effects.createAnimationEffect(death);
        if (effect && board) {
            effect->setPosition(getPosition());
            board->addChild(effect, kDeathAnimationZ);
        }
    }
    if (elementRecord && !deathParticleOf(*elementRecord).empty()) {
        engine::Node* particles = effects.createParticleGroupByName(deathParticleOf(*elementRecord));
        if (particles && board) {
            particles->setPosition(getPosition());
            board->addChild(particles, kDeathParticleZ);
        }
    }
    showDeadSound();
}

void BoxSprite::destroy()
{
    Board* b = board;
    ILevelContext* level = b ? b->getLevelContext() : nullptr;

    // 1. A charging cover over the cell takes the hit instead; the piece stays.
    HitContext underCover;
    underCover.id = type;
    if (const CellInfo* cell = b ? b->getCellInfo(row, col) : nullptr) underCover.cellTopId = cell->topId;
    if (PieceKindRules::hit(underCover).action == HitAction::RedirectToCover) {
        BoxSprite* cover = b->getTop(row, col);
        // The comparison with this stops endless recursion when the piece being destroyed is the
        // cover itself.
        if (cover && cover != this) cover->destroy();
        state = PieceState::Idle;
        return;
    }

    // 2-3. The flow starts; collections count for missions and festivals while the level runs.
    destroying = true;
    // A hit that went to a cover has already returned, so it collects nothing, scores nothing and
    // feeds no goal.
    if (level && !level->isLevelOver()) {
        MissionSystem::getInstance().collectEle(MissionSystem::CollectPieces, type, 1);
        FestivalActivityManager::getInstance().usePoolForCollect(type, 1);
    }

    // 4. A piece an open goal waits for only sounds; its copy flies to the goal instead.
    if (level && PieceKindRules::isGoalFeedbackSoundOnly(level->targets(), type))
        showDeadSound();
    else
        showDeadEffect();

    // 5. Hidden now, out of the board's lists now, out of the scene after the delay.
    setVisible(false);
    // The board is captured as it is now, so the piece leaves the delayed list of the same board
    // that takes it in below.
    auto* leave = engine::CallFunc::create([this, b] {
        if (b) b->removeFromeDelayBoxSpriteList(this);
    });
    runAction(engine::Sequence::create(engine::DelayTime::create(destroyDelay), leave, engine::RemoveSelf::create()));
    if (b) b->moveToDelayBoxSpriteList(this);

    // 6-7. Score, then the goals.
    if (!level) return;
    // Score is added even when the level is over, unlike the collections above; goal copies stop
    // once the goals are reached.
    level->addScore(score);
    if (countsForGoals && !level->isGoalAttainment()) runGoalCopies();
}

void BoxSprite::runGoalCopies()
{
    ILevelContext* level = board ? board->getLevelContext() : nullptr;
    if (!level) return;
    // The hooks hold references and live only for this call, so the loop must finish with them
    // before it returns.
    SpriteGoalCopies hooks(*this, *board, *level);
    runGoalCopyLoop(level->targets(), type, hooks);
}
