#pragma once

#include "qenCore/base/IDBaseT.h"

namespace cc {

// The id of an entry of "gameaction.bin" (its index in the file's entry list); -1 = none.
class GameActionID : public IDBaseT<GameActionID, int> {
public:
    using IDBaseT::IDBaseT;
};

} // namespace cc
