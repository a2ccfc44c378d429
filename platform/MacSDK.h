#pragma once

#include <rapidjson/document.h>

#include <string>

// The desktop's source of remote configuration: the JSON object in "raw/default.json", read
// through the engine's file utilities on first use and kept for the process.
class MacSDK {
public:
    // Walks `path` ("a.b.c") from the document: each piece selects a member of the current
    // object. A missing member or a non-object on the way ends the walk, and the value reached
    // so far is returned; an empty path returns the whole document. A file shorter than 3 bytes,
    // or one that is not a JSON object, gives an empty document (an empty object).
    static const rapidjson::Value& getRemoteConfig(const std::string& path = std::string());

    // Replaces the document with one parsed from `text` by the same rules (tests).
    static void loadFromText(const std::string& text);
    // Forgets the document; the next use reads the file again (tests).
    static void reset();
};
