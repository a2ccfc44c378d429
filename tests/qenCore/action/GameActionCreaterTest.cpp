/*
 * Checks what each action record type does to a node or to the services around it. A test builds a
 * file of records, loads it into the manager, starts an entry on a node by its position in the
 * file and steps the director frame by frame. One table covers the types whose effect shows on the
 * node, eases included; the later tests cover callbacks that open forms, play sounds, add children
 * or set shader uniforms. Entries are known only by position, so the order in which records are
 * added matters throughout.
 */
#include "GameActionFixture.h"

#include "engine/action/Tween.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/GLProgramState.h"
#include "qenCore/sound/SoundManager.h"
#include "qenCore/ui/UIManager.h"
#include "tests/support/FakeGameActionServices.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Node;
using engine::Vec2;
using gameactiontest::File;
using gameactiontest::GameActionFixture;

File::Record record(int16_t type, std::vector<File::Value> params, std::vector<File::Record> children = {})
{
    return File::Record{type, std::move(params), std::move(children)};
}
File::Value seconds(float s)
{
    // Durations are stored as whole hundredths, so 0.25 s becomes 25 and anything finer than 0.01
    // s is cut off.
    return File::hundredths(static_cast<int32_t>(s * 100.f));
}
File::Record moveBy(float duration, int x)
{
    // The move is along x only, so a test can read its progress from one coordinate.
    return record(5, {seconds(duration), File::point(x, 0)});
}
// The ten point parameters of a spline: the given points, then (-1, -1).
std::vector<File::Value> splinePoints(std::vector<File::Value> head, std::vector<Vec2> points)
{
    // A -1 in either coordinate makes the builder drop the point: of (0, 0), (100, 0), (-1, 5) and
    // (100, 100) three remain. Test points that should count must therefore avoid -1, and points
    // after the tenth are not written.
    for (std::size_t i = 0; i < 10; ++i) {
        const Vec2 p = i < points.size() ? points[i] : Vec2(-1.f, -1.f);
        head.push_back(File::point(static_cast<int32_t>(p.x), static_cast<int32_t>(p.y)));
    }
    return head;
}

class GameActionCreaterTest : public GameActionFixture {
protected:
    void SetUp() override
    {
        // The base fixture goes first because the UI system is set up on the scene it provides.
        GameActionFixture::SetUp();
        engine::AudioEngine::setCurrent(&audio);
        cc::UIManager::getInstance().initUISystem(scene);
    }
    void TearDown() override
    {
        // Undone before the base fixture, while the scene is still there. The UI manager and the
        // action creator are singletons that outlive the test, so forms or a handler left in them
        // would reach the next one.
        cc::UIManager::getInstance().clear();
        cc::GameActionCreater::getInstance().setCustomActionHandler(nullptr);
        // The engine is a member of this fixture and is destroyed with it, so the global pointer
        // must not keep pointing at it.
        engine::AudioEngine::setCurrent(nullptr);
        GameActionFixture::TearDown();
    }

    engine::RecordingAudioEngine audio;
    testsupport::FakeGameActionServices services;
};

// One row per builder type: the entry's action, the frames run after it starts, and what the
// node (or the services it reached) shows then. Entry 0 of the file is a helper that other
// entries run (a move by 7 over 0.5 s); row i is entry i + 1.
struct Row {
    // Only the pointer is kept, so the text has to live until the row has run.
    const char* name;
    // Parameters are raw file numbers that the builder narrows. A fade to 0x180 keeps the low 8
    // bits and ends at 128. A tint by 65436 is read as a signed 16-bit -100, so red goes from 255
    // to 155.
    File::Record action;
    // A frame lasts 1/60 s. In the first row 20 frames are a third of a second, two thirds of the
    // 0.5 s move, so x is 10 * 2/3. Two jumps in 1 s take 30 frames each, so frame 15 is the top
    // of the first, at a quarter of the way.
    int frames;
    // Runs before the action starts. Relative actions get a start that is not neutral, so that
    // ending at the wrong base shows: scale 1.5 by 2 must give 3, and x 5 moved by -20 must give
    // -15.
    std::function<void(Node*)> setUp;
    // Runs after the last frame. Halfway values show the path and not just its end: the bezier by
    // 1 s reaches y = 3/8 * 100 + 3/8 * 100 = 75 at frame 30.
    std::function<void(Node*)> check;
};

TEST_F(GameActionCreaterTest, EachTypeAfterSomeFrames)
{
    auto none = [](Node*) {};
    // The expected value is captured by copy because the returned check runs long after this call
    // has ended.
    auto x = [](float expected) { return [expected](Node* n) { EXPECT_NEAR(n->getPositionX(), expected, 1e-3f); }; };
    // Counts the actions still on the node. Zero after one frame also shows that a record with
    // nothing to run, such as a repeat without a child or a spline with all points dropped, leaves
    // no action behind.
    auto running = [](std::size_t count) {
        return [count](Node* n) { EXPECT_EQ(n->getNumberOfRunningActions(), count); };
    };
    // Rows may be added or moved freely, since each runs on its own node and its entry id follows
    // from its index. Repeats end on whole rounds: three of 0.25 s are over by frame 45 of 60, and
    // 90 frames of the endless 0.5 s move are three rounds, x = 30.
    std::vector<Row> rows = {
        {"0 sequence", record(0, {}, {moveBy(0.5f, 10), record(50, {})}), 20, none,
         [](Node* n) { EXPECT_TRUE(n->isVisible()); EXPECT_NEAR(n->getPositionX(), 20.f / 3.f, 1e-3f); }},
        {"0 sequence ends", record(0, {}, {moveBy(0.5f, 10), record(50, {})}), 31, none,
         [](Node* n) { EXPECT_FALSE(n->isVisible()); EXPECT_FLOAT_EQ(n->getPositionX(), 10.f); }},
        {"1 spawn", record(1, {}, {moveBy(1.f, 60), record(17, {seconds(1.f)})}), 30, none,
         [](Node* n) { EXPECT_NEAR(n->getPositionX(), 30.f, 1e-3f); EXPECT_NEAR(n->getOpacity(), 127, 1); }},
        {"2 forever", record(2, {}, {moveBy(0.5f, 10)}), 90, none,
         [](Node* n) { EXPECT_NEAR(n->getPositionX(), 30.f, 1e-3f); EXPECT_EQ(n->getNumberOfRunningActions(), 1u); }},
        {"2 without child", record(2, {}), 1, none, running(0)},
        {"3 repeat", record(3, {File::int32(3)}, {moveBy(0.25f, 10)}), 60, none,
         [](Node* n) { EXPECT_NEAR(n->getPositionX(), 30.f, 1e-3f); EXPECT_EQ(n->getNumberOfRunningActions(), 0u); }},
        {"3 without child", record(3, {File::int32(3)}), 1, none, running(0)},
        {"4 move to", record(4, {seconds(1.f), File::point(100, 0)}), 30, none, x(50.f)},
        {"5 move by", moveBy(1.f, 40), 60, [](Node* n) { n->setPositionX(5.f); }, x(45.f)},
        {"6 scale to", record(6, {seconds(1.f), File::hundredths(200), File::hundredths(300)}), 60, none,
         [](Node* n) { EXPECT_FLOAT_EQ(n->getScaleX(), 2.f); EXPECT_FLOAT_EQ(n->getScaleY(), 3.f); }},
        {"7 scale by", record(7, {seconds(1.f), File::hundredths(200), File::hundredths(200)}), 60,
         [](Node* n) { n->setScale(1.5f); }, [](Node* n) { EXPECT_FLOAT_EQ(n->getScaleY(), 3.f); }},
        {"8 rotate to", record(8, {seconds(1.f), File::vec3(0, 0, 90)}), 30, none,
         [](Node* n) { EXPECT_NEAR(n->getRotation3D().z, 45.f, 1e-3f); }},
        {"9 rotate by", record(9, {seconds(1.f), File::vec3(20, 0, 45)}), 60, [](Node* n) { n->setRotation3D({0.f, 0.f, 10.f}); },
         [](Node* n) { EXPECT_NEAR(n->getRotation3D().x, 20.f, 1e-3f); EXPECT_NEAR(n->getRotation3D().z, 55.f, 1e-3f); }},
        {"10 skew to", record(10, {seconds(1.f), File::hundredths(3000), File::hundredths(0)}), 30, none,
         [](Node* n) { EXPECT_NEAR(n->getSkewX(), 15.f, 1e-3f); }},
        {"11 skew by", record(11, {seconds(1.f), File::hundredths(0), File::hundredths(-2000)}), 60, none,
         [](Node* n) { EXPECT_NEAR(n->getSkewY(), -20.f, 1e-3f); }},
        {"12 jump to", record(12, {seconds(1.f), File::point(100, 0), File::hundredths(5000), File::int32(2)}), 60, none,
         [](Node* n) { EXPECT_NEAR(n->getPositionX(), 100.f, 1e-3f); EXPECT_NEAR(n->getPositionY(), 0.f, 1e-3f); }},
        {"13 jump by, top of the first jump", record(13, {seconds(1.f), File::point(100, 0), File::hundredths(5000), File::int32(2)}),
         15, none, [](Node* n) { EXPECT_NEAR(n->getPositionY(), 50.f, 1e-2f); EXPECT_NEAR(n->getPositionX(), 25.f, 1e-3f); }},
        {"14 bezier to", record(14, {seconds(1.f), File::point(0, 100), File::point(100, 100), File::point(100, 0)}), 60,
         [](Node* n) { n->setPosition(Vec2(50.f, 50.f)); },
         [](Node* n) { EXPECT_NEAR(n->getPositionX(), 100.f, 1e-3f); EXPECT_NEAR(n->getPositionY(), 0.f, 1e-3f); }},
        {"15 bezier by, halfway", record(15, {seconds(1.f), File::point(0, 100), File::point(100, 100), File::point(100, 0)}), 30,
         none, [](Node* n) { EXPECT_NEAR(n->getPositionX(), 50.f, 1e-3f); EXPECT_NEAR(n->getPositionY(), 75.f, 1e-3f); }},
        {"16 fade in", record(16, {seconds(1.f)}), 60, [](Node* n) { n->setOpacity(0); },
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
        {"17 fade out", record(17, {seconds(1.f)}), 60, none, [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        {"18 fade to, low 8 bits", record(18, {seconds(1.f), File::int32(0x180)}), 60, none,
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 128); }},
        {"19 tint to, low 8 bits", record(19, {seconds(1.f), File::int32(0x110), File::int32(0), File::int32(255)}), 60, none,
         [](Node* n) { EXPECT_EQ(n->getColor().r, 16); EXPECT_EQ(n->getColor().g, 0); EXPECT_EQ(n->getColor().b, 255); }},
        {"20 tint by, signed 16 bits", record(20, {seconds(1.f), File::int32(65436), File::int32(0), File::int32(-55)}), 60, none,
         [](Node* n) { EXPECT_EQ(n->getColor().r, 155); EXPECT_EQ(n->getColor().g, 255); EXPECT_EQ(n->getColor().b, 200); }},
        {"21 blink, first half of a blink", record(21, {seconds(1.f), File::int32(2)}), 10, none,
         [](Node* n) { EXPECT_FALSE(n->isVisible()); }},
        {"21 blink ends as it started", record(21, {seconds(1.f), File::int32(2)}), 60, none,
         [](Node* n) { EXPECT_TRUE(n->isVisible()); }},
        {"22 wait", record(22, {seconds(0.5f)}), 29, none, running(1)},
        {"22 wait ends", record(22, {seconds(0.5f)}), 30, none, running(0)},
        {"23 orbit camera", record(23, {seconds(1.f), File::hundredths(100), File::hundredths(0), File::hundredths(0),
                                        File::hundredths(9000), File::hundredths(0), File::hundredths(0)}),
         60, none, [](Node* n) { EXPECT_NEAR(n->getRotation3D().y, 90.f, 1e-3f); }},
        {"24 cardinal spline to", record(24, splinePoints({seconds(1.f), File::hundredths(0)}, {{0, 0}, {100, 0}, {-1, 5}, {100, 100}})), 60,
         none, [](Node* n) { EXPECT_NEAR(n->getPositionX(), 100.f, 1e-3f); EXPECT_NEAR(n->getPositionY(), 100.f, 1e-3f); }},
        {"24 all points dropped", record(24, splinePoints({seconds(1.f), File::hundredths(0)}, {{-1, 0}, {3, -1}})), 1, none, running(0)},
        {"25 cardinal spline by", record(25, splinePoints({seconds(1.f), File::hundredths(50)}, {{0, 0}, {0, 40}})), 60,
         [](Node* n) { n->setPosition(Vec2(10.f, 10.f)); }, [](Node* n) { EXPECT_NEAR(n->getPositionY(), 50.f, 1e-3f); }},
        {"26 catmull-rom to one point", record(26, splinePoints({seconds(1.f)}, {{30, 40}})), 60, none,
         [](Node* n) { EXPECT_NEAR(n->getPositionX(), 30.f, 1e-3f); EXPECT_NEAR(n->getPositionY(), 40.f, 1e-3f); }},
        {"26 all points dropped", record(26, splinePoints({seconds(1.f)}, {})), 1, none, running(0)},
        {"27 catmull-rom by", record(27, splinePoints({seconds(1.f)}, {{0, 0}, {-20, 0}})), 60,
         [](Node* n) { n->setPositionX(5.f); }, x(-15.f)},
        {"28 without child", record(28, {}), 1, none, running(0)},
        // The entry started by the callback takes its first step in the next frame.
        {"44 runs another entry", record(44, {File::int32(0)}), 31, none, x(7.f)},
        {"50 hide", record(50, {}), 1, none, [](Node* n) { EXPECT_FALSE(n->isVisible()); }},
        {"51 show", record(51, {}), 1, [](Node* n) { n->setVisible(false); }, [](Node* n) { EXPECT_TRUE(n->isVisible()); }},
        {"53 remove", record(53, {}), 1, none, [](Node* n) { EXPECT_EQ(n->getParent(), nullptr); }},
        {"59 z-order", record(59, {File::int32(-4)}), 1, none, [](Node* n) { EXPECT_EQ(n->getLocalZOrder(), -4); }},
    };

    // The eases: a move by 100 over 1 s, halfway, at the ease curve's value.
    const engine::EaseFamily families[] = {engine::EaseFamily::Bounce, engine::EaseFamily::Back,
                                           engine::EaseFamily::Elastic, engine::EaseFamily::Exponential,
                                           engine::EaseFamily::Sine};
    // The order of both arrays is part of the check, because the type number is computed from the
    // indexes.
    const engine::EaseMode modes[] = {engine::EaseMode::In, engine::EaseMode::Out, engine::EaseMode::InOut};
    // The rows keep pointers into these strings. Static storage outlasts the rows, and clearing
    // removes the names of an earlier run in the same process.
    static std::vector<std::string> easeNames;
    easeNames.clear();
    // Without room for all 5 * 3 names a push_back could move the strings and leave earlier rows
    // with dangling names. Raise it together with the families or modes.
    easeNames.reserve(15);
    for (int f = 0; f < 5; ++f) {
        for (int m = 0; m < 3; ++m) {
            const engine::EaseFamily family = families[f];
            // Elastic is compared at 0.3 and the other families at their default parameter, so the
            // match also shows which parameter the builder passes on.
            const float parameter = family == engine::EaseFamily::Elastic ? 0.3f : engine::defaultEaseParameter(family);
            const float expected = 100.f * engine::easeValue(family, modes[m], 0.5f, parameter);
            // Types 28 to 42 go by family, then by mode: Back (1) with Out (1) is 28 + 3 + 1 = 32.
            const int type = 28 + f * 3 + m;
            easeNames.push_back("ease " + std::to_string(type));
            rows.push_back({easeNames.back().c_str(), record(static_cast<int16_t>(type), {}, {moveBy(1.f, 100)}), 30, none,
                            x(expected)});
        }
    }

    File file = File::withEditorTypes();
    // Has to come before the rows: the type 44 row names entry 0, and the loop below counts on ids
    // shifted by one.
    file.addEntry(File::Entry::of(moveBy(0.5f, 7)));
    for (const Row& row : rows) file.addEntry(File::Entry::of(row.action));
    load(file);
    // A lost entry would pair the rows after it with the wrong actions, so the test stops here.
    ASSERT_EQ(manager.getEntryCount(), rows.size() + 1);

    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        // The reference keeps the node alive for the check even after the type 53 row has taken it
        // from its parent.
        engine::RefPtr<Node> node = addNode();
        rows[i].setUp(node);
        manager.runActionByNode(node, static_cast<int>(i + 1), -1);
        director().runFrames(static_cast<unsigned int>(rows[i].frames));
        rows[i].check(node);
        node->removeFromParent();
    }
}

class GameActionCallbacks : public GameActionCreaterTest {
protected:
    // Loads the records as entries 0, 1, ... and runs entry `id` on `node` for one frame.
    void loadEntries(const std::vector<File::Record>& records)
    {
        File file = File::withEditorTypes();
        for (const File::Record& r : records) file.addEntry(File::Entry::of(r));
        load(file);
    }
    void run(Node* node, int id)
    {
        manager.runActionByNode(node, id, -1);
        // The callback of an entry runs in this frame, not inside runActionByNode, so effects may
        // be checked only after the step.
        director().stepFrame();
    }
};

TEST_F(GameActionCallbacks, EachOfTheSixtyFourTypesHasABuilder)
{
    // This covers types that have no table row of their own; 64 and -1 are the first numbers
    // outside the range.
    for (int type = 0; type < 64; ++type) EXPECT_TRUE(manager.hasActionCreaterFunc(type)) << type;
    EXPECT_FALSE(manager.hasActionCreaterFunc(64));
    EXPECT_FALSE(manager.hasActionCreaterFunc(-1));
}

TEST_F(GameActionCallbacks, CustomHandlerGetsTheId)
{
    loadEntries({record(43, {File::int32(7)})});
    std::vector<int> ids;
    run(addNode(), 0); // no handler: nothing happens
    // The handler refers to a local vector, so it must not stay installed past this test; TearDown
    // clears it.
    cc::GameActionCreater::getInstance().setCustomActionHandler([&ids](int id) { ids.push_back(id); });
    run(addNode(), 0);
    EXPECT_EQ(ids, std::vector<int>{7});
}

TEST_F(GameActionCallbacks, MainForms)
{
    cc::UIManager& forms = cc::UIManager::getInstance();
    // Entry 0 opens the form and entry 1 closes it.
    loadEntries({record(46, {File::text("Shop")}), record(45, {File::text("Shop")})});
    run(addNode(), 0);
    Node* shop = forms.getCurrentForm(0);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getName(), "Shop");
    // Closing the form may drop its last other reference, so this one keeps it readable for the
    // parent check.
    engine::RefPtr<Node> keep = shop;
    run(addNode(), 1);
    EXPECT_EQ(forms.getFormByName("Shop", cc::UIManager::kAllLayers), nullptr);
    EXPECT_EQ(keep->getParent(), nullptr);
}

TEST_F(GameActionCallbacks, PopUpsAndControls)
{
    loadEntries({
        record(47, {}),                                  // 0
        record(48, {}),                                  // 1
        record(49, {File::text("Bag")}),                 // 2
        record(54, {File::text("Bag")}),                 // 3
        record(55, {File::text("Bag")}),                 // 4
        record(55, {File::text("Closed")}),              // 5
        record(57, {File::int32(1)}),                    // 6
        record(57, {File::int32(0)}),                    // 7
        record(57, {File::int32(2)}),                    // 8
    });
    Node* plain = addNode();
    Node* control = addNode();
    control->setName("Bag");
    services.makeControl(control);
    services.openPopUp("Bag");
    // Opened last, so "Top" is the pop-up that a node which is no control acts on in entry 1.
    services.openPopUp("Top");

    // Twelve runs leave nine calls. On a control, entries 0 and 1 use its own name; on a plain
    // node they use no name or the top pop-up. The silent three are the pop-up "Closed", which is
    // not open, the touch value 2, which is neither on nor off, and the touch switch on a plain
    // node.
    run(control, 0);
    run(plain, 0);
    run(control, 1);
    run(plain, 1);
    run(plain, 2);
    run(plain, 3);
    run(plain, 4);
    run(plain, 5);
    run(control, 6);
    run(control, 7);
    run(control, 8);
    run(plain, 6);
    EXPECT_EQ(services.calls, (std::vector<std::string>{"removePopUp Bag", "removePopUp", "outAction Bag", "outAction Top",
                                                        "popUp Bag", "removePopUp Bag", "outAction Bag", "touch Bag on",
                                                        "touch Bag off"}));
}

TEST_F(GameActionCallbacks, EntryOnAFormsControl)
{
    // The parameters of type 58 are a value that must be 1, the form, the control on it and the
    // entry to run there.
    loadEntries({moveBy(0.5f, 7), record(58, {File::int32(1), File::text("Bag"), File::text("ok"), File::int32(0)}),
                 record(58, {File::int32(2), File::text("Bag"), File::text("ok"), File::int32(0)}),
                 record(58, {File::int32(1), File::text("Bag"), File::text("none"), File::int32(0)})});
    Node* form = services.openPopUp("Bag");
    Node* ok = Node::create();
    ok->setName("ok");
    form->addChild(ok);
    run(addNode(), 2); // value 2: nothing
    run(addNode(), 3); // no such control
    // Both refused records run before the valid one, so a single zero covers them.
    EXPECT_EQ(ok->getNumberOfRunningActions(), 0u);
    run(addNode(), 1);
    // The 0.5 s move has barely begun after one frame, so it still counts as running.
    EXPECT_EQ(ok->getNumberOfRunningActions(), 1u);
}

TEST_F(GameActionCallbacks, SoundsAndMusicOnlyFromVisibleNodes)
{
    loadEntries({record(52, {File::text("sounds/tap.mp3")}), record(56, {File::text("sounds/theme.mp3")}),
                 record(56, {File::text("")})});
    Node* hidden = addNode();
    hidden->setVisible(false);
    Node* shown = addNode();
    // Visibility counts when the callback runs, not when the action is built.
    manager.runActionByNode(shown, 0, -1);
    shown->setVisible(false);
    director().stepFrame();
    run(hidden, 0);
    run(hidden, 1);
    EXPECT_TRUE(audio.playedPaths().empty());
    shown->setVisible(true);
    run(shown, 0);
    run(shown, 1);
    EXPECT_EQ(audio.playedPaths(), (std::vector<std::string>{"sounds/tap.mp3", "sounds/theme.mp3"}));
    EXPECT_EQ(cc::SoundManager::getInstance().getCurrentMusicPath(), "sounds/theme.mp3");
    run(shown, 2);
    // An empty music path stops the current music. The count covers the whole test, hence at least
    // one.
    EXPECT_GE(audio.countOf(engine::RecordingAudioEngine::CallKind::Stop), 1u);
    // The sound manager outlives the test, so its music must not carry over into the next one.
    cc::SoundManager::getInstance().setAllSoundStop();
}

TEST_F(GameActionCallbacks, AnimationPlayersAndParticleGroups)
{
    loadEntries({record(60, {File::text("hero"), File::int32(3)}), record(60, {File::text("missing"), File::int32(3)}),
                 record(61, {File::text("spark")}), record(61, {File::text("missing")})});
    Node* node = addNode();
    // Unknown names come first, while the node has no children, so an empty list shows that
    // neither record added one.
    run(node, 1);
    run(node, 3);
    EXPECT_TRUE(node->getChildren().empty());

    run(node, 0);
    Node* player = node->getChildByName("player hero 3");
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(services.playOver.size(), 1u);
    // Calls the stored end-of-play callback by hand, as if the animation had finished. The player
    // is still in use during that call, which is why it may leave its parent only later.
    services.playOver[0].second(player);
    EXPECT_EQ(player->getParent(), node); // the removal waits for the main thread's next pass
    director().stepFrame();
    EXPECT_EQ(node->getChildByName("player hero 3"), nullptr);

    // A child's position is relative to its parent. With the node away from the origin, a group
    // that copied the node's position would be shifted twice, so zero is expected.
    node->setPosition(Vec2(30.f, 30.f));
    run(node, 2);
    Node* group = node->getChildByName("particle spark");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->getPosition(), Vec2::zero());
}

TEST_F(GameActionCallbacks, ShaderUniforms)
{
    // Type 62 takes a duration, a start value, an end value and the uniform's name. From 0 to 1
    // over 2 s it stands at 0.5 after 60 frames and at 1 after 120.
    loadEntries({record(62, {seconds(2.f), File::hundredths(0), File::hundredths(100), File::text("_Threshold")}),
                 record(63, {File::text("_Color"), File::text("0.5|1|2|3")}),
                 record(63, {File::text("_Color"), File::text("1|2|3")})});
    engine::GLProgram* program = engine::GLProgramCache::getInstance()->getGLProgram(engine::GLProgram::POSITION_TEXTURE_COLOR);
    Node* node = addNode();
    // The uniforms are read back from this state, so the node needs one before any of the entries
    // run.
    node->setGLProgramState(engine::GLProgramState::create(program));
    manager.runActionByNode(node, 0, -1);
    director().runFrames(60);
    EXPECT_NEAR(node->getGLProgramState()->getUniform("_Threshold")->floatValue, 0.5f, 1e-4f);
    director().runFrames(60);
    EXPECT_FLOAT_EQ(node->getGLProgramState()->getUniform("_Threshold")->floatValue, 1.f);

    run(node, 1);
    const engine::Vec4 set = node->getGLProgramState()->getUniform("_Color")->vector;
    EXPECT_FLOAT_EQ(set.x, 0.5f);
    EXPECT_FLOAT_EQ(set.w, 3.f);
    // Three parts do not fill a vector. The entry before left other values there, so the zeros
    // show that bad text overwrites the uniform and does not leave it alone.
    run(node, 2);
    const engine::Vec4 zero = node->getGLProgramState()->getUniform("_Color")->vector;
    EXPECT_EQ(zero.x, 0.f);
    EXPECT_EQ(zero.y, 0.f);
    EXPECT_EQ(zero.z, 0.f);
    EXPECT_EQ(zero.w, 0.f);
}

} // namespace
