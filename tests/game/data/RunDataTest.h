#pragma once

#include "game/data/RunDataManager.h"
#include "qenCore/data/EditorDataManager.h"
#include "tests/support/GameDataFile.h"
#include "tests/support/ResourceFolder.h"

#include <gtest/gtest.h>

namespace testsupport {

// Loads a gamedata.bin built in code into the editor tables; clears the tables and the
// runtime records afterwards.
class RunDataTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        cc::EditorDataManager::getInstance().clear();
        qen::RunDataManager::getInstance().clear();
    }

    void load(const GameDataFile& file)
    {
        folder.write("gamedata.bin", file.bytes());
        ASSERT_TRUE(cc::EditorDataManager::getInstance().initGameDataWithFile("gamedata.bin"));
    }

    // A file of 32 empty tables whose table 15 holds the reward goods: record 0 gives five
    // of item 1, record 1 three of item 7, record 2 two of item 12.
    static GameDataFile withGoods()
    {
        GameDataFile file(32);
        file.tables[15] = {"goods", {1, 1, 1}, {{{}, {0, 1, 5}}, {{}, {0, 7, 3}}, {{}, {0, 12, 2}}}};
        return file;
    }

    ResourceFolder folder;
};

} // namespace testsupport
