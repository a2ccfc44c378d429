#pragma once

#include "qenCore/base/SingletonT.h"

#include <functional>

namespace cc {

class GameActionDataManager;

// Registers the builders of the 64 editor action types (0 to 63) with the action data
// manager, and holds the handler that type 43 calls with its custom id.
//
//  0 sequence of all children       1 spawn of all children       2 child forever
//  3 child n times                  4/5 move to/by                6/7 scale to/by
//  8/9 3D rotate to/by              10/11 skew to/by              12/13 jump to/by
//  14/15 Bezier to/by               16/17/18 fade in/out/to       19/20 tint to/by
//  21 blink                         22 wait                       23 orbit camera
//  24/25 cardinal spline to/by      26/27 Catmull-Rom to/by
//  28-42 the child eased: bounce, back, elastic (period 0.3), exponential, sine; each in,
//        out, in-out
//  43 custom handler                44 another entry on the node  45 close a main form
//  46 run a main form               47 remove the node's pop-up   48 the pop-up's out action
//  49 pop up a form                 50/51 hide/show               52 sound effect if visible
//  53 remove the node               54 remove a pop-up by name    55 a pop-up's out action
//  56 music if visible (empty: stop) 57 control touches on/off    58 an entry on a form's control
//  59 z-order                       60 animation player child     61 particle group child
//  62 float shader uniform over time 63 four-component shader uniform
class GameActionCreater : public SingletonT<GameActionCreater> {
public:
    using CustomActionHandler = std::function<void(int)>;

    // Registers the builders for type ids 0 to 63 with the process-wide manager, in order.
    void init();
    // The same with a given manager.
    void registerBuilders(GameActionDataManager& manager);

    // Calls the custom-action handler with the id when one is set.
    void callCustomActionFunction(int id) const;
    // Nothing in the game sets a handler yet; the setter is there for the code that will.
    void setCustomActionHandler(CustomActionHandler handler) { _customHandler = std::move(handler); }

private:
    friend class SingletonT<GameActionCreater>;
    GameActionCreater() = default;

    CustomActionHandler _customHandler;
};

} // namespace cc
