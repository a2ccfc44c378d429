#include "qenCore/data/EditorDataManager.h"

#include "engine/base/MainThreadQueue.h"
#include "qenCore/scene/SceneCommonDataManager.h"
#include "tests/support/DataFileWriters.h"
#include "tests/support/GameDataFile.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ResourceFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using cc::EditorDataManager;
using testsupport::GameDataFile;
using CallType = EditorDataManager::SystemValueChangeListenerCallType;

// Three tables: "element" (text, int32, point, int16) with links, an empty "empty", and
// "misc" with the other kinds and a field of a kind the format does not know (9), for which
// its record holds no value.
GameDataFile sampleFile()
{
    GameDataFile file;
    file.tables.push_back({"element", {0, 1, 2, 4}, {}});
    file.tables[0].records.push_back({{{15, 2, 1, 0}, {3, 4, 5, 6}}, {"apple", 7, {3, 4}, 7}});
    file.tables[0].records.push_back({{}, {"pear", 70000, {3, 4}, -5}});
    file.tables[0].records.push_back({{}, {"apple"}}); // a record shorter than its table
    file.tables.push_back({"empty", {1}, {}});
    file.tables.push_back({"misc", {3, 5, 6, 0, 9}, {}});
    file.tables[2].records.push_back({{}, {{1, 2}, 7, 8, "pear"}});
    return file;
}

class EditorDataManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        manager.clear();
        engine::MainThreadQueue::getInstance().clear();
        folder.write("gamedata.bin", sampleFile().bytes());
        ASSERT_TRUE(manager.initGameDataWithFile("gamedata.bin"));
    }
    void TearDown() override
    {
        manager.clear();
        manager.setAnimationDataLoader(nullptr);
        engine::MainThreadQueue::getInstance().clear();
    }

    void loadVariables(const testsupport::QuestVarFile& file)
    {
        folder.write("Scene/questvar.bin", file.bytes());
        ASSERT_TRUE(manager.initSystemVariatesAndQuestVarWithFile("Scene/questvar.bin"));
    }

    testsupport::ResourceFolder folder;
    EditorDataManager& manager = EditorDataManager::getInstance();
};

TEST_F(EditorDataManagerTest, EqualValuesShareOneIdInOrderOfFirstAppearance)
{
    // Integers 7 (kind 1 and kind 4, and kinds 5 in "misc"), 70000, -5, 8.
    EXPECT_EQ(manager.getCellId(0, 0, 1), 0);
    EXPECT_EQ(manager.getCellId(0, 0, 3), 0) << "the same integer under kinds 1 and 4";
    EXPECT_EQ(manager.getCellId(0, 1, 1), 1);
    EXPECT_EQ(manager.getCellId(0, 1, 3), 2);
    EXPECT_EQ(manager.getCellId(2, 0, 1), 0);
    EXPECT_EQ(manager.getCellId(2, 0, 2), 3);
    EXPECT_EQ(manager.getIntegerPoolSize(), 4u);
    // Points (3, 4) twice under kind 2, then (1, 2) under kind 3.
    EXPECT_EQ(manager.getCellId(0, 1, 2), 0);
    EXPECT_EQ(manager.getCellId(2, 0, 0), 1);
    EXPECT_EQ(manager.getPointPoolSize(), 2u);
    // Texts "apple", "pear", "apple", "pear".
    EXPECT_EQ(manager.getCellId(0, 2, 0), 0);
    EXPECT_EQ(manager.getCellId(2, 0, 3), 1);
    EXPECT_EQ(manager.getTextPoolSize(), 2u);
}

TEST_F(EditorDataManagerTest, TypedGettersGiveNeutralValuesForOtherKinds)
{
    EXPECT_EQ(manager.getString(0, 0, 0), "apple");
    EXPECT_EQ(manager.getValue<int>(0, 1, 1), 70000);
    EXPECT_EQ(manager.getValue<int>(0, 1, 3), -5);
    EXPECT_EQ(manager.getValue<int>(2, 0, 2), 8);
    EXPECT_EQ(manager.getVector<int>(0, 0, 2), (std::vector<int>{3, 4}));
    EXPECT_EQ(manager.getVector<int>(2, 0, 0), (std::vector<int>{1, 2}));
    EXPECT_EQ(manager.getString("misc", 0, 3), "pear");
    EXPECT_EQ(manager.getString("nothing", 0, 3), "");

    EXPECT_EQ(manager.getValue<int>(0, 0, 0), 0) << "a text cell read as an integer";
    EXPECT_EQ(manager.getString(0, 0, 1), "") << "an integer cell read as a text";
    EXPECT_TRUE(manager.getVector<int>(0, 0, 1).empty());
    EXPECT_EQ(manager.getValue<int>(0, 0, 2), 0) << "a point read as an integer";

    EXPECT_TRUE(manager.getData(0, 0, 1).integer);
    EXPECT_TRUE(manager.getData(0, 0, 2).point);
    EXPECT_TRUE(manager.getData(0, 0, 0).text);
    EXPECT_FALSE(manager.getData(2, 0, 4)) << "no value for the field of kind 9";
    EXPECT_EQ(manager.getGameDataType(2)->elementTypes.at(4), 9);
}

TEST_F(EditorDataManagerTest, OutOfRangeRequests)
{
    struct Case {
        int type, record, field;
    };
    for (const Case c : {Case{-1, 0, 0}, Case{3, 0, 0}, Case{0, -1, 0}, Case{0, 3, 0}, Case{0, 0, -1}, Case{0, 0, 4},
                         Case{0, 2, 1}, Case{1, 0, 0}, Case{2, 0, 4}}) {
        SCOPED_TRACE(testing::Message() << c.type << "," << c.record << "," << c.field);
        EXPECT_FALSE(manager.rangeCheck(c.type, c.record, c.field));
        EXPECT_EQ(manager.getValue<int>(c.type, c.record, c.field), 0);
        EXPECT_EQ(manager.getString(c.type, c.record, c.field), "");
        EXPECT_TRUE(manager.getVector<int>(c.type, c.record, c.field).empty());
        EXPECT_FALSE(manager.getData(c.type, c.record, c.field));
    }
    EXPECT_EQ(manager.getDataCountByType(0), 3);
    EXPECT_EQ(manager.getDataCountByType(3), 0);
    EXPECT_EQ(manager.getDataCountByType(-1), 0);
    EXPECT_EQ(manager.getLinkDataCount(3, 0), -1) << "while the record count of that type is 0";
    EXPECT_EQ(manager.getLinkDataCount(0, 3), -1);
    EXPECT_EQ(manager.getLinkDataCount(1, 0), -1);
    EXPECT_EQ(manager.getElementCountByType(0), 4);
    EXPECT_EQ(manager.getElementCountByType(1), 0) << "a table without records";
    EXPECT_EQ(manager.getElementCountByType(5), 0);
}

TEST_F(EditorDataManagerTest, LinksAndLinkIndexOutOfRange)
{
    EXPECT_EQ(manager.getLinkDataCount(0, 0), 2);
    EXPECT_EQ(manager.getLinkDataCount(0, 1), 0);
    EXPECT_EQ(manager.getLinkDataType(0, 0, 0), 15);
    EXPECT_EQ(manager.getLinkDataIndex(0, 0, 0), 2);
    EXPECT_EQ(manager.getLinkDataValue1(0, 0, 0), 1);
    EXPECT_EQ(manager.getLinkDataValue2(0, 0, 0), 0);
    EXPECT_EQ(manager.getLinkDataType(0, 0, 1), 3);
    EXPECT_EQ(manager.getLinkDataValue2(0, 0, 1), 6);
    // A link index beyond the record's links gives -1, like a bad type or record; it never
    // reads the next record's links.
    for (int i : {-1, 2, 100}) {
        EXPECT_EQ(manager.getLinkDataType(0, 0, i), -1);
        EXPECT_EQ(manager.getLinkDataIndex(0, 0, i), -1);
        EXPECT_EQ(manager.getLinkDataValue1(0, 0, i), -1);
        EXPECT_EQ(manager.getLinkDataValue2(0, 0, i), -1);
    }
    EXPECT_EQ(manager.getLinkDataType(0, 1, 0), -1);
    EXPECT_EQ(manager.getLinkDataIndex(7, 0, 0), -1);
}

TEST_F(EditorDataManagerTest, UnreadableOrMalformedFilesLeaveNoTables)
{
    GameDataFile tooManyValues = sampleFile();
    tooManyValues.tables[1].records.push_back({{}, {1, 2}});
    GameDataFile unknownKind = sampleFile();
    unknownKind.tables[2].records[0].cells.emplace_back(0); // a value of kind 9: no known size
    const std::string full = sampleFile().bytes();
    std::string negativeCount = full;
    negativeCount[2] = '\x80'; // the first table's name length turns negative

    const std::vector<std::pair<std::string, std::string>> files = {
        {"cut at 0", ""},
        {"cut in the descriptions", full.substr(0, 12)},
        {"cut in the records", full.substr(0, full.size() - 1)},
        {"more values than fields", tooManyValues.bytes()},
        {"a value of an unknown kind", unknownKind.bytes()},
        {"negative count", negativeCount},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(manager.initGameDataWithFile("gamedata.bin"));
        folder.write("broken.bin", bytes);
        testsupport::LogCapture log;
        EXPECT_FALSE(manager.initGameDataWithFile("broken.bin"));
        EXPECT_EQ(log.contains("LoadFile :broken.bin Failed!"), bytes.empty());
        EXPECT_EQ(manager.getTableCount(), 0);
        EXPECT_EQ(manager.getDataCountByType(0), 0);
        EXPECT_EQ(manager.getString(0, 0, 0), "");
        EXPECT_EQ(manager.getIntegerPoolSize(), 0u);
    }
    testsupport::LogCapture log;
    EXPECT_FALSE(manager.initGameDataWithFile("missing.bin"));
    EXPECT_TRUE(log.contains("LoadFile :missing.bin Failed!"));
}

TEST_F(EditorDataManagerTest, APoolHoldsAtMost65536Values)
{
    // Four records of 16,384 distinct integers fill the integer pool exactly.
    GameDataFile file;
    file.tables.push_back({"big", std::vector<int16_t>(16384, 1), {}});
    for (int r = 0; r < 4; ++r) {
        GameDataFile::Record record;
        for (int f = 0; f < 16384; ++f) record.cells.emplace_back(r * 16384 + f);
        file.tables[0].records.push_back(std::move(record));
    }
    folder.write("full.bin", file.bytes());
    ASSERT_TRUE(manager.initGameDataWithFile("full.bin"));
    EXPECT_EQ(manager.getIntegerPoolSize(), 65536u);
    EXPECT_EQ(manager.getValue<int>(0, 3, 16383), 65535);
    EXPECT_EQ(manager.getCellId(0, 3, 16383), 65535);

    // One value more would wrap its 16-bit id onto value 0: the file is refused.
    file.tables[0].records.push_back({{}, {-1}});
    folder.write("over.bin", file.bytes());
    EXPECT_FALSE(manager.initGameDataWithFile("over.bin"));
    EXPECT_EQ(manager.getTableCount(), 0);
}

TEST_F(EditorDataManagerTest, SystemVariablesFromQuestVar)
{
    // Index 9 is not below the count: skipped, not written beyond the list.
    loadVariables({4, {{0, 0}, {1, 2}, {9, 3}, {3, 5}}});
    ASSERT_EQ(manager.getSystemVariateCount(), 4);
    EXPECT_EQ(manager.getSystemVariateScope(0), 0);
    EXPECT_EQ(manager.getSystemVariateScope(1), 2);
    EXPECT_EQ(manager.getSystemVariateScope(2), 0);
    EXPECT_EQ(manager.getSystemVariateScope(3), 5);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(manager.getSystemVariateValue(i), 0);
    EXPECT_EQ(manager.getSystemVariateValue(-1), -1);
    EXPECT_EQ(manager.getSystemVariateValue(4), -1);

    manager.setSystemVariateValue(4, 9); // out of range: nothing happens
    manager.changeSystemVariateValue(-1, 9);
    EXPECT_EQ(manager.getSystemVariateValue(4), -1);

    for (int i = 0; i < 4; ++i) manager.setSystemVariateValue(i, 10 + i);
    manager.resetLocalLSystemVariates();
    EXPECT_EQ(manager.getSystemVariateValue(0), 10) << "scope 0 is kept";
    EXPECT_EQ(manager.getSystemVariateValue(1), 0) << "scope 2 is local";
    EXPECT_EQ(manager.getSystemVariateValue(2), 12) << "the skipped pair left scope 0";
    EXPECT_EQ(manager.getSystemVariateValue(3), 0);
    manager.clearAllSystemVariates();
    EXPECT_EQ(manager.getSystemVariateValue(0), 0);
    EXPECT_EQ(manager.getSystemVariateValue(2), 0);

    testsupport::LogCapture log;
    folder.write("Scene/cut.bin", testsupport::QuestVarFile{3, {{0, 1}}}.bytes());
    EXPECT_FALSE(manager.initSystemVariatesAndQuestVarWithFile("Scene/cut.bin"));
    EXPECT_EQ(manager.getSystemVariateCount(), 0);
    EXPECT_FALSE(manager.initSystemVariatesAndQuestVarWithFile("Scene/none.bin"));
    EXPECT_TRUE(log.contains("LoadFile :Scene/none.bin Failed!"));
}

TEST_F(EditorDataManagerTest, ValuesAreCutTo16Bits)
{
    loadVariables({2, {{0, 0}, {1, 0}}});
    struct Case {
        int set, stored;
    };
    for (const Case c : {Case{32767, 32767}, Case{32768, -32768}, Case{70000, 4464}, Case{-40000, 25536}, Case{-1, -1}}) {
        manager.setSystemVariateValue(0, c.set);
        EXPECT_EQ(manager.getSystemVariateValue(0), c.stored) << c.set;
    }
    manager.setSystemVariateValue(1, 32767);
    manager.changeSystemVariateValue(1, 1);
    EXPECT_EQ(manager.getSystemVariateValue(1), -32768);
    manager.changeSystemVariateValue(1, -65536);
    EXPECT_EQ(manager.getSystemVariateValue(1), -32768);
}

TEST_F(EditorDataManagerTest, ListenersByCallType)
{
    loadVariables({3, {{0, 0}, {1, 0}, {2, 0}}});
    std::vector<std::string> heard;
    auto listenerOf = [&](int i) {
        return [&heard, i, this](int oldValue, int newValue) {
            heard.push_back(std::to_string(i) + ":" + std::to_string(oldValue) + ">" + std::to_string(newValue) + " stored "
                            + std::to_string(manager.getSystemVariateValue(i)));
        };
    };
    manager.setSystemValueChangeListener(0, CallType::BeforeStore, listenerOf(0));
    manager.setSystemValueChangeListener(1, CallType::AfterStore, listenerOf(1));
    manager.setSystemValueChangeListener(2, CallType::OnMainThread, listenerOf(2));

    manager.setSystemVariateValue(0, 5);
    manager.setSystemVariateValue(1, 6);
    manager.setSystemVariateValue(2, 70000);
    EXPECT_EQ(heard, (std::vector<std::string>{"0:0>5 stored 0", "1:0>6 stored 6"}));
    EXPECT_EQ(manager.getSystemVariateValue(2), 4464) << "stored at once, heard later";

    manager.setSystemVariateValue(2, 8);
    engine::MainThreadQueue::getInstance().drain();
    EXPECT_EQ(heard, (std::vector<std::string>{"0:0>5 stored 0", "1:0>6 stored 6", "2:0>4464 stored 8", "2:4464>8 stored 8"}));

    heard.clear();
    manager.changeSystemVariateValue(0, 1);
    manager.removeSystemValueChangeListener(1);
    manager.setSystemVariateValue(1, 9);
    engine::MainThreadQueue::getInstance().drain();
    EXPECT_TRUE(heard.empty()) << "changes by delta and removed listeners are not heard";
    EXPECT_EQ(manager.getSystemVariateValue(0), 6);
    EXPECT_EQ(manager.getSystemVariateValue(1), 9);
}

// Hands out stand-in pointers (the caches only store and return them) and counts loads.
class CountingLoader : public cc::AnimationDataLoader {
public:
    struct Counts {
        std::vector<std::string> clipLoads;
        std::vector<std::string> spineLoads;
    };
    explicit CountingLoader(Counts& counts) : _counts(counts) {}

    std::shared_ptr<cc::AnimationData> loadAnimationData(const std::string& fileName, const std::string& path) override
    {
        _counts.clipLoads.push_back(path);
        if (fileName != "hero") return nullptr;
        return std::shared_ptr<cc::AnimationData>(_token, reinterpret_cast<cc::AnimationData*>(_token.get()));
    }
    std::shared_ptr<cc::SpineAnimationData> loadSpineAnimationData(const std::string& fileName) override
    {
        _counts.spineLoads.push_back(fileName);
        if (fileName != "hero") return nullptr;
        return std::shared_ptr<cc::SpineAnimationData>(_token, reinterpret_cast<cc::SpineAnimationData*>(_token.get()));
    }
    float getSpineAnimationDuration(const cc::SpineAnimationData&, int actionIndex) const override
    {
        return actionIndex == 1 ? 2.5f : -1.f;
    }

private:
    Counts& _counts;
    std::shared_ptr<int> _token = std::make_shared<int>(0);
};

TEST_F(EditorDataManagerTest, AnimationCachesLoadEachFileOnce)
{
    testsupport::SceneConfigFile scenes;
    scenes.classes = {{false, 0, 0, 0, "hero"}, {false, 0, 0, 0, "ghost"}};
    folder.write("Scene/scene.config", scenes.bytes());
    ASSERT_TRUE(cc::SceneCommonDataManager::getInstance().initWithFile("Scene/scene.config"));

    EXPECT_EQ(manager.getAnimationDataBy("hero"), nullptr) << "no loader installed yet";
    EXPECT_FLOAT_EQ(manager.getSpineAnimationDurationBy(0, 1), -1.f);

    CountingLoader::Counts counts;
    manager.setAnimationDataLoader(std::make_unique<CountingLoader>(counts));
    const auto first = manager.getAnimationDataBy(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(manager.getAnimationDataBy("hero"), first);
    EXPECT_EQ(manager.getAnimationDataBy(1), nullptr);
    EXPECT_EQ(manager.getAnimationDataBy("ghost"), nullptr);
    EXPECT_EQ(counts.clipLoads, (std::vector<std::string>{"ANIMATION/hero.actor", "ANIMATION/ghost.actor", "ANIMATION/ghost.actor"}))
        << "loaded once; a failure is not cached";

    EXPECT_NE(manager.getSpineAnimationDataBy(0), nullptr);
    EXPECT_FLOAT_EQ(manager.getSpineAnimationDurationBy(0, 1), 2.5f);
    EXPECT_FLOAT_EQ(manager.getSpineAnimationDurationBy(0, 0), -1.f);
    EXPECT_FLOAT_EQ(manager.getSpineAnimationDurationBy(1, 1), -1.f) << "no data for the class";
    EXPECT_EQ(manager.getSpineAnimationDataBy(7), nullptr);
    EXPECT_EQ(counts.spineLoads, (std::vector<std::string>{"hero", "ghost", "__cantFind__"}))
        << "skeletal data has a cache of its own, with the name unchanged";
    cc::SceneCommonDataManager::getInstance().clear();
}

} // namespace
