#pragma once

#include "qenCore/base/SingletonT.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class Ref;
}

namespace cc {

class InputStream;

// Translates the texts shown by labels and rich texts. Texts are written in the data in
// the default language; "i18n/i18n.bin" maps each source text to an id per kind of text,
// and "i18n/<tag>/data.bin" maps the ids to the texts of one language.
//
// "i18n/i18n.bin": J-int16 n, n pairs of strings (text pairs); J-int16 n, n entries of
// string language tag, J-int16 m, m strings (font paths); J-int16 L, then L strings, the
// language tags of indexes 0 (the default language) to L-1; then four groups, one per
// InterpretDataType 0..3: J-int32 count, count entries of string source text, J-int32 id.
// "i18n/<tag>/data.bin": four groups, one per type: J-int32 count, count entries of
// J-int32 id, string text.
//
// A file that cannot be read, or that ends before its last group, changes nothing.
class MultiLanguageManager : public SingletonT<MultiLanguageManager> {
public:
    enum InterpretDataType : int {
        InterpretType0 = 0,
        InterpretType1 = 1, // labels and rich texts
        InterpretType2 = 2,
        InterpretType3 = 3,
    };
    static constexpr int kInterpretTypeCount = 4;

    using ChangeListener = std::function<void()>;
    using ObjectChangeListener = std::function<void(engine::Ref*)>;

    // Loads "i18n/i18n.bin"; the current, last-change and default tags become the first
    // tag and the current index 0. Logs "LoadFile :%s Failed!" and returns false when the
    // file cannot be read.
    bool initWithFile(const std::string& path);
    // The same from an open stream (false, and nothing changed, for a broken file).
    bool initWithStream(InputStream& stream);

    // Replaces the translations with those of a language file; false (and nothing
    // changed) for a broken file.
    bool loadTranslationsFromStream(InputStream& stream);

    bool isLanguageExist(const std::string& tag) const;
    int getCurrentLanguageIndex() const { return _currentIndex; }
    int getLanguageCount() const { return _languageCount; }
    // The known tags, by index.
    std::vector<std::string> getExistLanguageTag() const;
    // The tag of a language index; empty for an unknown index.
    std::string getLanguageTagByIndex(int index) const;
    const std::string& getCurrentLanguageTag() const { return _currentTag; }
    const std::string& getLastChangeLanguageTag() const { return _lastChangeTag; }
    const std::string& getDefaultLanguageTag() const { return _defaultTag; }

    // For a known tag: loads "i18n/<tag>/data.bin" (an unreadable file keeps the
    // translations held so far), makes the tag current, calls the change listeners in the
    // order they were added, then the object listeners in the order they were added, and
    // records the tag as the last-change tag. An unknown tag changes nothing.
    void changeLanguageByTag(const std::string& tag);

    // The text in the current language: with the default language current, `text`
    // itself. Otherwise the translation of the text's id under `type`; when either is
    // missing and `searchOtherTypes` is set, the same under the other types in order 0..3;
    // with no match, `text` itself.
    std::string getString(const std::string& text, int type, bool searchOtherTypes) const;
    // Whether any type has both an id for the text and a translation of that id.
    bool isStringExists(const std::string& text) const;
    // The font at the position of `path` in the default language's font list, taken from
    // the current language's list when that entry exists and is not empty; else `path`.
    std::string getCurrentLanguageFontPath(const std::string& path) const;

    void addChangeListener(const ChangeListener& listener);
    // One listener per object; adding again for the same object replaces it in place.
    void addChangeListener(engine::Ref* object, const ObjectChangeListener& listener);
    void removeChangeListener(engine::Ref* object);

    // Back to the empty state of a fresh process (tests, and a reload of the texts).
    void clear();

private:
    friend class SingletonT<MultiLanguageManager>;
    MultiLanguageManager() = default;

    using Translations = std::array<std::map<int32_t, std::string>, kInterpretTypeCount>;
    bool loadTranslations(InputStream& stream, Translations& out) const;
    // The translation of `text` under one type, or null.
    const std::string* lookUp(const std::string& text, int type) const;

    std::string _currentTag;
    std::string _lastChangeTag;
    std::string _defaultTag;
    int _currentIndex = 0;
    int _languageCount = 0;
    std::unordered_map<std::string, int> _indexByTag;
    std::map<int, std::string> _tagByIndex;
    std::array<std::map<std::string, int32_t>, kInterpretTypeCount> _sourceIds;
    Translations _translations;
    std::unordered_map<std::string, std::string> _textPairs;
    std::unordered_map<std::string, std::vector<std::string>> _fonts;
    std::vector<ChangeListener> _listeners;
    // Kept in the order the objects were added, never ordered by address.
    std::vector<std::pair<engine::Ref*, ObjectChangeListener>> _objectListeners;
};

} // namespace cc
