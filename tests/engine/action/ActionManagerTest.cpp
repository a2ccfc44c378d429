#include "engine/action/ActionManager.h"

#include "engine/action/DelayTime.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Sequence.h"

#include "tests/engine/action/ActionFixture.h"

namespace {

using actiontest::ActionFixture;
using actiontest::kFrame;

// Many nodes held only by their parent leave it through their own last action; the action
// list then holds their last references. Their destruction, many at once, must leave the
// list intact: each destructor removes its node's actions while the list is being swept.
TEST_F(ActionFixture, NodesRemovingThemselvesInLargeNumbersAreDestroyedCleanly)
{
    constexpr int kNodes = 200;
    for (int i = 0; i < kNodes; ++i) {
        engine::Node* child = engine::Node::create();
        node->addChild(child);
        child->runAction(engine::Sequence::create(engine::DelayTime::create(kFrame * static_cast<float>(1 + i % 3)),
                                                  engine::RemoveSelf::create()));
        // A second action that outlives the first keeps an empty slot in the list.
        child->runAction(engine::DelayTime::create(1.f));
    }
    director().runFrames(5);
    EXPECT_EQ(node->getChildrenCount(), 0u);
    EXPECT_EQ(director().getActionManager()->getNumberOfRunningActions(), 0u);
}

} // namespace
