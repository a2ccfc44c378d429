/*
 * Builds the board's short-lived visuals: particle groups, animation players, skeletons, cell
 * flashes, node shakes and sparkles. An effect that plays once registers an end handler, whose
 * shared flag lets the finishing work through a single time; that work, the caller's callback and
 * then the removal, is posted to the main thread. Background flashes derive each cell's fade time
 * from its distance to the centre, and the tested shapes also mark the cell through the board's
 * flag until the fade ends. Shakes run as a keyed schedule on the node and share their resting
 * place through a map, so overlapping shakes restore the same spot.
 */
#include "game/board/PlayEffectLogic.h"

#include "game/board/Board.h"
#include "game/board/BoxSprite.h"

#include "engine/2d/Sprite.h"
#include "engine/action/CallFunc.h"
#include "engine/action/Fade.h"
#include "engine/action/Sequence.h"
#include "engine/base/RefPtr.h"
#include "engine/skeleton/Bone.h"
#include "qenCore/animation/AniPlayer.h"
#include "qenCore/animation/Spine.h"
#include "qenCore/effect/EffectParticleGroup.h"
#include "qenCore/tools/Math.h"
#include "qenCore/tools/Tools.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

namespace {

// Runs `then` (when given) and removes the node, on the main thread's next pass; the node is
// held until then.
void removeAfterFrame(engine::Node* node, std::function<void()> then = nullptr)
{
    // The reference is taken before posting, so the node still exists when the function runs even
    // if its parent has dropped it meanwhile. The callback runs before the removal and so can
    // still find the node in place.
    engine::RefPtr<engine::Node> keep(node);
    cc::Tools::pushFunctionToMainThread([keep, then = std::move(then)] {
        if (then) then();
        keep->removeFromParent();
    });
}

// A player's play-over function runs at its end and again on every later advance: the
// finishing work is posted once.
void removeWhenPlayedOnce(cc::AniPlayer* player, std::function<void()> onComplete = nullptr)
{
    // The flag lives on the heap so that copies of the handler share one value; a flag captured by
    // value would be separate in each copy.
    auto done = std::make_shared<bool>(false);
    player->setPlayOverFunction([player, done, onComplete = std::move(onComplete)](void*) {
        if (*done) return;
        *done = true;
        // Only posts the work: the player is still inside its own advance here, and removing it
        // now could destroy it while it is running.
        removeAfterFrame(player, onComplete);
    });
}

// Takes the id by value because the play state is overwritten, which leaves the caller's element
// record as it was. A null parent returns before anything is created.
cc::AniPlayer* addPlayer(engine::Node* parent, cc::AnimationID id, engine::Vec2 position, int depth, bool loop)
{
    if (!parent) return nullptr;
    id.playState = loop ? cc::AniPlayLoop : cc::AniPlayOnce;
    cc::AniPlayer* player = cc::AniPlayer::create(id);
    if (!player) return nullptr;
    player->setPosition(position);
    parent->addChild(player, depth);
    return player;
}

// A skeleton playing one animation once, removed (after onComplete) when it completes.
cc::Spine* playSkeletonOnce(const std::string& skeleton, const std::string& animation,
                            std::function<void()> onComplete = nullptr)
{
    cc::Spine* spine = cc::Spine::create(skeleton);
    if (!spine) return nullptr;
    spine->setAnimation(0, animation, false);
    auto done = std::make_shared<bool>(false);
    // Same guard as for animation players: a repeated completion must not run onComplete twice.
    spine->setCompleteListener([spine, done, onComplete = std::move(onComplete)](engine::TrackEntry&) {
        if (*done) return;
        *done = true;
        removeAfterFrame(spine, onComplete);
    });
    // Returned without a parent; the caller positions and adds it.
    return spine;
}

// Cells are 76 units wide and high, with the centre of cell (0, 0) at (38, 38). Row 2, column 3
// gives x = 38 + 228 = 266 and y = 38 + 152 = 190; the column drives x and the row drives y.
engine::Vec2 cellCentre(int row, int col)
{
    return engine::Vec2(38.f + 76.f * static_cast<float>(col), 38.f + 76.f * static_cast<float>(row));
}

// One cell flash: the image fades out over `duration` seconds in the board, then (when it
// holds the cell's flag) clears the flag, and removes itself.
void flashCell(Board* board, int row, int col, float duration, bool holdsFlag)
{
    engine::Sprite* flash = engine::Sprite::create(PlayEffectLogic::kFlashImage);
    // Without the image the flash is invisible but keeps its timing, so its flag clears.
    if (!flash) flash = engine::Sprite::create();
    flash->setScale(PlayEffectLogic::kFlashScale);
    flash->setPosition(cellCentre(row, col));
    board->addChild(flash, PlayEffectLogic::kFlashDepth);
    // Set at once, not when the fade begins, so a second effect started in the same frame already
    // finds the cell taken.
    if (holdsFlag) board->setBgEffectFlag(row, col, true);
    // The flag is cleared when the fade ends, ahead of the posted removal, so the cell can flash
    // again without waiting for the node to go.
    flash->runAction(engine::Sequence::create(engine::FadeOut::create(duration), engine::CallFunc::create([=] {
                                                  if (holdsFlag) board->setBgEffectFlag(row, col, false);
                                                  removeAfterFrame(flash);
                                              })));
}

// A flash of the shapes 1-4: only on a cell of the board without a flash, whose piece can move.
void flashTestedCell(Board* board, int row, int col, float duration)
{
    // The cell lookup comes first: a square near the edge passes coordinates outside the board,
    // and these stop here before the flag is read. A cell that is already flashing keeps its first
    // flash and timing.
    if (!board->getCellInfo(row, col) || board->getBgEffectFlag(row, col) || !board->isCanShowBgEffect(row, col))
        return;
    flashCell(board, row, col, duration, true);
}

// Turns a count of steps into seconds at 0.2 s each. All flashes of one effect start together, so
// the longer times further out make the light fade from the centre outwards.
float steps(int count)
{
    return static_cast<float>(count) * 0.2f;
}

} // namespace

cc::ParticleGroup* PlayEffectLogic::showParticleEffect(engine::Node* parent, const char* name, engine::Vec2 position,
                                                      int depth)
{
    if (!parent || !name) return nullptr;
    cc::ParticleGroup* group = cc::createEffectParticleGroup(name);
    if (!group) return nullptr;
    group->setPosition(position);
    parent->addChild(group, depth);
    return group;
}

cc::AniPlayer* PlayEffectLogic::showAnimatonEffect(engine::Node* parent, const cc::AnimationID& id,
                                                   engine::Vec2 position, int depth, bool loop)
{
    cc::AniPlayer* player = addPlayer(parent, id, position, depth, loop);
    if (player && !loop) removeWhenPlayedOnce(player);
    return player;
}

// Goes through removeFromParent at the end, so the caller may add the player to whichever node it
// likes.
cc::AniPlayer* PlayEffectLogic::createAnimationPlayedOnce(const cc::AnimationID& id)
{
    cc::AnimationID once = id;
    once.playState = cc::AniPlayOnce;
    cc::AniPlayer* player = cc::AniPlayer::create(once);
    if (player) removeWhenPlayedOnce(player);
    return player;
}

cc::AniPlayer* PlayEffectLogic::showAnimatonEffectWithParticle(engine::Node* parent, const cc::AnimationID& id,
                                                               engine::Vec2 position, int depth,
                                                               std::function<void()> onComplete,
                                                               const std::string& particleName)
{
    // If the player cannot be made, the particle group is still shown, but onComplete is dropped
    // and never runs.
    cc::AniPlayer* player = addPlayer(parent, id, position, depth, false);
    if (!particleName.empty()) showParticleEffect(parent, particleName.c_str(), position, depth);
    if (player) removeWhenPlayedOnce(player, std::move(onComplete));
    return player;
}

cc::Spine* PlayEffectLogic::showSpineEffectWithParticle(engine::Node* parent, const std::string& skeleton,
                                                        const std::string& animation, const std::string& bone,
                                                        const std::string& particleName, engine::Vec2 position,
                                                        int depth, std::function<void()> onComplete,
                                                        std::function<void()> onEnd)
{
    if (!parent) return nullptr;
    cc::Spine* spine = playSkeletonOnce(skeleton, animation, std::move(onComplete));
    if (!spine) return nullptr;
    spine->setPosition(position);
    parent->addChild(spine, depth);
    // The bone's position is read once, so the group stays at that point of the skeleton even when
    // the bone moves on. A missing bone or group leaves the skeleton playing alone.
    if (const engine::Bone* found = spine->findBone(bone)) {
        if (cc::ParticleGroup* group = cc::createEffectParticleGroup(particleName)) {
            group->setPosition(found->getWorldX(), found->getWorldY());
            spine->addChild(group);
        }
    }
    // Tied to leaving the scene, not to completion: it also runs when the skeleton is taken away
    // early, when onComplete does not. After a normal completion onComplete comes first, since it
    // runs before the removal.
    if (onEnd) spine->setOnExitCallback(std::move(onEnd));
    return spine;
}

cc::AniPlayer* PlayEffectLogic::showFiveLineEffect(engine::Node* parent, const cc::AnimationID& id, engine::Vec2 from,
                                                   engine::Vec2 to)
{
    cc::AniPlayer* player = addPlayer(parent, id, from, kFiveLineDepth, false);
    if (!player) return nullptr;
    player->setRotation(cc::Math::getAngle(from, to));
    // Measured before any scaling, so the ratio below is right: a distance of 300 with a box 150
    // wide gives a scale of 2.
    const float width = player->getCollisionBox().size.width;
    // An animation without a collision box cannot be stretched: it keeps its own length.
    if (width > 0.f) player->setScale(from.distance(to) / width);
    removeWhenPlayedOnce(player);
    return player;
}

// The three id ranges share one index from 0 to 5, so 53, 63 and 73 all give 3 and can pick the
// same coloured effect.
int PlayEffectLogic::checkEffectColor(CandyAndTargetID id)
{
    if (id >= 60 && id <= 65) return id - 60;
    if (id >= 50 && id <= 55) return id - 50;
    if (id >= 70 && id <= 75) return id - 70;
    return -1;
}

int PlayEffectLogic::checkEffectColor(const BoxSprite* piece)
{
    return piece ? checkEffectColor(piece->type) : -1;
}

void PlayEffectLogic::showBackgroundEffect(Board* board, int row, int col, LogicType type, int radius,
                                           const std::vector<BackgroundPos>& cells)
{
    if (!board) return;
    switch (type) {
    case LogicType::Row:
        // With the centre in column 4, that cell fades in 2 steps (0.4 s) and column 0 in 6 steps
        // (1.2 s).
        for (int c = 0; c < Board::kCols; ++c) flashTestedCell(board, row, c, steps(std::abs(c - col) + 2));
        break;
    case LogicType::Column:
        for (int r = 0; r < Board::kRows; ++r) flashTestedCell(board, r, col, steps(std::abs(r - row) + 2));
        break;
    case LogicType::Square:
        // The bounds are not clamped to the board; flashTestedCell drops the cells outside it.
        // With radius 1 a corner cell takes 1 + 1 + 2 = 4 steps, 0.8 s.
        for (int r = row - radius; r <= row + radius; ++r)
            for (int c = col - radius; c <= col + radius; ++c)
                flashTestedCell(board, r, c, steps(std::abs(r - row) + std::abs(c - col) + 2));
        break;
    case LogicType::Board:
        for (int r = 0; r < Board::kRows; ++r)
            for (int c = 0; c < Board::kCols; ++c)
                flashTestedCell(board, r, c, steps(std::abs(r - row) + std::abs(c - col) + 1));
        break;
    case LogicType::CellList:
        // Listed flashes neither test nor hold the cells' flags. Cells off the board are skipped.
        if (board->getCellInfo(row, col)) flashCell(board, row, col, 1.f, false);
        for (const BackgroundPos& cell : cells) {
            if (!board->getCellInfo(cell.row, cell.col)) continue;
            // The time shrinks with distance and grows again past 5 cells: distance 2 gives 0.6 s,
            // 5 gives 0 s and 7 gives 0.4 s. The absolute value keeps it from going negative.
            const int distance = std::abs(cell.row - row) + std::abs(cell.col - col);
            flashCell(board, cell.row, cell.col, std::fabs(1.f - steps(distance)), false);
        }
        break;
    }
}

// --- Screen shake ---------------------------------------------------------------------------

namespace {

// One shake's resting position and scale, plus its running time in seconds. The schedule's
// callback owns it; the map holds only a weak reference.
struct ShakeState {
    engine::Vec2 position;
    float scaleX = 1.f;
    float scaleY = 1.f;
    float elapsed = 0.f;
    float duration = 0.f;
};

// The running shake of each node, looked up (never iterated) so that a shake started during
// another keeps the first one's resting place. Entries expire with their schedules.
std::map<const engine::Node*, std::weak_ptr<ShakeState>>& runningShakes()
{
    static std::map<const engine::Node*, std::weak_ptr<ShakeState>> shakes;
    return shakes;
}

// Both the schedule and the test for a running shake use this key, so they must stay the same.
const char* const kShakeKey = "updateShake";

} // namespace

void shakeNode(engine::Node* node, float duration)
{
    if (!node) return;
    auto& shakes = runningShakes();
    std::shared_ptr<ShakeState> state;
    const auto found = shakes.find(node);
    // A map entry alone does not prove a running shake, as it can outlive its schedule. Both the
    // schedule and the state must still be there, or the node's current position is taken as its
    // resting place.
    if (found != shakes.end() && node->isScheduled(kShakeKey)) state = found->second.lock();
    if (!state) {
        state = std::make_shared<ShakeState>();
        state->position = node->getPosition();
        state->scaleX = node->getScaleX();
        state->scaleY = node->getScaleY();
    }
    // Resetting the shared state restarts the clock: a 0.5 s shake requested 0.3 s into another
    // lasts 0.5 s from now.
    state->elapsed = 0.f;
    state->duration = duration;
    shakes[node] = state;
    node->schedule(
        [node, state](float dt) {
            state->elapsed += dt;
            if (state->elapsed < state->duration) {
                float x = cc::Math::random(1.f, 3.f);
                float y = cc::Math::random(1.f, 4.f);
                // The second draw is nested in the first, so y turns negative only together with
                // x: an offset with positive x and negative y never occurs.
                if (cc::Math::random()) {
                    x = -x;
                    if (cc::Math::random()) y = -y;
                }
                // Offsets are added to the stored position, not the current one, so they do not
                // accumulate from frame to frame.
                node->setPosition(state->position.x + x, state->position.y + y);
                return;
            }
            // Reached on the first update when the duration is 0 or less, so such a shake never
            // displaces the node.
            node->setPosition(state->position);
            node->setScale(state->scaleX, state->scaleY);
            runningShakes().erase(node);
            node->unschedule(kShakeKey); // last: this releases the callback and the state
        },
        kShakeKey);
}

// --- Idle sparkle ---------------------------------------------------------------------------

cc::Spine* showColorFlash(engine::Node* piece, CandyAndTargetID id, int n)
{
    if (!piece || n > 9) return nullptr;
    char skeleton[64];
    std::snprintf(skeleton, sizeof skeleton, "%s%d", "valdren_flash", static_cast<int>(id));
    char animation[80];
    // The animation name repeats the skeleton name: id 3 with a draw of 2 gives
    // "valdren_flash3_2".
    std::snprintf(animation, sizeof animation, "%s_%d", skeleton, cc::Math::random(1, 6));
    cc::Spine* spine = playSkeletonOnce(skeleton, animation);
    if (!spine) return nullptr;
    spine->setPosition(50.f, 50.f);
    piece->addChild(spine, 10000);
    return spine;
}

void showColorTypeFlash(const std::vector<SparklePiece>& pieces)
{
    for (const SparklePiece& piece : pieces) {
        // Skipped ids return before the draw below, so they use up no random number.
        if (piece.id < 1 || piece.id > 6) continue;
        showColorFlash(piece.node, piece.id, cc::Math::random(0, 20));
    }
}
