#pragma once

#include "game/board/Board.h"
#include "game/data/RDElementData.h"

#include "qenCore/animation/AnimationID.h"

// What a piece's element record holds for its looks beyond the picture, and the layer the
// board's flying and highlight effects are drawn in.
namespace PieceLooks {

// Element record roles: f1 idle animation, f2 death animation, f5 highlight (hints and
// colour-ball paths), f9 the butterfly's flying animation.
inline const cc::AnimationID& idleAnimationOf(const qen::Element& e) { return e.f1; }
inline const cc::AnimationID& deathAnimationOf(const qen::Element& e) { return e.f2; }
inline const cc::AnimationID& highlightAnimationOf(const qen::Element& e) { return e.f5; }
inline const cc::AnimationID& flyingAnimationOf(const qen::Element& e) { return e.f9; }

// The board's effect layer once the board is set up; the board itself before that.
inline engine::Node& effectLayerOf(Board& board)
{
    engine::Node* layer = board.getEffectLayer();
    return layer ? *layer : board;
}

} // namespace PieceLooks
