#pragma once

#include "qenCore/base/SingletonT.h"

#include <functional>

namespace qen {

// The toolbox the game's forms share. So far it holds the back-key handling as far as
// start-up and the scenes need it: with no pop-up form open there is nothing to close.
class CommonTools : public cc::SingletonT<CommonTools> {
public:
    // The back-key handler: true when the key was consumed, false when nothing was left to
    // close (the map and tower scenes then ask the shell to quit). While `backLocked` is set
    // the key is swallowed. Closing pop-up forms by the rules of "popform.json" arrives with
    // the forms.
    bool funcForBack();

    // Forms set it while an animation, purchase or transition must not be interrupted.
    bool backLocked = false;
    // When set and true, the fade state of the map's elements is left unchanged.
    std::function<bool()> fadeGuard;

private:
    friend class cc::SingletonT<CommonTools>;
    CommonTools() = default;
};

} // namespace qen
