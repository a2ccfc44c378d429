/*
 * Translates texts by way of numeric ids: the base stream maps source texts to ids, and a
 * language's stream maps ids to translated texts, both split by type. initWithStream must fill the
 * language list first, since changeLanguageByTag ignores unknown tags. A change loads the
 * translations, then sets the current tag and index, then calls the listeners, so they already see
 * the new language. While index 0 is current, getString returns texts unchanged.
 */
#include "qenCore/i18n/MultiLanguageManager.h"

#include "qenCore/data/DataFileReader.h"
#include "qenCore/data/InputStream.h"

#include <algorithm>

namespace cc {

namespace {

// A J-int32 entry count that the remaining bytes can hold (each entry needs at least
// `minimumEntryBytes`); -1 for a negative or impossible count.
int32_t readGroupCount(InputStream& stream, std::size_t minimumEntryBytes)
{
    // With 20 bytes left and 6 per entry, a count of 3 passes and 4 is refused, so a damaged count
    // cannot start a huge loop.
    const int32_t count = stream.ReadJInt32();
    if (stream.failed() || count < 0 || static_cast<std::size_t>(count) > stream.remaining() / minimumEntryBytes)
        return -1;
    return count;
}

} // namespace

bool MultiLanguageManager::initWithFile(const std::string& path)
{
    return loadDataFile(path, [this](InputStream& stream) { return initWithStream(stream); });
}

// Everything is read into locals and moved into the members only after the whole stream has
// succeeded, so a failed read leaves the manager as it was. The sections must be read in this
// order.
bool MultiLanguageManager::initWithStream(InputStream& stream)
{
    std::unordered_map<std::string, std::string> pairs;
    const int pairCount = stream.ReadJInt16();
    for (int i = 0; i < pairCount && !stream.failed(); ++i) {
        // The key is read in its own statement: within a single assignment, the value on the right
        // could be read from the stream first.
        std::string from = stream.ReadStringUTF8();
        pairs[from] = stream.ReadStringUTF8();
    }

    std::unordered_map<std::string, std::vector<std::string>> fonts;
    const int fontEntries = stream.ReadJInt16();
    for (int i = 0; i < fontEntries && !stream.failed(); ++i) {
        std::string tag = stream.ReadStringUTF8();
        const int count = stream.ReadJInt16();
        std::vector<std::string> paths;
        for (int j = 0; j < count && !stream.failed(); ++j) paths.push_back(stream.ReadStringUTF8());
        fonts[tag] = std::move(paths);
    }

    std::unordered_map<std::string, int> indexByTag;
    std::map<int, std::string> tagByIndex;
    // The count is stored later, so a negative one is raised to 0 here.
    const int languageCount = std::max<int>(0, stream.ReadJInt16());
    for (int i = 0; i < languageCount && !stream.failed(); ++i) {
        std::string tag = stream.ReadStringUTF8();
        // If a tag occurs twice, emplace keeps its first index, while tagByIndex holds both
        // entries.
        indexByTag.emplace(tag, i);
        tagByIndex[i] = std::move(tag);
    }

    std::array<std::map<std::string, int32_t>, kInterpretTypeCount> sourceIds;
    for (auto& ids : sourceIds) {
        // The smallest entry takes 6 bytes: 4 for the id, leaving 2 for the text.
        const int32_t count = readGroupCount(stream, 6);
        if (count < 0) return false;
        for (int32_t i = 0; i < count && !stream.failed(); ++i) {
            std::string text = stream.ReadStringUTF8();
            ids[text] = stream.ReadJInt32();
        }
    }
    if (stream.failed()) return false;

    _textPairs = std::move(pairs);
    _fonts = std::move(fonts);
    _indexByTag = std::move(indexByTag);
    _tagByIndex = std::move(tagByIndex);
    _languageCount = languageCount;
    _sourceIds = std::move(sourceIds);
    // Language 0 is the default; this lookup reads _tagByIndex, so it must follow the move above.
    _defaultTag = getLanguageTagByIndex(0);
    _currentTag = _defaultTag;
    _lastChangeTag = _defaultTag;
    _currentIndex = 0;
    return true;
}

// Groups follow one another in type order, the same order as the source ids. On failure `out` may
// be partly filled, so callers should pass a temporary.
bool MultiLanguageManager::loadTranslations(InputStream& stream, Translations& out) const
{
    for (auto& texts : out) {
        const int32_t count = readGroupCount(stream, 6);
        if (count < 0) return false;
        for (int32_t i = 0; i < count && !stream.failed(); ++i) {
            const int32_t id = stream.ReadJInt32();
            texts[id] = stream.ReadStringUTF8();
        }
    }
    return !stream.failed();
}

bool MultiLanguageManager::loadTranslationsFromStream(InputStream& stream)
{
    // Loading into a local keeps the previous translations when the stream is bad.
    Translations loaded;
    if (!loadTranslations(stream, loaded)) return false;
    _translations = std::move(loaded);
    return true;
}

bool MultiLanguageManager::isLanguageExist(const std::string& tag) const
{
    return _indexByTag.count(tag) != 0;
}

// The map is ordered by index, so the tags come out in language order.
std::vector<std::string> MultiLanguageManager::getExistLanguageTag() const
{
    std::vector<std::string> tags;
    for (const auto& entry : _tagByIndex) tags.push_back(entry.second);
    return tags;
}

std::string MultiLanguageManager::getLanguageTagByIndex(int index) const
{
    const auto found = _tagByIndex.find(index);
    return found == _tagByIndex.end() ? std::string() : found->second;
}

// Choosing the current language again reloads it and calls the listeners once more.
void MultiLanguageManager::changeLanguageByTag(const std::string& tag)
{
    const auto known = _indexByTag.find(tag);
    if (known == _indexByTag.end()) return;

    const std::string path = "i18n/" + tag + "/data.bin";
    loadDataFile(path, [this](InputStream& stream) { return loadTranslationsFromStream(stream); });

    _currentTag = tag;
    _currentIndex = known->second;
    // Copies: a listener may add or remove listeners while it runs.
    const auto listeners = _listeners;
    for (const auto& listener : listeners) listener();
    // Copied after the plain listeners have run, so object listeners they add or remove already
    // count in this round.
    const auto objectListeners = _objectListeners;
    for (const auto& entry : objectListeners) entry.second(entry.first);
    // Set last, so during the callbacks this still holds the tag of the previous change.
    _lastChangeTag = tag;
}

// `type` indexes the arrays unchecked, so callers keep it in range. The pointer refers into the
// loaded translations and must not be kept across a language change.
const std::string* MultiLanguageManager::lookUp(const std::string& text, int type) const
{
    const auto id = _sourceIds[type].find(text);
    if (id == _sourceIds[type].end()) return nullptr;
    const auto translation = _translations[type].find(id->second);
    return translation == _translations[type].end() ? nullptr : &translation->second;
}

// The requested type is tried first, then the others in ascending order if allowed. An
// out-of-range type skips the first step but can still be found through the others.
std::string MultiLanguageManager::getString(const std::string& text, int type, bool searchOtherTypes) const
{
    if (_currentIndex == 0) return text;
    if (type >= 0 && type < kInterpretTypeCount) {
        if (const std::string* found = lookUp(text, type)) return *found;
    }
    if (searchOtherTypes) {
        for (int other = 0; other < kInterpretTypeCount; ++other) {
            if (other == type) continue;
            if (const std::string* found = lookUp(text, other)) return *found;
        }
    }
    return text;
}

// A text counts only when it has a source id and a loaded translation under the same type.
bool MultiLanguageManager::isStringExists(const std::string& text) const
{
    for (int type = 0; type < kInterpretTypeCount; ++type) {
        if (lookUp(text, type)) return true;
    }
    return false;
}

// Fonts are matched by position in the two lists. If the default list is a, b and the current one
// is x, then a gives x, while b has no partner and is returned itself.
std::string MultiLanguageManager::getCurrentLanguageFontPath(const std::string& path) const
{
    const auto defaults = _fonts.find(_defaultTag);
    const auto current = _fonts.find(_currentTag);
    if (defaults == _fonts.end() || current == _fonts.end()) return path;
    const auto position = std::find(defaults->second.begin(), defaults->second.end(), path);
    if (position == defaults->second.end()) return path;
    const auto index = static_cast<std::size_t>(position - defaults->second.begin());
    if (index >= current->second.size() || current->second[index].empty()) return path;
    return current->second[index];
}

void MultiLanguageManager::addChangeListener(const ChangeListener& listener)
{
    _listeners.push_back(listener);
}

void MultiLanguageManager::addChangeListener(engine::Ref* object, const ObjectChangeListener& listener)
{
    // One listener is held per object: adding again replaces it and keeps its place in the calling
    // order.
    for (auto& entry : _objectListeners) {
        if (entry.first == object) {
            entry.second = listener;
            return;
        }
    }
    _objectListeners.emplace_back(object, listener);
}

void MultiLanguageManager::removeChangeListener(engine::Ref* object)
{
    _objectListeners.erase(std::remove_if(_objectListeners.begin(), _objectListeners.end(),
                                          [object](const auto& entry) { return entry.first == object; }),
                           _objectListeners.end());
}

// Assigning a new manager drops the registered listeners along with the loaded data.
void MultiLanguageManager::clear()
{
    *this = MultiLanguageManager();
}

} // namespace cc
