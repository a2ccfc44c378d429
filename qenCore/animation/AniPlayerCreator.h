#pragma once

#include "qenCore/animation/AnimationID.h"

#include <functional>

namespace cc {

class AniPlayer;

// Creates animation players for code that only holds an AnimationID (the runtime records'
// tutorial icons). The animation players install the creator (AniPlayer::create); until
// then, and whenever the creator gives nothing, createAniPlayer gives null.
using AniPlayerCreator = std::function<AniPlayer*(const AnimationID&)>;

// Installs the creator; an empty one puts back "creates nothing".
void setAniPlayerCreator(AniPlayerCreator creator);
// A new player for `id`, or null.
AniPlayer* createAniPlayer(const AnimationID& id);

} // namespace cc
