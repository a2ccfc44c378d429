#pragma once

#include "engine/math/Color.h"
#include "engine/renderer/PixelRenderer.h"
#include "engine/scene/Scene.h"

#include "tests/support/EngineTest.h"
#include "tests/support/TempDir.h"

#include <string>

namespace testsupport {

// Fixture for tests that draw scenes with the pixel renderer: a view of 100 × 100 design
// points on a frame of the same size (unless `useView` changes it), the pixel renderer as
// the director's renderer, a running scene, and fresh resource and writable folders with
// empty texture, sprite-frame and program caches.
class RenderingTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Replaces the view: frame pixels and design points (fitted exactly).
    void useView(float frameWidth, float frameHeight, float designWidth, float designHeight);
    // Steps one frame, so the scene is drawn.
    void drawFrame();
    // The frame pixel (premultiplied) under a design point of the scene.
    engine::Color4B pixelAt(float x, float y) const;
    // Writes a resource file; returns its name as given.
    std::string addResource(const std::string& name, const std::string& bytes) const;

    TempDir resources;
    TempDir writable;
    engine::PixelRenderer renderer{100, 100};
    engine::Scene* scene = nullptr;
};

// Components within `tolerance` of each other.
::testing::AssertionResult colorNear(const engine::Color4B& actual, const engine::Color4B& expected, int tolerance = 2);

} // namespace testsupport
