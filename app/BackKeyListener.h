#pragma once

class IShellBridge;

namespace engine {
class Node;
}

namespace qen {

// The back key (engine key code 6) of the scenes that handle it. On its release:
// - plain (the game scene): the forms' back-key handler runs and its answer is ignored;
// - quit (the map and tower scenes): when the handler answers false (nothing was left to
//   close), the shell is asked to quit ("onQuit" "()V").
class BackKeyListener {
public:
    enum class Variant { Plain, Quit };

    // Installs a keyboard listener on `scene` (scene-graph priority).
    static void addTo(engine::Node* scene, Variant variant);
    // What the listener does on a released back key.
    static void onBackReleased(Variant variant);

    // The shell the quit variant calls; null restores the Java bridge.
    static void setShellBridge(IShellBridge* bridge);
    static IShellBridge& shellBridge();
};

} // namespace qen
