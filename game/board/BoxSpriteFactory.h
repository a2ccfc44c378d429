#pragma once

#include "game/board/CandyAndTargetID.h"

class BoxSprite;

// A piece sprite of the class that stands for `id` (auto-released), initialised with
// initWithType(id); null for an id without a piece kind or without an element record.
BoxSprite* createBoxSpriteForId(CandyAndTargetID id);
