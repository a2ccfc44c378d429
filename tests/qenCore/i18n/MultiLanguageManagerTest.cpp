/*
 * Runs the shared language manager against small index and translation files written to a test
 * folder. The index lists the languages, their fonts and, for each of four text types, the id of
 * each source text; a language's own file maps those ids to translations. A lookup therefore goes
 * from text to id to translation and falls back to the source text when a step finds nothing. The
 * manager is a singleton, so the fixture clears it before and after each test and loads the same
 * index again.
 */
#include "qenCore/i18n/MultiLanguageManager.h"

#include "qenCore/data/InputStream.h"

#include "engine/base/Ref.h"
#include "tests/support/DataFileWriters.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ResourceFolder.h"

#include <gtest/gtest.h>

namespace {

using cc::MultiLanguageManager;

struct Listener : engine::Ref {};

class MultiLanguageManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        manager.clear();
        testsupport::I18nFile file;
        file.textPairs = {{"a", "b"}};
        file.fonts = {{"en", {"fonts/a.ttf", "fonts/b.ttf"}}, {"de", {"fonts/a_de.ttf", ""}}, {"fr", {"fonts/a_fr.ttf"}}};
        file.tags = {"en", "de", "fr"};
        // The position in this outer list is the text type, 0 to 3. "Both" stands under type 1
        // with id 3 and under type 2 with id 5, so the translation returned tells which type was
        // searched first. Id 9 has no translation in either language file.
        file.sourceIds = {{
            {{"Play", 1}},
            {{"Hello", 2}, {"Both", 3}},
            {{"OnlyTwo", 4}, {"Both", 5}},
            {{"Untranslated", 9}},
        }};
        i18n = file.bytes();
        folder.write("i18n/i18n.bin", i18n);

        testsupport::LanguageDataFile german;
        german.translations = {{
            {{1, "Spielen"}},
            {{2, "Hallo"}, {3, "Beide1"}},
            {{4, "NurZwei"}, {5, "Beide2"}},
            {},
        }};
        folder.write("i18n/de/data.bin", german.bytes());
        testsupport::LanguageDataFile english;
        english.translations = {{{}, {{2, "Hi there"}}, {}, {}}};
        folder.write("i18n/en/data.bin", english.bytes());
        // A failed load here is fatal, so the test body is skipped and doesn't run against an
        // empty manager.
        ASSERT_TRUE(manager.initWithFile("i18n/i18n.bin"));
    }
    void TearDown() override { manager.clear(); }

    testsupport::ResourceFolder folder;
    MultiLanguageManager& manager = MultiLanguageManager::getInstance();
    std::string i18n;
};

TEST_F(MultiLanguageManagerTest, LoadsTagsAndStartsWithTheDefaultLanguage)
{
    EXPECT_EQ(manager.getExistLanguageTag(), (std::vector<std::string>{"en", "de", "fr"}));
    EXPECT_EQ(manager.getLanguageCount(), 3);
    EXPECT_EQ(manager.getCurrentLanguageIndex(), 0);
    EXPECT_EQ(manager.getCurrentLanguageTag(), "en");
    EXPECT_EQ(manager.getDefaultLanguageTag(), "en");
    EXPECT_EQ(manager.getLastChangeLanguageTag(), "en");
    EXPECT_TRUE(manager.isLanguageExist("fr"));
    EXPECT_FALSE(manager.isLanguageExist("it"));
}

TEST_F(MultiLanguageManagerTest, TextsAreTranslatedWithFallbacksAcrossTypes)
{
    manager.changeLanguageByTag("de");
    ASSERT_EQ(manager.getCurrentLanguageIndex(), 1);
    struct Case {
        const char* text;
        int type;
        bool searchOtherTypes;
        const char* expected;
    };
    // "Play" with type 1 isn't found under type 1, so the search moves to type 0, gets id 1 and
    // returns "Spielen". With the search of other types switched off, "OnlyTwo" under type 1 comes
    // back as it went in.
    const std::vector<Case> cases = {
        {"Hello", 1, true, "Hallo"},
        {"OnlyTwo", 1, true, "NurZwei"},  // a label finds a text known only under type 2
        {"OnlyTwo", 1, false, "OnlyTwo"},
        {"Play", 1, true, "Spielen"},
        {"Both", 1, true, "Beide1"},      // its own type first
        {"Both", 2, false, "Beide2"},
        {"Both", 0, true, "Beide1"},      // then the others in order 0..3
        {"Both", 3, true, "Beide1"},
        {"Untranslated", 3, true, "Untranslated"}, // an id without a translation
        {"Unknown", 1, true, "Unknown"},
        {"Hello", 7, true, "Hallo"},     // a type out of range still searches the others
    };
    for (const Case& c : cases)
        EXPECT_EQ(manager.getString(c.text, c.type, c.searchOtherTypes), c.expected) << c.text << " type " << c.type;
    EXPECT_TRUE(manager.isStringExists("OnlyTwo"));
    EXPECT_FALSE(manager.isStringExists("Untranslated"));
    EXPECT_FALSE(manager.isStringExists("Unknown"));
}

TEST_F(MultiLanguageManagerTest, DefaultLanguageReturnsTheTextUnchanged)
{
    EXPECT_EQ(manager.getString("Hello", 1, true), "Hello");
    manager.changeLanguageByTag("de");
    manager.changeLanguageByTag("en"); // loads "Hi there" for id 2, but the default language shows the source
    EXPECT_EQ(manager.getCurrentLanguageIndex(), 0);
    EXPECT_EQ(manager.getString("Hello", 1, true), "Hello");
}

TEST_F(MultiLanguageManagerTest, ChangeCallsListListenersThenObjectListeners)
{
    std::vector<std::string> calls;
    Listener first;
    Listener second;
    // The second object is registered before the first, so the expected order shows that object
    // listeners run in order of registration. All these callbacks hold references to locals of
    // this test and must not be called after it ends.
    manager.addChangeListener(&second, [&](engine::Ref* object) { calls.push_back(object == &second ? "object2" : "?"); });
    manager.addChangeListener([&] { calls.push_back("list1:" + manager.getLastChangeLanguageTag()); });
    manager.addChangeListener(&first, [&](engine::Ref*) { calls.push_back("object1"); });
    manager.addChangeListener([&] { calls.push_back("list2:" + manager.getCurrentLanguageTag()); });

    manager.changeLanguageByTag("de");
    // While the first list callback runs, the last tag is still the old "en", although the current
    // tag seen by the second is already "de". The last tag reads "de" once the change has
    // returned, which is why the next change reports "list1:de".
    EXPECT_EQ(calls, (std::vector<std::string>{"list1:en", "list2:de", "object2", "object1"}));
    EXPECT_EQ(manager.getLastChangeLanguageTag(), "de");

    calls.clear();
    manager.removeChangeListener(&second);
    manager.changeLanguageByTag("fr");
    EXPECT_EQ(calls, (std::vector<std::string>{"list1:de", "list2:fr", "object1"}));
}

TEST_F(MultiLanguageManagerTest, UnknownTagChangesNothing)
{
    manager.changeLanguageByTag("de");
    int calls = 0;
    manager.addChangeListener([&] { ++calls; });
    manager.changeLanguageByTag("it");
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(manager.getCurrentLanguageIndex(), 1);
    EXPECT_EQ(manager.getCurrentLanguageTag(), "de");
    EXPECT_EQ(manager.getString("Hello", 1, true), "Hallo");
}

TEST_F(MultiLanguageManagerTest, UnreadableLanguageFileKeepsTheTranslationsHeldSoFar)
{
    manager.changeLanguageByTag("de");
    testsupport::LogCapture log;
    manager.changeLanguageByTag("fr"); // no i18n/fr/data.bin
    // The switch itself still happens: tag and index move to French while the texts stay German.
    // Code that reads the tag can't conclude from it that the translations were loaded.
    EXPECT_TRUE(log.contains("LoadFile :i18n/fr/data.bin Failed!"));
    EXPECT_EQ(manager.getCurrentLanguageTag(), "fr");
    EXPECT_EQ(manager.getCurrentLanguageIndex(), 2);
    EXPECT_EQ(manager.getString("Hello", 1, true), "Hallo");

    // A language file cut short is treated the same way.
    testsupport::LanguageDataFile broken;
    broken.translations = {{{{2, "Bonjour"}}, {}, {}, {}}};
    folder.write("i18n/fr/data.bin", broken.bytes().substr(0, 10));
    manager.changeLanguageByTag("fr");
    EXPECT_EQ(manager.getString("Hello", 1, true), "Hallo");
}

TEST_F(MultiLanguageManagerTest, FontPathsMapByPositionInTheDefaultList)
{
    // "fonts/b.ttf" is at position 1 of the "en" list, so position 1 of the current language's
    // list is looked up. In "de" that entry is empty and in "fr" it doesn't exist; both give the
    // original path back. A path that isn't in the "en" list is also returned unchanged.
    manager.changeLanguageByTag("de");
    EXPECT_EQ(manager.getCurrentLanguageFontPath("fonts/a.ttf"), "fonts/a_de.ttf");
    EXPECT_EQ(manager.getCurrentLanguageFontPath("fonts/b.ttf"), "fonts/b.ttf"); // empty entry
    EXPECT_EQ(manager.getCurrentLanguageFontPath("fonts/other.ttf"), "fonts/other.ttf");
    manager.changeLanguageByTag("fr");
    EXPECT_EQ(manager.getCurrentLanguageFontPath("fonts/b.ttf"), "fonts/b.ttf"); // list too short
    EXPECT_EQ(manager.getCurrentLanguageFontPath("fonts/a.ttf"), "fonts/a_fr.ttf");
}

TEST_F(MultiLanguageManagerTest, UnreadableOrBrokenIndexFileLoadsNothing)
{
    testsupport::LogCapture log;
    EXPECT_FALSE(manager.initWithFile("i18n/none.bin"));
    EXPECT_TRUE(log.contains("LoadFile :i18n/none.bin Failed!"));
    EXPECT_EQ(manager.getLanguageCount(), 3) << "the previous content stays";

    // The cuts leave one byte, half the file and all but the last byte. Each must fail without
    // touching the three languages already held, so even an error at the very end of the index
    // can't replace part of the content.
    for (std::size_t cut : {std::size_t(1), i18n.size() / 2, i18n.size() - 1}) {
        std::vector<unsigned char> bytes(i18n.begin(), i18n.begin() + static_cast<long>(cut));
        cc::InputStream stream(bytes.data(), bytes.size());
        EXPECT_FALSE(manager.initWithStream(stream)) << cut;
    }
    EXPECT_EQ(manager.getExistLanguageTag().size(), 3u);

    // From an empty manager the same failure leaves zero languages, and a lookup still answers
    // with the source text.
    manager.clear();
    EXPECT_FALSE(manager.initWithFile("i18n/none.bin"));
    EXPECT_EQ(manager.getLanguageCount(), 0);
    EXPECT_EQ(manager.getString("Hello", 1, true), "Hello");
}

} // namespace
