#pragma once

#include "engine/base/Application.h"

#include <memory>

namespace qen {

// The application delegate the desktop program launches. The game's start-up provides it;
// until then the placeholder application does (PlaceholderApplication.cpp).
std::unique_ptr<engine::Application> createApplication();

} // namespace qen
