#pragma once

#include <string>

namespace cc {

// The language chosen at start-up, and what the caller applies: the label font switch
// (labels draw with the system font for any language but the default one) and the player
// state's language index.
struct StartLanguageChoice {
    int index = 0;              // stored in the player state and under "CurrGameLanguage"
    bool useSystemFont = false; // the labels' global system-font switch
    bool changeLanguage = false; // whether the tag of `index` is made current
};

// The language a new or returning player starts with:
// - never stored (storedSetting -1): language 7;
// - stored: the player state's index; the default language 0 ends the choice there with
//   the system font off;
// - any other index: the system font on and that language, when it is a known index
//   (1 .. languageCount-1); an unknown index falls back to 0 with the system font off.
StartLanguageChoice decideStartLanguage(int storedSetting, int playerStateIndex, int languageCount);

// The whole start-up step: loads `i18nPath` into MultiLanguageManager, reads
// "CurrGameLanguage" (-1 when never stored) from the settings store, decides, changes the
// language when the choice says so and stores the index under "CurrGameLanguage". The
// caller sets the label switch and the player state's index from the result.
StartLanguageChoice initStartLanguage(const std::string& i18nPath, int playerStateIndex);

// The language form's choice: makes the language of `index` current and stores the index
// under "CurrGameLanguage". False (and nothing stored) for an unknown index.
bool selectLanguageByIndex(int index);

// The settings key of the chosen language index.
extern const char* const kCurrGameLanguageKey;

} // namespace cc
