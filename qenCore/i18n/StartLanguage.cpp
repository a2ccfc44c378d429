/*
 * Picks the language at start-up and on a later choice, and remembers its index in the settings
 * store. The decision works on plain numbers alone, while the start-up step around it loads the
 * language tables, supplies the language count and applies the result. Both entry points change
 * the shared MultiLanguageManager before they write the setting.
 */
#include "qenCore/i18n/StartLanguage.h"

#include "engine/platform/UserDefault.h"
#include "qenCore/i18n/MultiLanguageManager.h"

namespace cc {

const char* const kCurrGameLanguageKey = "CurrGameLanguage";

namespace {

// A first start opens in the language of this index when the data has it.
constexpr int kFirstStartLanguage = 7;

} // namespace

StartLanguageChoice decideStartLanguage(int storedSetting, int playerStateIndex, int languageCount)
{
    StartLanguageChoice choice;
    choice.index = storedSetting == -1 ? kFirstStartLanguage : playerStateIndex;
    if (storedSetting != -1 && choice.index == 0) return choice;

    // With 5 languages a first start asks for 7, fails 7 < 5 and falls back to 0; with 8 languages
    // 7 is kept.
    if (choice.index > 0 && choice.index < languageCount) {
        choice.useSystemFont = true;
        choice.changeLanguage = true;
    } else {
        choice.index = 0;
    }
    return choice;
}

StartLanguageChoice initStartLanguage(const std::string& i18nPath, int playerStateIndex)
{
    MultiLanguageManager& languages = MultiLanguageManager::getInstance();
    languages.initWithFile(i18nPath);
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    const int stored = settings->getIntegerForKey(kCurrGameLanguageKey, -1);

    const StartLanguageChoice choice = decideStartLanguage(stored, playerStateIndex, languages.getLanguageCount());
    if (choice.changeLanguage) languages.changeLanguageByTag(languages.getLanguageTagByIndex(choice.index));
    // Stored even after a fallback to 0, so the next start no longer reads -1 and follows the
    // player state.
    settings->setIntegerForKey(kCurrGameLanguageKey, choice.index);
    return choice;
}

bool selectLanguageByIndex(int index)
{
    MultiLanguageManager& languages = MultiLanguageManager::getInstance();
    const std::string tag = languages.getLanguageTagByIndex(index);
    if (tag.empty() || !languages.isLanguageExist(tag)) return false;
    languages.changeLanguageByTag(tag);
    engine::UserDefault::getInstance()->setIntegerForKey(kCurrGameLanguageKey, index);
    return true;
}

} // namespace cc
