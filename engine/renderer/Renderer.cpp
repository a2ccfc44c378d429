/*
 * Holds the out-of-line virtual destructor of the abstract Renderer interface.
 */
#include "engine/renderer/Renderer.h"

namespace engine {

Renderer::~Renderer() = default;

} // namespace engine
