#pragma once

#include "qenCore/animation/AnimationID.h"

#include <functional>

namespace cc {

class AniPlayer;

// Creates animation players for code that only holds an AnimationID (the runtime records'
// tutorial icons). The creator in place is AniPlayer::create; tests may install another.
// Whenever the creator gives nothing, createAniPlayer gives null.
using AniPlayerCreator = std::function<AniPlayer*(const AnimationID&)>;

// Installs the creator; an empty one puts back AniPlayer::create.
void setAniPlayerCreator(AniPlayerCreator creator);
// A new player for `id`, or null.
AniPlayer* createAniPlayer(const AnimationID& id);

} // namespace cc
