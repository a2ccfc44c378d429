/*
 * Exercises cc::UIManager, which keeps named forms on layers under a scene and runs refresh
 * functions registered by name and owner node. Each test starts from a running scene handed to
 * initUISystem(), without which no form is created. Forms are cached by name and layer, while
 * refresh calls run either at once or later through the MainThreadQueue. The manager is a
 * singleton, so whatever a test registers must be removed again afterwards.
 */
#include "qenCore/ui/UIManager.h"

#include "engine/2d/NodeGrid.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class UIManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        scene = engine::Scene::create();
        director().runWithScene(scene);
        // A frame is stepped between starting the scene and building the UI layers in it.
        director().stepFrame();
        forms.initUISystem(scene);
    }

    void TearDown() override
    {
        forms.clear();
        // clear() keeps the named refresh functions, and those registered by the tests refer to
        // locals that are gone by now. A test that registers under a further name has to add it to
        // this list.
        for (const char* name : {"A", "B", "Z"}) {
            forms.removeUIRefreshByNameFunction(std::string(name));
        }
        EngineTest::TearDown();
    }

    cc::UIManager& forms = cc::UIManager::getInstance();
    engine::Scene* scene = nullptr;
};

TEST_F(UIManagerTest, LayersHangUnderTheScene)
{
    engine::Node* root = forms.getRootNode();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getParent(), scene);
    // The root's 100 orders it among the scene's children; the layers' 100 to 103 order them only
    // among themselves, so forms are lowest and the top layer is highest.
    EXPECT_EQ(root->getLocalZOrder(), 100);
    EXPECT_EQ(forms.getFormLayer()->getLocalZOrder(), 100);
    EXPECT_EQ(forms.getSpareLayer()->getLocalZOrder(), 101);
    EXPECT_EQ(forms.getPopUpLayer()->getLocalZOrder(), 102);
    EXPECT_EQ(forms.getTopLayer()->getLocalZOrder(), 103);
    // A braced list needs a single element type. The form layer's pointer is of another type than
    // the rest, hence the cast.
    for (engine::Node* layer : {static_cast<engine::Node*>(forms.getFormLayer()), forms.getSpareLayer(),
                                forms.getPopUpLayer(), forms.getTopLayer()}) {
        EXPECT_EQ(layer->getParent(), root);
    }

    forms.clear();
    EXPECT_EQ(forms.getRootNode(), nullptr);
    EXPECT_EQ(forms.getFormLayer(), nullptr);
    forms.runWithFormByName("A", 0);
    EXPECT_EQ(forms.getFormByName("A", 0), nullptr) << "no form before initUISystem";
}

TEST_F(UIManagerTest, MainFormsAreCachedPerLayer)
{
    forms.runWithFormByName("A", 0);
    engine::Node* a = forms.getFormByName("A", 0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getName(), "A");
    EXPECT_EQ(a->getParent(), forms.getFormLayer());
    EXPECT_EQ(forms.getCurrentForm(0), a);

    forms.runWithFormByName("A", 0);
    EXPECT_EQ(forms.getFormByName("A", 0), a) << "shown again, nothing created";
    EXPECT_EQ(forms.getFormLayer()->getChildrenCount(), 1u);

    forms.runWithFormByName("B", 0);
    engine::Node* b = forms.getFormByName("B", 0);
    EXPECT_EQ(forms.getCurrentForm(0), b);
    // A was created before B, so this shows that the current form follows the latest request and
    // not the order of creation. B stays a child of the layer, which keeps the count at 2.
    forms.runWithFormByName("A", 0);
    EXPECT_EQ(forms.getCurrentForm(0), a) << "the cached A is reused";
    EXPECT_EQ(forms.getFormLayer()->getChildrenCount(), 2u);

    forms.runWithFormByName("Z", 2);
    // The lookup is per layer: Z was run on 2, so asking for 0 finds nothing, while kAllLayers
    // finds it wherever it is.
    EXPECT_EQ(forms.getFormByName("Z", 0), nullptr);
    EXPECT_EQ(forms.getFormByName("Z", cc::UIManager::kAllLayers)->getLocalZOrder(), 2);
    EXPECT_EQ(forms.getFormByName("missing", cc::UIManager::kAllLayers), nullptr);

    // Only the cache entry goes. The form layer still holds the node, so `a` can be used in the
    // check below.
    forms.removeExistFormFromMapByName("A", cc::UIManager::kAllLayers);
    EXPECT_EQ(forms.getFormByName("A", 0), nullptr);
    EXPECT_EQ(a->getParent(), forms.getFormLayer()) << "the node itself stays";

    EXPECT_FALSE(forms.isPopUpFormExit());
    EXPECT_EQ(forms.getPopUpForm("loading"), nullptr);
    EXPECT_EQ(forms.getTopPopUpForm(), nullptr);
}

TEST_F(UIManagerTest, NamedRefreshFunctions)
{
    std::vector<std::string> calls;
    engine::Node* first = scene;
    engine::Node* second = forms.getRootNode();
    // The key is the pair of name and node. `second` registers before `first` so that the expected
    // order can only come from registration, and the third call repeats an existing pair and is
    // ignored.
    forms.registerUIRefreshFunctionWithName("A", second, [&] { calls.push_back("A second"); });
    forms.registerUIRefreshFunctionWithName("A", first, [&] { calls.push_back("A first"); });
    forms.registerUIRefreshFunctionWithName("A", first, [&] { calls.push_back("A replaced"); });
    forms.registerUIRefreshFunctionWithName("B", first, [&] { calls.push_back("B"); });

    forms.callUIRefreshFunctionsWithName("A", false);
    EXPECT_EQ(calls, (std::vector<std::string>{"A second", "A first"})) << "registration order, first kept";
    calls.clear();

    // Deferred calls for one name merge while one is waiting, so three requests leave a single
    // run. Z has no functions and adds nothing.
    for (int i = 0; i < 3; ++i) {
        forms.callUIRefreshFunctionsWithName("B", true);
    }
    forms.callUIRefreshFunctionsWithName("Z", true);
    EXPECT_TRUE(calls.empty()) << "deferred to the main-thread queue";
    engine::MainThreadQueue::getInstance().drain();
    EXPECT_EQ(calls, (std::vector<std::string>{"B"})) << "three deferred calls, one run";
    calls.clear();
    forms.callUIRefreshFunctionsWithName("B", true);
    engine::MainThreadQueue::getInstance().drain();
    EXPECT_EQ(calls, (std::vector<std::string>{"B"})) << "queued again once the first ran";
    calls.clear();

    forms.clear();
    // Removing by node drops its functions under every name used here: A keeps the one owned by
    // `second`, B is left with none.
    forms.removeUIRefreshByNameFunction(first);
    forms.callUIRefreshFunctionsWithName("A", false);
    forms.callUIRefreshFunctionsWithName("B", false);
    EXPECT_EQ(calls, (std::vector<std::string>{"A second"})) << "named functions survive clear; B lost its only owner";
}

TEST_F(UIManagerTest, AFunctionMayUnregisterItselfWhileCalled)
{
    int calls = 0;
    // The function removes its own entry while the manager is still working through that name, so
    // the manager has to cope with its list changing during the call. The second call then finds
    // nothing to run.
    forms.registerUIRefreshFunctionWithName("A", scene, [&] {
        ++calls;
        forms.removeUIRefreshByNameFunction(std::string("A"));
    });
    forms.callUIRefreshFunctionsWithName("A", false);
    forms.callUIRefreshFunctionsWithName("A", false);
    EXPECT_EQ(calls, 1);
}

} // namespace
