/*
 * Builds small binary action files, loads them into the process-wide cc::GameActionDataManager and
 * checks what comes out: parsed entries, value pools, cached prototypes and the actions that run
 * on nodes. A typical test fills a File, hands it to load() and then queries the manager that the
 * fixture emptied beforehand. Parsing turns a record's parameters into find indices, and a find
 * index is turned back into a value by the pool getter of the right kind. Running an action takes
 * a node in the fixture's scene and frames from director().runFrames(), with 60 frames for one
 * second.
 */
#include "GameActionFixture.h"

#include "engine/action/DelayTime.h"
#include "engine/action/Move.h"
#include "engine/action/Sequence.h"
#include "qenCore/data/InputStream.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using gameactiontest::File;
using gameactiontest::GameActionFixture;

class GameActionDataManagerTest : public GameActionFixture {};

// The type is an index into the file's type table, so the params have to follow the order of the
// kinds declared there. Leaving out the children makes a leaf.
File::Record record(int16_t type, std::vector<File::Value> params, std::vector<File::Record> children = {})
{
    return File::Record{type, std::move(params), std::move(children)};
}

// Type 0 of this table declares one parameter of every kind.
File allKindsFile()
{
    File file;
    // The kinds 1 to 7 match, in order, the values written below: int32, int16, hundredths, point,
    // point100, vec3, text. Changing the order here means changing both records too.
    file.addType("all", {1, 2, 3, 4, 5, 6, 7});
    return file;
}

TEST_F(GameActionDataManagerTest, ValuesAreScaledByKindAndSharedPerPool)
{
    File file = allKindsFile();
    // Points come in two scales: the stored (250, -100) reads as (250, -100) from point() and as
    // (2.5, -1) from point100(). Hundredths turn 150 into 1.5.
    file.addEntry(File::Entry::of(record(0, {File::int32(5), File::int16(-3), File::hundredths(150), File::point(250, -100),
                                             File::point100(250, -100), File::vec3(1, -2, 3), File::text("a")})));
    // The same values again, and an int 5 next to a float 5.0.
    file.addEntry(File::Entry::of(record(0, {File::int32(-3), File::int16(5), File::hundredths(500), File::point(250, -100),
                                             File::point100(250, -100), File::vec3(1, -2, 3), File::text("a")})));
    load(file);
    ASSERT_EQ(manager.getEntryCount(), 2u);

    const cc::ActionData& first = manager.getEntry(0)->action;
    ASSERT_EQ(first.findIndices.size(), 7u);
    EXPECT_EQ(manager.getIntDataByFindIndex(first.findIndex(0)), 5);
    EXPECT_EQ(manager.getIntDataByFindIndex(first.findIndex(1)), -3);
    EXPECT_FLOAT_EQ(manager.getFloatDataByFindIndex(first.findIndex(2)), 1.5f);
    EXPECT_EQ(manager.getVec2DataByFindIndex(first.findIndex(3)), engine::Vec2(250.f, -100.f));
    EXPECT_EQ(manager.getVec2DataByFindIndex(first.findIndex(4)), engine::Vec2(2.5f, -1.f));
    const engine::Vec3 v = manager.getVec3DataByFindIndex(first.findIndex(5));
    EXPECT_EQ(v.x, 1.f);
    EXPECT_EQ(v.y, -2.f);
    EXPECT_EQ(v.z, 3.f);
    EXPECT_EQ(manager.getStringDataByFindIndex(first.findIndex(6)), "a");

    const cc::ActionData& second = manager.getEntry(1)->action;
    // The two ints trade places between the records, so equal find indices across the positions
    // show that both int kinds share one pool.
    EXPECT_EQ(second.findIndex(0), first.findIndex(1)); // -3 in both int kinds
    EXPECT_EQ(second.findIndex(1), first.findIndex(0)); // 5
    EXPECT_EQ(second.findIndex(3), first.findIndex(3));
    EXPECT_EQ(second.findIndex(5), first.findIndex(5));
    EXPECT_EQ(second.findIndex(6), first.findIndex(6));
    EXPECT_FLOAT_EQ(manager.getFloatDataByFindIndex(second.findIndex(2)), 5.f);
    // Four ints were stored but only 5 and -3 are distinct. The float 5.0 joins 1.5 in the float
    // pool and does not merge with the int 5.
    EXPECT_EQ(manager.getIntPoolSize(), 2u);
    EXPECT_EQ(manager.getFloatPoolSize(), 2u);
    EXPECT_EQ(manager.getVec2PoolSize(), 2u); // (250, -100) and (2.5, -1)
    EXPECT_EQ(manager.getVec3PoolSize(), 1u);
    EXPECT_EQ(manager.getStringPoolSize(), 1u);
}

TEST_F(GameActionDataManagerTest, AbsentFindIndicesReadAsNeutralValues)
{
    // No file is loaded, so no index has a value behind it. -1 is what findIndex() answers past
    // the parameter count, and 0 is what a parameter that was not read holds.
    for (int index : {-1, 0, 7}) {
        EXPECT_EQ(manager.getIntDataByFindIndex(index), 0);
        EXPECT_EQ(manager.getFloatDataByFindIndex(index), 0.f);
        EXPECT_EQ(manager.getVec2DataByFindIndex(index), engine::Vec2());
        EXPECT_EQ(manager.getVec3DataByFindIndex(index).z, 0.f);
        EXPECT_EQ(manager.getStringDataByFindIndex(index), "");
    }
    // The getter hands out a reference, so a miss has to refer to a string that outlives the call.
    // Equal addresses show that two different misses share one object.
    EXPECT_EQ(&manager.getStringDataByFindIndex(3), &manager.getStringDataByFindIndex(9));
}

// A negative type id is the whole record: no parameter count and no child count follow it. The
// second entry is there to show this, since a reader that took more bytes for the first one would
// misread the type 22.
TEST_F(GameActionDataManagerTest, RecordWithNegativeTypeEndsAtItsTypeId)
{
    File file = File::withEditorTypes();
    file.addEntry(File::Entry::of(record(-1, {})));
    file.addEntry(File::Entry::of(record(22, {File::hundredths(50)})));
    load(file);
    ASSERT_EQ(manager.getEntryCount(), 2u);
    EXPECT_EQ(manager.getEntry(0)->action.typeId, -1);
    EXPECT_EQ(manager.getEntry(1)->action.typeId, 22);
    EXPECT_EQ(manager.getGameActionBy(0), nullptr);
    EXPECT_NE(manager.getGameActionBy(1), nullptr);
}

TEST_F(GameActionDataManagerTest, InitialStateIsAppliedBeforeTheAction)
{
    // Offsets are added to the node's position, scales are stored in hundredths, and the color is
    // one ARGB value: 0x80FF0000 gives opacity 0x80 = 128 and red 255, with green and blue 0.
    File file = File::withEditorTypes();
    File::Entry entry = File::Entry::of(record(5, {File::hundredths(100), File::point(60, 0)}));
    entry.hasInitialState = true;
    entry.offsetX = 10;
    entry.offsetY = -20;
    entry.scaleX100 = 150;
    entry.scaleY100 = 50;
    entry.rotationZ = 30;
    entry.argb = 0x80FF0000u;
    file.addEntry(entry);
    file.addEntry(File::Entry::of(record(22, {File::hundredths(100)})));
    load(file);

    engine::Node* node = addNode();
    node->setPosition(engine::Vec2(100.f, 100.f));
    // Entry 1 lacks the state, entry 2 is past the table, and the last call has no node. None of
    // them may move the node, or the (110, 80) expected below would be off.
    EXPECT_FALSE(manager.setInitDataTo(node, 1)); // no initial state
    EXPECT_FALSE(manager.setInitDataTo(node, 2));
    EXPECT_FALSE(manager.setInitDataTo(nullptr, 0));

    // The state is checked before any frame runs, so it must be set within this call: 100 + 10 and
    // 100 - 20.
    manager.runActionByNode(node, 0, -1);
    EXPECT_EQ(node->getPosition(), engine::Vec2(110.f, 80.f));
    EXPECT_EQ(node->getColor().r, 255);
    EXPECT_EQ(node->getColor().g, 0);
    EXPECT_EQ(node->getColor().b, 0);
    EXPECT_EQ(node->getOpacity(), 128);
    EXPECT_FLOAT_EQ(node->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 0.5f);
    EXPECT_FLOAT_EQ(node->getRotation3D().z, 30.f);
    // The move is relative and takes one second, so it starts from the shifted position: 110 + 60
    // = 170.
    director().runFrames(60);
    EXPECT_FLOAT_EQ(node->getPositionX(), 170.f);
}

TEST_F(GameActionDataManagerTest, PrototypeIsBuiltOnceAndEveryCallerGetsItsOwnCopy)
{
    File file = File::withEditorTypes();
    file.addEntry(File::Entry::of(record(5, {File::hundredths(100), File::point(60, 0)})));
    load(file);
    int builds = 0;
    // Stands in for the editor's builder of type 5 and ignores the record, so that it can count
    // its calls. It refers to a local while the manager outlives the test, so nothing may call it
    // after the test body returns.
    cc::GameActionDataManager::Builder moveBy = [&builds](const cc::ActionData&, const std::vector<engine::FiniteTimeAction*>&) {
        ++builds;
        return engine::MoveBy::create(1.f, engine::Vec2(60.f, 0.f));
    };
    // This has to come before the first request for entry 0, because the prototype built then is
    // reused and the builder is not asked again.
    manager.registActionCreaterFunc(5, moveBy);

    // Loading alone builds nothing; the first request does.
    EXPECT_EQ(manager.getCachedPrototype(0), nullptr);
    // Copies are auto-released at the end of the frame: keep them until they run.
    engine::RefPtr<engine::FiniteTimeAction> a = manager.getGameActionBy(0);
    // The GameActionID overload uses the same cache as the int one, so the count stays at 1.
    engine::RefPtr<engine::FiniteTimeAction> b = manager.getGameActionBy(cc::GameActionID(0));
    EXPECT_EQ(builds, 1);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a.get(), b.get());
    EXPECT_NE(a.get(), manager.getCachedPrototype(0));
    EXPECT_NE(b.get(), manager.getCachedPrototype(0));

    // Two copies run on two nodes at once, each its whole way.
    engine::Node* left = addNode();
    engine::Node* right = addNode();
    right->setPosition(engine::Vec2(0.f, 50.f));
    // The left node starts 30 frames ahead. After 60 frames it has gone its full 60 while the
    // right one is halfway at 30, which could not hold if both shared one action's progress.
    left->runAction(a);
    director().runFrames(30);
    right->runAction(b);
    director().runFrames(30);
    EXPECT_FLOAT_EQ(left->getPositionX(), 60.f);
    EXPECT_FLOAT_EQ(right->getPositionX(), 30.f);
    director().runFrames(30);
    EXPECT_FLOAT_EQ(right->getPositionX(), 60.f);
    // Running by id takes the cached prototype as well, so even the third use does not call the
    // builder.
    manager.runActionByNode(left, 0, -1);
    EXPECT_EQ(builds, 1);
}

TEST_F(GameActionDataManagerTest, RunPassesTheCopyThroughTheWrapAndTagsIt)
{
    File file = File::withEditorTypes();
    File::Entry entry = File::Entry::of(record(22, {File::hundredths(50)}));
    entry.hasInitialState = true;
    entry.offsetX = 5;
    file.addEntry(entry);
    load(file);

    engine::Node* node = addNode();
    std::vector<std::string> order;
    // The steps happen in a fixed order inside this one call: apply the initial state, copy the
    // prototype, pass the copy to the wrap, then run what the wrap returns under tag 100. The
    // offset of 5 lets the wrap see that the state is already set.
    manager.runActionByNodeBy(
        node, 0,
        [&](engine::FiniteTimeAction* action) -> engine::FiniteTimeAction* {
            order.push_back(node->getPositionX() == 5.f ? "wrap after initial state" : "wrap before initial state");
            EXPECT_NE(action, manager.getCachedPrototype(0));
            return engine::Sequence::create(action, engine::DelayTime::create(0.5f));
        },
        100);
    EXPECT_EQ(order, std::vector<std::string>{"wrap after initial state"});
    ASSERT_NE(node->getActionByTag(100), nullptr);
    // The action takes 0.5 s (30 frames) and the wait another 30. Frame 45 therefore falls inside
    // the wait, and frame 65 is past the end of both.
    director().runFrames(45);
    EXPECT_NE(node->getActionByTag(100), nullptr); // the appended wait still runs
    director().runFrames(20);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    // A wrap that drops the action runs nothing; a negative tag leaves the action's own.
    manager.runActionByNodeBy(node, 0, [](engine::FiniteTimeAction*) { return nullptr; }, 7);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    manager.runActionByNode(node, 0, -1);
    EXPECT_EQ(node->getNumberOfRunningActionsByTag(engine::Action::INVALID_TAG), 1u);
}

TEST_F(GameActionDataManagerTest, IdsOutOfRangeDoNothing)
{
    File file = File::withEditorTypes();
    File::Entry entry = File::Entry::of(record(22, {File::hundredths(50)}));
    // The offset is a tripwire: had any call below applied the initial state to this node, its x
    // would be 5 and not 0.
    entry.hasInitialState = true;
    entry.offsetX = 5;
    file.addEntry(entry);
    load(file);
    engine::Node* node = addNode();
    // With one entry only id 0 is valid: -1 lies below the table, 1 just past it and 300 far past
    // it.
    for (int id : {-1, 1, 300}) {
        manager.runActionByNode(node, id, 3);
        EXPECT_EQ(manager.getGameActionBy(id), nullptr);
    }
    manager.runActionByNode(nullptr, 0, 3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node->getPositionX(), 0.f);

    // The capture begins after the loop, so the message has to come from the default-constructed
    // id.
    testsupport::LogCapture log;
    EXPECT_EQ(manager.getGameActionBy(cc::GameActionID()), nullptr);
    EXPECT_TRUE(log.contains("InvalidValue Used"));
}

TEST_F(GameActionDataManagerTest, BuildingDropsChildrenOfATypeWithoutBuilder)
{
    File file = File::withEditorTypes();
    // The editor table holds 64 types, ids 0 to 63, so this one becomes id 64, and no builder is
    // registered for it.
    file.addType("unbuilt", {});
    // The child of type 22 could be built, but without a builder for its parent the entry as a
    // whole gives null and no prototype is cached.
    file.addEntry(File::Entry::of(record(64, {}, {record(22, {File::hundredths(50)})})));
    file.addEntry(File::Entry::of(record(0, {}, {record(64, {}), record(22, {File::hundredths(50)})})));
    load(file);
    EXPECT_EQ(manager.getGameActionBy(0), nullptr);
    EXPECT_EQ(manager.getCachedPrototype(0), nullptr);
    // The sequence keeps the child that built.
    auto* sequence = dynamic_cast<engine::Sequence*>(manager.getGameActionBy(1));
    ASSERT_NE(sequence, nullptr);
    EXPECT_FLOAT_EQ(sequence->getDuration(), 0.5f);

    // Builders belong to a manager object, so a second manager cannot build even a record that the
    // first one just built.
    cc::GameActionDataManager empty;
    EXPECT_EQ(empty.createGameActionBy(manager.getEntry(1)->action), nullptr); // no builders
}

TEST_F(GameActionDataManagerTest, ReadActionDataReadsOneRecordWithItsChildren)
{
    // This file has no entries; it is loaded for its type table, which the reader needs to know
    // the kinds of a record's parameters.
    load(File::withEditorTypes());
    testsupport::BigEndianWriter w;
    File::writeRecord(w, record(0, {}, {record(22, {File::hundredths(25)}), record(-1, {})}));
    w.WriteJInt16(99); // not part of the record
    std::vector<unsigned char> bytes = w.bytes();
    cc::InputStream stream(bytes.data(), bytes.size());
    cc::ActionData data;
    EXPECT_TRUE(manager.readActionData(stream, data));
    EXPECT_EQ(data.typeId, 0);
    ASSERT_EQ(data.children.size(), 2u);
    // The record goes to the caller's data, but its values go to this manager's pools, so the find
    // indices mean something only together with this manager.
    EXPECT_FLOAT_EQ(manager.getFloatDataByFindIndex(data.children[0].findIndex(0)), 0.25f);
    EXPECT_EQ(data.children[1].typeId, -1);
    // Reading 99 shows that the stream stands right behind the record, and that the last child, of
    // type -1, took nothing beyond its type id.
    EXPECT_EQ(stream.ReadJInt16(), 99);
}

// Damaged files: what is read completely before the damage stays, nothing crashes.
TEST_F(GameActionDataManagerTest, BadAndShortFiles)
{
    File good = File::withEditorTypes();
    good.addEntry(File::Entry::of(record(22, {File::hundredths(50)})));
    good.addEntry(File::Entry::of(record(0, {}, {record(22, {File::hundredths(50)}), record(50, {})})));
    const std::string whole = good.str();
    // Rebuilds the last entry by hand, three leading bytes and then the record, to learn its size.
    // It must stay identical to the second addEntry() above, or the cut will not fall on the
    // border between the entries.
    const std::size_t lastEntrySize = [&] {
        testsupport::BigEndianWriter w;
        w.WriteInt8(0).WriteJInt16(1);
        File::writeRecord(w, record(0, {}, {record(22, {File::hundredths(50)}), record(50, {})}));
        return w.size();
    }();

    // A depth of n wraps the leaf n times, giving n + 1 levels. So kMaxRecordDepth - 1 just
    // reaches the limit and kMaxRecordDepth exceeds it by one.
    auto nested = [](int depth) {
        File file = File::withEditorTypes();
        File::Record r = record(22, {File::hundredths(50)});
        for (int i = 0; i < depth; ++i) r = record(0, {}, {r});
        file.addEntry(File::Entry::of(r));
        return file.str();
    };
    auto withTypes = [](std::vector<int> kinds, File::Record r) {
        File file;
        file.addType("t", std::move(kinds));
        file.addEntry(File::Entry::of(std::move(r)));
        return file.str();
    };
    testsupport::BigEndianWriter negativeTypes;
    negativeTypes.WriteJInt16(-1);
    testsupport::BigEndianWriter negativeEntries;
    negativeEntries.WriteJInt16(0).WriteJInt16(-5);
    testsupport::BigEndianWriter hugeCounts;
    // Announces 32767 types, of which the first has a name and 32767 kinds with no bytes behind
    // them. That type is incomplete, so the expected count is 0, not 1.
    hugeCounts.WriteJInt16(32767).WriteStringUTF8("x").WriteJInt16(32767);

    // The two counts are what must survive the damage. A null logged means that the log is not
    // examined for that case.
    struct Case {
        const char* name;
        std::string bytes;
        std::size_t types;
        std::size_t entries;
        const char* logged;
    };
    // The type table cut follows from the sizes: 2 + 3 * 9 + 11 = 40, so 41 bytes hold four whole
    // types and one byte of the fifth. In both cuts at the last entry the file still announces two
    // entries, hence the damage report although the first one is kept.
    const Case cases[] = {
        {"empty file", "", 0, 0, "LoadFile :gameaction.bin Failed!"},
        {"whole file", whole, 64, 2, nullptr},
        {"cut inside the last entry", whole.substr(0, whole.size() - 3), 64, 1, "damaged"},
        {"cut before the last entry", whole.substr(0, whole.size() - lastEntrySize), 64, 1, "damaged"},
        // Count (2 bytes), three types without kinds (9 bytes each), one with one kind (11).
        {"cut inside the type table", whole.substr(0, 41), 4, 0, "damaged"},
        {"negative type count", negativeTypes.str(), 0, 0, "damaged"},
        {"negative entry count", negativeEntries.str(), 0, 0, "damaged"},
        {"counts larger than the file", hugeCounts.str(), 0, 0, "damaged"},
        {"nesting within the limit", nested(cc::GameActionDataManager::kMaxRecordDepth - 1), 64, 1, nullptr},
        {"nesting past the limit", nested(cc::GameActionDataManager::kMaxRecordDepth), 64, 0, "damaged"},
        // Type 5 is not in a one-type table: its parameters read no bytes.
        {"type id without kinds", withTypes({1}, record(5, {})), 1, 1, nullptr},
        // Kind 9 reads no bytes and leaves the find index at 0.
        {"unknown kind", withTypes({9, 1}, record(0, {File::Value{9, 0, 0, 0, {}}, File::int32(4)})), 1, 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The manager is shared by all cases, so it is emptied here to make the counts belong to
        // this case alone.
        manager.clear(false);
        testsupport::LogCapture log;
        load(c.bytes);
        EXPECT_EQ(manager.getTypeCount(), c.types);
        EXPECT_EQ(manager.getEntryCount(), c.entries);
        if (c.logged) {
            EXPECT_TRUE(log.contains(c.logged));
        }
        // No case keeps more than two entries, so id 2 is out of range each time. The calls and
        // the two frames assert nothing; they only have to get through.
        for (int id = 0; id < 3; ++id) manager.runActionByNode(addNode(), id, -1);
        director().runFrames(2);
    }

    // The record of a type without kinds keeps its parameter count.
    manager.clear(false);
    load(withTypes({9, 1}, record(0, {File::Value{9, 0, 0, 0, {}}, File::int32(4)})));
    const cc::ActionData& data = manager.getEntry(0)->action;
    // The unknown kind keeps its slot, so the int behind it is still parameter 1. As kind 9 took
    // no bytes, the 4 is read from the right place.
    ASSERT_EQ(data.findIndices.size(), 2u);
    EXPECT_EQ(data.findIndex(0), 0);
    EXPECT_EQ(manager.getIntDataByFindIndex(data.findIndex(1)), 4);

    // A parameter count far past the type's kinds reads no bytes and stores nothing for them.
    testsupport::BigEndianWriter w;
    w.WriteJInt16(1).WriteStringUTF8("t").WriteJInt16(0);
    // One entry: its three leading bytes, type 0, 32767 parameters and no children. Type 0 was
    // declared without kinds, so no parameter bytes are due.
    w.WriteJInt16(1).WriteInt8(0).WriteJInt16(1).WriteJInt16(0).WriteJInt16(32767).WriteJInt16(0);
    manager.clear(false);
    load(w.str());
    ASSERT_EQ(manager.getEntryCount(), 1u);
    const cc::ActionData& wide = manager.getEntry(0)->action;
    // The count is kept as stored without a list of that length. It still decides the answer:
    // index 100 is below it and gives 0, while 40000 is past it and gives -1.
    EXPECT_EQ(wide.parameterCount, 32767u);
    EXPECT_TRUE(wide.findIndices.empty());
    EXPECT_EQ(wide.findIndex(100), 0);
    EXPECT_EQ(wide.findIndex(40000), -1);
}

TEST_F(GameActionDataManagerTest, MissingFileLoadsNothing)
{
    testsupport::LogCapture log;
    // Calls the manager directly, because load() would first create the file.
    manager.initWithFile("nowhere/gameaction.bin");
    EXPECT_TRUE(log.contains("LoadFile :nowhere/gameaction.bin Failed!"));
    EXPECT_EQ(manager.getEntryCount(), 0u);
    EXPECT_EQ(manager.getGameActionBy(0), nullptr);
}

} // namespace
