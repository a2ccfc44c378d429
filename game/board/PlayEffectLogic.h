#pragma once

#include "game/board/CandyAndTargetID.h"

#include "engine/math/Vec2.h"
#include "qenCore/animation/AnimationID.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Board;
class BoxSprite;

namespace cc {
class AniPlayer;
class ParticleGroup;
class Spine;
} // namespace cc
namespace engine {
class Node;
}

// The shape of a background flash.
enum class LogicType : int {
    CellList = 0, // the centre and a list of cells
    Row = 1,      // the centre's row (horizontal line)
    Column = 2,   // the centre's column (vertical line)
    Square = 3,   // the cells within a radius (bomb)
    Board = 4,    // every cell (two colour bombs)
};

// A cell of a CellList flash.
struct BackgroundPos {
    int8_t row = 0;
    int8_t col = 0;
};

// The board's visual effects: particle groups, editor and skeletal animations at cells, the
// colour bomb's ray and the cells' background flashes. None changes the board's state;
// everything shown removes itself after it has finished, the removal posted to the main
// thread's queue so that it never happens inside the update or drawing pass that ended it.
// Functions return what they added (null when nothing could be made), for callers that
// want to adjust it.
class PlayEffectLogic {
public:
    // The particle group of that name, added to the parent at the depth and position; null
    // (nothing shown) when there is no such group.
    static cc::ParticleGroup* showParticleEffect(engine::Node* parent, const char* name, engine::Vec2 position,
                                                int depth);
    // An animation player at the position and depth. Without loop it plays once and is
    // removed when it completes.
    static cc::AniPlayer* showAnimatonEffect(engine::Node* parent, const cc::AnimationID& id, engine::Vec2 position,
                                             int depth, bool loop);
    // A free animation player (no parent yet) that plays the animation once and is removed
    // from wherever it was added when it completes; null when it cannot be made.
    static cc::AniPlayer* createAnimationPlayedOnce(const cc::AnimationID& id);
    // Plays the animation once; a non-empty particle name adds that group to the parent at
    // the same depth and position. On completion onComplete runs and the player is removed.
    static cc::AniPlayer* showAnimatonEffectWithParticle(engine::Node* parent, const cc::AnimationID& id,
                                                         engine::Vec2 position, int depth,
                                                         std::function<void()> onComplete,
                                                         const std::string& particleName);
    // The named skeleton plays the animation once at the position and depth; the particle
    // group, when it exists and the skeleton has the bone, becomes a child of the skeleton at
    // the bone's position. On completion onComplete runs and the skeleton is removed; onEnd,
    // when given, runs when the skeleton leaves the scene. Null when the skeleton is missing.
    static cc::Spine* showSpineEffectWithParticle(engine::Node* parent, const std::string& skeleton,
                                                  const std::string& animation, const std::string& bone,
                                                  const std::string& particleName, engine::Vec2 position, int depth,
                                                  std::function<void()> onComplete,
                                                  std::function<void()> onEnd = nullptr);
    // The colour bomb's ray from `from` to `to`: the animation at from, turned towards to
    // and stretched over the distance (its collision box width is one unit of stretch),
    // depth 21, played once and removed.
    static cc::AniPlayer* showFiveLineEffect(engine::Node* parent, const cc::AnimationID& id, engine::Vec2 from,
                                             engine::Vec2 to);
    // The colour index of a line or bomb for effects: id - 60 for 60-65, id - 50 for 50-55,
    // id - 70 for 70-75, -1 for any other id.
    static int checkEffectColor(CandyAndTargetID id);
    // The same for a piece; -1 for none.
    static int checkEffectColor(const BoxSprite* piece);

    // Cell flashes of the given shape around (row, col). Shapes 1-4 flash only cells whose
    // flag is clear and whose piece can move, and hold the flag while they play:
    //   Row: the centre's row, (dc + 2) x 0.2 s; Column: its column, (dr + 2) x 0.2 s;
    //   Square: dr and dc at most `radius`, on the board, (dr + dc + 2) x 0.2 s;
    //   Board: all 81 cells, (dr + dc + 1) x 0.2 s;
    // with dr, dc the row and column distance from the centre. CellList flashes the centre
    // for 1 s and each listed cell on the board for |1 - (dr + dc) x 0.2| s, without the tests
    // and without holding flags. Any other shape shows nothing. Each flash is "img/tx.png"
    // at scale 0.8, depth 5 in the board, at the cell centre, fading out over its time.
    static void showBackgroundEffect(Board* board, int row, int col, LogicType type, int radius,
                                     const std::vector<BackgroundPos>& cells);

    // The image of a cell flash and its scale; flashes sit at this depth in the board.
    static constexpr const char* kFlashImage = "img/tx.png";
    static constexpr float kFlashScale = 0.8f;
    static constexpr int kFlashDepth = 5;
    static constexpr int kFiveLineDepth = 21;
    // The particle effect of a piece turning into a special (shown at depth 13).
    static constexpr const char* kShenchengParticle = "shencheng";
    static constexpr int kShenchengDepth = 13;
};

// Shakes the node for `duration` seconds: every frame (the schedule "updateShake") it
// stands at a random offset from where it was, x 1 to 3 and y 1 to 4, x negated with
// chance 1/2 and only then y with chance 1/2; then it is put back at the position and scale
// it had when the shake began. A shake started while one runs extends it and still puts
// the node back where the first one found it.
void shakeNode(engine::Node* node, float duration);

// The idle sparkle of one plain piece: with n above 9 nothing; otherwise the skeleton
// "valdren_flash<id>" plays its animation "valdren_flash<id>_<1..5>" (chosen at random)
// once, a child of the piece at (50, 50), depth 10000, removed when it completes.
cc::Spine* showColorFlash(engine::Node* piece, CandyAndTargetID id, int n);
// The idle sparkle over a board's pieces: a number from 0 to 19 is drawn for every plain
// piece (1-6), in the order given, and handed to showColorFlash. Other ids are skipped.
struct SparklePiece {
    engine::Node* node = nullptr;
    CandyAndTargetID id = 0;
};
void showColorTypeFlash(const std::vector<SparklePiece>& pieces);
