/*
 * Keeps settings as key/value rows in a SQLite file, through four prepared statements that live as
 * long as the connection. The typed getters all read through `getValueForKey`, the typed setters
 * all go through `write`, and a deletion is a write of a null Value. A mutex serialises reads and
 * writes, since statements carry bindings and a cursor from one call to the next. The process-wide
 * store is built on first use from the path in force at that moment.
 */
#include "engine/platform/UserDefault.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace engine {

namespace {

constexpr const char* kTag = "UserDefault";
constexpr const char* kFileName = "UserDefault.db";

// The path override sits beside the store rather than in it, so it survives `destroyInstance` and
// the next store opens the same file.
struct Singleton {
    std::unique_ptr<UserDefault> store;
    std::string pathOverride;
};

Singleton& singleton()
{
    static Singleton instance;
    return instance;
}

// Integers stored by another writer may not fit an int: clamp.
int clampedInt(sqlite3_int64 v)
{
    // 3000000000 reads back as 2147483647 instead of wrapping to a negative number.
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

bool isDamagedFileError(int code)
{
    // An extended result code carries its primary code in the low byte: 267 & 0xff is 11,
    // SQLITE_CORRUPT.
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

} // namespace

// --- Process-wide store ---

UserDefault* UserDefault::getInstance()
{
    Singleton& s = singleton();
    if (!s.store)
        s.store = std::make_unique<UserDefault>(getStorePath());
    return s.store.get();
}

void UserDefault::destroyInstance()
{
    singleton().store.reset();
}

void UserDefault::setStorePath(const std::string& filePath)
{
    // The old store must go first, or `getInstance` would keep returning it with the old path.
    // Pointers obtained earlier become invalid. An empty path brings back the default file in the
    // writable folder.
    destroyInstance();
    singleton().pathOverride = filePath;
}

std::string UserDefault::getStorePath()
{
    const Singleton& s = singleton();
    if (!s.pathOverride.empty())
        return s.pathOverride;
    return FileUtils::getInstance()->getWritablePath() + kFileName;
}

// --- Opening and closing ---

UserDefault::UserDefault(const std::string& filePath) : _filePath(filePath)
{
    open();
}

UserDefault::~UserDefault()
{
    close();
}

bool UserDefault::isOpen() const
{
    return _db != nullptr;
}

bool UserDefault::open()
{
    std::error_code error;
    std::filesystem::path folder = std::filesystem::path(_filePath).parent_path();
    if (!folder.empty())
        std::filesystem::create_directories(folder, error);
    if (openOnce())
        return true;
    // A null handle means the file could not be opened at all, so there is no error code to judge
    // it by.
    if (!_db)
        return false;
    // The file is there but is not a usable database: keep it for inspection, start afresh.
    int code = sqlite3_extended_errcode(_db);
    // Closing frees the handle, so the error code is read before this. It also has to happen
    // before the rename, so that no connection still uses the file being moved.
    close();
    // Other failures, such as a lock held elsewhere or a full disk, say nothing against the
    // contents, so the file stays where it is and the store stays closed.
    if (!isDamagedFileError(code))
        return false;
    log(LogLevel::Error, kTag, "damaged settings file moved aside: %s", _filePath.c_str());
    std::filesystem::rename(_filePath, _filePath + ".damaged", error);
    // The log and shared-memory files belong to the database just moved; the fresh one must not
    // start with them beside it.
    std::filesystem::remove(_filePath + "-wal", error);
    std::filesystem::remove(_filePath + "-shm", error);
    if (openOnce())
        return true;
    close();
    return false;
}

// Opens the file, sets the journal up and prepares the statements. On failure `_db` is left
// open (when it could be opened at all) so the caller can read the error.
bool UserDefault::openOnce()
{
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(_filePath.c_str(), &_db, flags, nullptr) != SQLITE_OK) {
        log(LogLevel::Error, kTag, "cannot open %s: %s", _filePath.c_str(), _db ? sqlite3_errmsg(_db) : "out of memory");
        // SQLite usually returns a handle even when opening fails, and it has to be closed.
        // Clearing `_db` then tells `open` not to attempt a recovery.
        if (_db) {
            sqlite3_close(_db);
            _db = nullptr;
        }
        return false;
    }
    sqlite3_extended_result_codes(_db, 1);
    // Waits up to 5 seconds for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(_db, 5000);
    // WAL: a commit appends to the log and is synced before returning (synchronous=FULL); an
    // interrupted append is ignored on the next open, so the file always holds the last commit.
    const char* setup = "PRAGMA journal_mode=WAL;"
                        "PRAGMA synchronous=FULL;"
                        "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;";
    if (sqlite3_exec(_db, setup, nullptr, nullptr, nullptr) != SQLITE_OK) {
        log(LogLevel::Error, kTag, "cannot set up %s: %s", _filePath.c_str(), sqlite3_errmsg(_db));
        return false;
    }
    // The chain stops at the first failure, so the connection's last error is still that of the
    // failing statement when `open` reads it.
    return prepare("SELECT value FROM settings WHERE key = ?1", &_select)
        && prepare("INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)", &_upsert)
        && prepare("DELETE FROM settings WHERE key = ?1", &_delete)
        && prepare("SELECT key FROM settings ORDER BY key", &_keys);
}

bool UserDefault::prepare(const char* sql, sqlite3_stmt** statement)
{
    if (sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) == SQLITE_OK)
        return true;
    log(LogLevel::Error, kTag, "cannot prepare \"%s\": %s", sql, sqlite3_errmsg(_db));
    return false;
}

void UserDefault::close()
{
    // Statements go before the connection, because `sqlite3_close` refuses while one is still
    // alive. Finalising a null statement does nothing, so this also works after a partly completed
    // `openOnce` and when called twice.
    for (sqlite3_stmt** statement : {&_select, &_upsert, &_delete, &_keys}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (_db) {
        sqlite3_close(_db);
        _db = nullptr;
    }
}

// --- Reading ---

Value UserDefault::getValueForKey(const std::string& key)
{
    std::lock_guard<std::mutex> lock(_mutex);
    if (!_db)
        return Value();
    Value result;
    sqlite3_bind_text(_select, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    int step = sqlite3_step(_select);
    if (step == SQLITE_ROW) {
        // The value column has no declared type, so SQLite keeps each value in the type it was
        // bound with, and the row itself tells which Value to build.
        switch (sqlite3_column_type(_select, 0)) {
        case SQLITE_INTEGER:
            result = Value(clampedInt(sqlite3_column_int64(_select, 0)));
            break;
        case SQLITE_FLOAT:
            result = Value(sqlite3_column_double(_select, 0));
            break;
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_select, 0));
            int size = sqlite3_column_bytes(_select, 0);
            // SQLite may give a null pointer for a zero-length value, which must become "" and not
            // a missing setting. Passing the size keeps NUL bytes inside the text.
            result = Value(std::string(bytes ? bytes : "", bytes ? static_cast<std::size_t>(size) : 0));
            break;
        }
        default: // NULL: as if missing
            break;
        }
    } else if (step != SQLITE_DONE) {
        log(LogLevel::Error, kTag, "cannot read \"%s\": %s", key.c_str(), sqlite3_errmsg(_db));
    }
    // Without the reset the statement would keep its read snapshot open and refuse the next bind.
    sqlite3_reset(_select);
    sqlite3_clear_bindings(_select);
    return result;
}

bool UserDefault::hasKey(const std::string& key)
{
    return !getValueForKey(key).isNull();
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue)
{
    Value v = getValueForKey(key);
    // The default stands in for a missing key, a closed store or a failed read. A stored value of
    // another type goes through Value's own conversion instead; the other typed getters work the
    // same way.
    return v.isNull() ? defaultValue : v.asBool();
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue)
{
    Value v = getValueForKey(key);
    return v.isNull() ? defaultValue : v.asInt();
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue)
{
    Value v = getValueForKey(key);
    return v.isNull() ? defaultValue : v.asFloat();
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue)
{
    Value v = getValueForKey(key);
    return v.isNull() ? defaultValue : v.asDouble();
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue)
{
    Value v = getValueForKey(key);
    return v.isNull() ? defaultValue : v.asString();
}

std::vector<std::string> UserDefault::getAllKeys()
{
    std::lock_guard<std::mutex> lock(_mutex);
    std::vector<std::string> keys;
    if (!_db)
        return keys;
    while (sqlite3_step(_keys) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_keys, 0));
        int size = sqlite3_column_bytes(_keys, 0);
        keys.emplace_back(text ? text : "", text ? static_cast<std::size_t>(size) : 0);
    }
    // Rewinds the statement so the next call lists from the first key again.
    sqlite3_reset(_keys);
    return keys;
}

// --- Writing ---

bool UserDefault::write(const std::string& key, const Value& value)
{
    WriteObserver observer;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (!_db)
            return false;
        // Both statements take the key as parameter 1; only the upsert has a parameter 2, which is
        // why the Null case below binds nothing.
        sqlite3_stmt* statement = value.isNull() ? _delete : _upsert;
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        switch (value.getType()) {
        case Value::Type::Null:
            break;
        case Value::Type::Integer:
            sqlite3_bind_int64(statement, 2, value.asInt());
            break;
        case Value::Type::Double:
            // SQLite stores a NaN as NULL, which would read back as "missing".
            if (std::isnan(value.asDouble()))
                sqlite3_bind_text(statement, 2, "nan", 3, SQLITE_STATIC);
            else
                sqlite3_bind_double(statement, 2, value.asDouble());
            break;
        default: {
            std::string text = value.asString();
            sqlite3_bind_text(statement, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            break;
        }
        }
        int step = sqlite3_step(statement);
        // Runs before the result is examined, so a failed write also leaves the statement ready
        // for its next use.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        if (step != SQLITE_DONE) {
            log(LogLevel::Error, kTag, "cannot write \"%s\": %s", key.c_str(), sqlite3_errmsg(_db));
            return false;
        }
        // Copied under the lock but called after it is released, so an observer can read or write
        // settings without deadlocking. It runs only after a successful write, and deleting a key
        // that was not there counts as one.
        observer = _observer;
    }
    if (observer)
        observer(key, value);
    return true;
}

bool UserDefault::setBoolForKey(const std::string& key, bool value)
{
    // Stored as the integer 1 or 0, which is also what the observer receives.
    return write(key, Value(value ? 1 : 0));
}

bool UserDefault::setIntegerForKey(const std::string& key, int value)
{
    return write(key, Value(value));
}

bool UserDefault::setFloatForKey(const std::string& key, float value)
{
    // Widening is exact, so 0.1f is stored as about 0.100000001490116, not 0.1.
    return write(key, Value(static_cast<double>(value)));
}

bool UserDefault::setDoubleForKey(const std::string& key, double value)
{
    return write(key, Value(value));
}

bool UserDefault::setStringForKey(const std::string& key, const std::string& value)
{
    return write(key, Value(value));
}

bool UserDefault::deleteValueForKey(const std::string& key)
{
    return write(key, Value());
}

void UserDefault::setWriteObserver(WriteObserver observer)
{
    std::lock_guard<std::mutex> lock(_mutex);
    // An empty observer turns notification off. A write that has already taken its copy may still
    // call the previous one.
    _observer = std::move(observer);
}

} // namespace engine
