/*
 * Gives action tests a scene to run in and a short way from a file built in memory to the loaded
 * manager: load() writes the bytes into a resource folder and has the manager read them back by
 * name. The manager is a singleton, so it is emptied both before and after a test.
 */
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "qenCore/action/GameActionCreater.h"
#include "qenCore/action/GameActionDataManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GameActionFileWriter.h"
#include "tests/support/ResourceFolder.h"

#include <string>

namespace gameactiontest {

using File = testsupport::GameActionFileWriter;

// A running scene, a fresh resource folder, and the process-wide action manager emptied and
// given the editor builders again.
class GameActionFixture : public testsupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Emptying comes first, so that the builders init() registers are the ones the test finds.
        manager.clear();
        cc::GameActionCreater::getInstance().init();
        scene = engine::Scene::create();
        director().runWithScene(scene);
        director().stepFrame();
    }
    void TearDown() override
    {
        manager.clear();
        // Releases the scene while the engine is still up.
        scene = nullptr;
        EngineTest::TearDown();
    }

    // Writes the file and loads it.
    void load(const File& file) { load(file.str()); }
    // The name is fixed, so a later load replaces the earlier file.
    void load(const std::string& bytes)
    {
        folder.write("gameaction.bin", bytes);
        manager.initWithFile("gameaction.bin");
    }
    engine::Node* addNode()
    {
        engine::Node* node = engine::Node::create();
        scene->addChild(node);
        return node;
    }

    testsupport::ResourceFolder folder;
    cc::GameActionDataManager& manager = cc::GameActionDataManager::getInstance();
    engine::RefPtr<engine::Scene> scene;
};

} // namespace gameactiontest
