#pragma once

namespace engine {

// The custom event sent when the renderer was rebuilt and every program and texture made
// for it must be made again. The pixel renderer never loses its state, so only platform
// code (and tests) send it.
constexpr const char* EVENT_RENDERER_RECREATED = "event_renderer_recreated";

// Puts the built-in programs back and dispatches EVENT_RENDERER_RECREATED through the
// director's event dispatcher.
void dispatchRendererRecreated();

} // namespace engine
