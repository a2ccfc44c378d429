#pragma once

#include "engine/base/Director.h"

#include <gtest/gtest.h>

namespace testsupport {

// Fixture for tests that use the director: every test starts and ends with a clean director
// (no scene, schedules, actions, listeners, queued input or pending releases).
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Director::getInstance().reset(); }
    void TearDown() override { engine::Director::getInstance().reset(); }

    engine::Director& director() { return engine::Director::getInstance(); }
};

} // namespace testsupport
