#pragma once

#include "engine/base/Value.h"

#include <functional>
#include <mutex>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The game's key-value settings store: typed values under text keys, kept in an SQLite file.
//
// Durability: every set and delete is its own committed transaction (write-ahead log with
// synchronous=FULL), so once a setter returns the value survives the process being killed the
// next moment, and a kill at any moment leaves every key with its old or its new value, never a
// damaged file. `flush()` therefore has nothing left to do.
//
// File: "UserDefault.db" in the writable folder (or the path given to `setStorePath`), one table
//   CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID
// whose untyped `value` column keeps what each setter bound: INTEGER for bools (0/1) and
// integers, REAL for floats and doubles (TEXT "nan" for a NaN, which SQLite cannot
// keep as REAL), TEXT for strings. Keys and values are always bound as
// statement parameters.
//
// Types: a getter returns its default when the key is missing. A key stored under another type
// converts by the rules of `Value` (text "12" read as an integer is 12, text "abc" is 0, an
// integer read as text is its digits, a float read as an integer is truncated).
//
// If the file cannot be opened, or is not a database at all, the damaged file is moved aside to
// "<file>.damaged" and a new store is started; if even that fails, getters return their defaults
// and setters return false. Every failure is logged under the tag "UserDefault".
class UserDefault {
public:
    // The process-wide store, opened on first use.
    static UserDefault* getInstance();
    // Closes the process-wide store; the next `getInstance()` opens it again.
    static void destroyInstance();
    // The file the process-wide store uses; "" (the default) means "UserDefault.db" in the
    // writable folder. Closes the current store, so the next `getInstance()` opens the new file.
    static void setStorePath(const std::string& filePath);
    // The file the process-wide store uses or will use.
    static std::string getStorePath();

    // A store on its own file (tests, tools). The file's folder is created if missing.
    explicit UserDefault(const std::string& filePath);
    ~UserDefault();
    UserDefault(const UserDefault&) = delete;
    UserDefault& operator=(const UserDefault&) = delete;

    // False when the file could not be opened (the store then only returns defaults).
    bool isOpen() const;
    const std::string& getFilePath() const { return _filePath; }

    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f);
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = std::string());
    // The stored value as it was bound (Integer, Double or String), or null when missing.
    Value getValueForKey(const std::string& key);
    bool hasKey(const std::string& key);
    // Every key, sorted byte-wise.
    std::vector<std::string> getAllKeys();

    // Each returns true once the value is durable.
    bool setBoolForKey(const std::string& key, bool value);
    bool setIntegerForKey(const std::string& key, int value);
    bool setFloatForKey(const std::string& key, float value);
    bool setDoubleForKey(const std::string& key, double value);
    bool setStringForKey(const std::string& key, const std::string& value);
    // True when the key is gone afterwards (also when it never existed).
    bool deleteValueForKey(const std::string& key);

    // Nothing to do: every set is already durable. Kept for callers that flush after a group
    // of sets.
    void flush() {}

    // Called after every successful set with the key and the value as stored (a bool as
    // Integer 0/1, a float as Double), and after every delete with a null value. One observer
    // at a time; an empty function removes it. Lets tests record what a manager saves.
    using WriteObserver = std::function<void(const std::string& key, const Value& value)>;
    void setWriteObserver(WriteObserver observer);

private:
    bool open();
    bool openOnce();
    void close();
    bool write(const std::string& key, const Value& value);
    bool prepare(const char* sql, sqlite3_stmt** statement);

    std::string _filePath;
    std::mutex _mutex;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _select = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
    sqlite3_stmt* _keys = nullptr;
    WriteObserver _observer;
};

} // namespace engine
