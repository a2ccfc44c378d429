/*
 * Checks what funcForBack returns with no pop-up form open, with the back key unlocked and then
 * locked.
 */
#include "ui/forms/CommonTools.h"

#include "qenCore/ui/UIManager.h"

#include <gtest/gtest.h>

namespace {

TEST(CommonTools, BackKeyWithNothingToClose)
{
    qen::CommonTools& tools = qen::CommonTools::getInstance();
    ASSERT_FALSE(cc::UIManager::getInstance().isPopUpFormExit());
    tools.backLocked = false;
    EXPECT_FALSE(tools.funcForBack()) << "no pop-up form: nothing left to close";
    tools.backLocked = true;
    EXPECT_TRUE(tools.funcForBack()) << "a locked back key is swallowed";
    // The instance is shared, so the lock must not outlast the test.
    tools.backLocked = false;
}

} // namespace
