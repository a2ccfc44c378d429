/*
 * Checks how the language is picked when the game starts and how a later choice is stored. The
 * decision is tested first as a plain function of three numbers, then through the real index file,
 * language manager and settings store. The manager and the store are shared instances, so the
 * fixture resets both around each test.
 */
#include "qenCore/i18n/StartLanguage.h"

#include "qenCore/i18n/MultiLanguageManager.h"

#include "engine/platform/UserDefault.h"
#include "tests/support/DataFileWriters.h"
#include "tests/support/ResourceFolder.h"

#include <gtest/gtest.h>

namespace {

// The start-up decision: stored setting (-1 = never stored), player-state index, number
// of languages → the index, the label font switch and whether the language changes.
TEST(StartLanguage, DecisionTable)
{
    struct Case {
        const char* name;
        int stored;
        int playerIndex;
        int languageCount;
        int index;
        bool systemFont;
        bool change;
    };
    // On a first start the player index is ignored: 3 would be valid among seven languages, yet
    // the result is 0. Afterwards the stored value is ignored and the player index counts if it
    // lies between 0 and the language count less one. Index 9 of 8 and index -2 both fall back to
    // 0.
    const std::vector<Case> cases = {
        {"first start with eight languages", -1, 0, 8, 7, true, true},
        {"first start with fewer than eight", -1, 3, 7, 0, false, false},
        {"first start without a text file", -1, 0, 0, 0, false, false},
        {"returning player on the default", 0, 0, 8, 0, false, false},
        {"returning player: the player state decides", 7, 0, 8, 0, false, false},
        {"returning player on a known language", 2, 2, 8, 2, true, true},
        {"returning player on language 7", 7, 7, 8, 7, true, true},
        {"returning player on an unknown index", 9, 9, 8, 0, false, false},
        {"negative player index", 3, -2, 8, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const cc::StartLanguageChoice choice = cc::decideStartLanguage(c.stored, c.playerIndex, c.languageCount);
        EXPECT_EQ(choice.index, c.index);
        EXPECT_EQ(choice.useSystemFont, c.systemFont);
        EXPECT_EQ(choice.changeLanguage, c.change);
    }
}

class StartLanguageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::UserDefault::setStorePath(folder.writablePath() + "settings.db");
        cc::MultiLanguageManager::getInstance().clear();
    }
    void TearDown() override
    {
        cc::MultiLanguageManager::getInstance().clear();
        engine::UserDefault::destroyInstance();
        engine::UserDefault::setStorePath("");
    }
    void writeLanguages(int count)
    {
        testsupport::I18nFile file;
        for (int i = 0; i < count; ++i) file.tags.push_back("l" + std::to_string(i));
        file.sourceIds[1] = {{"Hello", 1}};
        folder.write("i18n/i18n.bin", file.bytes());
        // Only "l7" gets a translation file, with its text under type 1 to match the source id
        // above.
        testsupport::LanguageDataFile seventh;
        seventh.translations[1] = {{1, "Hello 7"}};
        folder.write("i18n/l7/data.bin", seventh.bytes());
    }
    // The fallback of -1 tells a setting that was never written from a stored 0.
    int stored() const { return engine::UserDefault::getInstance()->getIntegerForKey(cc::kCurrGameLanguageKey, -1); }

    testsupport::ResourceFolder folder;
};

TEST_F(StartLanguageTest, FirstStartPicksLanguageSevenAndStoresIt)
{
    writeLanguages(8);
    const cc::StartLanguageChoice choice = cc::initStartLanguage("i18n/i18n.bin", 0);
    EXPECT_EQ(choice.index, 7);
    EXPECT_TRUE(choice.useSystemFont);
    EXPECT_EQ(cc::MultiLanguageManager::getInstance().getCurrentLanguageTag(), "l7");
    EXPECT_EQ(cc::MultiLanguageManager::getInstance().getString("Hello", 1, true), "Hello 7");
    EXPECT_EQ(stored(), 7);
}

TEST_F(StartLanguageTest, FirstStartWithFewerLanguagesStoresTheDefault)
{
    writeLanguages(5);
    const cc::StartLanguageChoice choice = cc::initStartLanguage("i18n/i18n.bin", 0);
    EXPECT_EQ(choice.index, 0);
    EXPECT_FALSE(choice.useSystemFont);
    EXPECT_EQ(cc::MultiLanguageManager::getInstance().getCurrentLanguageIndex(), 0);
    // The default is written too, so the next start no longer counts as a first start.
    EXPECT_EQ(stored(), 0);
}

TEST_F(StartLanguageTest, LanguageFormSelectsAndStores)
{
    writeLanguages(8);
    // A stored 0 makes this a returning player; without it the start would pick language 7.
    engine::UserDefault::getInstance()->setIntegerForKey(cc::kCurrGameLanguageKey, 0);
    cc::initStartLanguage("i18n/i18n.bin", 0);
    EXPECT_TRUE(cc::selectLanguageByIndex(3));
    EXPECT_EQ(cc::MultiLanguageManager::getInstance().getCurrentLanguageIndex(), 3);
    EXPECT_EQ(stored(), 3);
    // Eight languages have the indexes 0 to 7, so 8 is just past the end. A refused index must
    // leave the stored 3 alone.
    EXPECT_FALSE(cc::selectLanguageByIndex(8));
    EXPECT_FALSE(cc::selectLanguageByIndex(-1));
    EXPECT_EQ(stored(), 3);
}

} // namespace
