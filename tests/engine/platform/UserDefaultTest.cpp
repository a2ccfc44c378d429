/*
 * Tests the SQLite-backed settings store at three levels: typed reads and writes on one file, the
 * process-wide instance and its path, and survival of a writer process that is killed. The kill
 * tests fork a child that applies a fixed series of steps and reports each finished one through a
 * pipe. The parent recomputes from the step number what the file should hold and compares that
 * with what a newly opened store returns. This works because keys and values depend on nothing but
 * the step number.
 */
#include "engine/platform/UserDefault.h"

#include "tests/support/CrashingSqliteFiles.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TempFileRoots.h"
#include "tests/support/TempSettings.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <optional>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

using engine::UserDefault;
using engine::Value;

namespace {

class UserDefaultTest : public ::testing::Test {
protected:
    // Each call opens a new store on the same file, so a test can close one store and read back
    // through another.
    std::unique_ptr<UserDefault> openStore() const { return std::make_unique<UserDefault>(path); }

    // Must stay above `path`, whose initializer uses it: members are initialized in the order of
    // their declaration.
    testsupport::TempDir dir;
    std::string path = dir.path() + "UserDefault.db";
};

TEST_F(UserDefaultTest, TypedValuesRoundTripAndSurviveReopening)
{
    {
        auto store = openStore();
        ASSERT_TRUE(store->isOpen());
        EXPECT_TRUE(store->setBoolForKey("Music", false));
        EXPECT_TRUE(store->setIntegerForKey("coins", -123456));
        EXPECT_TRUE(store->setIntegerForKey("max", INT_MAX));
        EXPECT_TRUE(store->setFloatForKey("AllPayNum", 19.99f));
        EXPECT_TRUE(store->setDoubleForKey("ratio", 1.0 / 3.0));
        EXPECT_TRUE(store->setStringForKey("UserDefault_Teach", "0,3,"));
        EXPECT_TRUE(store->setStringForKey("empty", ""));
        EXPECT_TRUE(store->setFloatForKey("big", std::numeric_limits<float>::infinity()));
        EXPECT_TRUE(store->setDoubleForKey("nan", std::nan("")));
    }
    // The first store was destroyed at the end of the block, so these values come from the file.
    // Nearly all the defaults passed below differ from the stored values, so a lost value would
    // show up as its default.
    auto store = openStore();
    EXPECT_FALSE(store->getBoolForKey("Music", true));
    EXPECT_EQ(store->getIntegerForKey("coins", 0), -123456);
    EXPECT_EQ(store->getIntegerForKey("max", 0), INT_MAX);
    // Exact comparison is intended: a float widened to double and narrowed again keeps its value,
    // so 19.99f must come back bit for bit.
    EXPECT_EQ(store->getFloatForKey("AllPayNum", 0.0f), 19.99f);
    EXPECT_EQ(store->getDoubleForKey("ratio", 0.0), 1.0 / 3.0);
    EXPECT_EQ(store->getStringForKey("UserDefault_Teach", "x"), "0,3,");
    EXPECT_EQ(store->getStringForKey("empty", "x"), "");
    EXPECT_EQ(store->getFloatForKey("big", 0.0f), std::numeric_limits<float>::infinity());
    // NaN is unequal to itself, so an equality check would fail even when the value was kept.
    EXPECT_TRUE(std::isnan(store->getDoubleForKey("nan", 0.0)));
    // The keys are expected in byte order, which puts capitals before small letters:
    // "UserDefault_Teach" comes before "big".
    EXPECT_EQ(store->getAllKeys(),
              (std::vector<std::string> {"AllPayNum", "Music", "UserDefault_Teach", "big", "coins", "empty", "max",
                                         "nan", "ratio"}));
}

TEST_F(UserDefaultTest, MissingKeysGiveDefaultsAndDeleteRestoresThem)
{
    auto store = openStore();
    EXPECT_TRUE(store->getBoolForKey("Sound", true));
    EXPECT_EQ(store->getIntegerForKey("level", 7), 7);
    EXPECT_EQ(store->getFloatForKey("f", 2.5f), 2.5f);
    EXPECT_EQ(store->getDoubleForKey("d", 0.25), 0.25);
    EXPECT_EQ(store->getStringForKey("s", "dflt"), "dflt");
    EXPECT_FALSE(store->hasKey("level"));

    EXPECT_TRUE(store->setIntegerForKey("level", 3));
    EXPECT_TRUE(store->setIntegerForKey("level", 4));
    EXPECT_EQ(store->getIntegerForKey("level", 7), 4);
    // A key holds one value whatever its type, so the text replaces the number 4 instead of being
    // kept beside it.
    EXPECT_TRUE(store->setStringForKey("level", "now text"));
    EXPECT_EQ(store->getStringForKey("level"), "now text");
    EXPECT_TRUE(store->deleteValueForKey("level"));
    // Deleting a key that was never stored counts as success.
    EXPECT_TRUE(store->deleteValueForKey("never-set"));
    EXPECT_EQ(store->getIntegerForKey("level", 7), 7);
    EXPECT_TRUE(store->getAllKeys().empty());
}

TEST_F(UserDefaultTest, ValuesReadUnderAnotherTypeConvertAsValueDoes)
{
    auto store = openStore();
    ASSERT_TRUE(store->setStringForKey("digits", "12"));
    ASSERT_TRUE(store->setStringForKey("word", "abc"));
    ASSERT_TRUE(store->setStringForKey("flag", "true"));
    ASSERT_TRUE(store->setIntegerForKey("int", 42));
    ASSERT_TRUE(store->setFloatForKey("float", 2.75f));
    ASSERT_TRUE(store->setBoolForKey("bool", true));

    EXPECT_EQ(store->getIntegerForKey("digits", -1), 12);
    // The default covers missing keys only. "word" exists but holds no number, so the result is 0
    // and not -1.
    EXPECT_EQ(store->getIntegerForKey("word", -1), 0);
    EXPECT_TRUE(store->getBoolForKey("flag", false));
    EXPECT_EQ(store->getStringForKey("int"), "42");
    EXPECT_EQ(store->getFloatForKey("int", 0.0f), 42.0f);
    // The conversion to integer cuts off the fraction: 2.75 gives 2, not 3.
    EXPECT_EQ(store->getIntegerForKey("float", 0), 2);
    EXPECT_EQ(store->getStringForKey("float"), "2.75");
    EXPECT_EQ(store->getIntegerForKey("bool", 0), 1);
    // A bool is stored as the integer 1 and a float as a double, so the untyped read returns those
    // types and not the ones used for writing.
    EXPECT_EQ(store->getValueForKey("bool"), Value(1));
    EXPECT_EQ(store->getValueForKey("float"), Value(2.75));
}

TEST_F(UserDefaultTest, KeysAndValuesAreDataNotSql)
{
    auto store = openStore();
    // These keys contain characters that mean something in SQL: a quote ends a literal, % and _
    // are LIKE wildcards, * is one for GLOB and ? marks a parameter.
    const std::string keys[] = {"'; DROP TABLE settings; --", "a\"b", "%_*", "", "ключ", "k?1"};
    for (const std::string& key : keys)
        ASSERT_TRUE(store->setStringForKey(key, key + "'); DELETE FROM settings; --"));
    // Reading starts after all the writes are done, so a write that changed or removed an earlier
    // row would be noticed here.
    for (const std::string& key : keys)
        EXPECT_EQ(store->getStringForKey(key), key + "'); DELETE FROM settings; --") << key;
    EXPECT_EQ(store->getAllKeys().size(), std::size(keys));
    // Lookup must match the key exactly; as a LIKE pattern, "%" would match the stored rows.
    EXPECT_FALSE(store->hasKey("%"));
}

TEST_F(UserDefaultTest, ObserverSeesEveryWriteAsStored)
{
    auto store = openStore();
    std::vector<std::pair<std::string, Value>> writes;
    store->setWriteObserver([&](const std::string& key, const Value& value) { writes.emplace_back(key, value); });
    ASSERT_TRUE(store->setBoolForKey("b", true));
    ASSERT_TRUE(store->setFloatForKey("f", 0.5f));
    ASSERT_TRUE(store->setStringForKey("s", "x"));
    ASSERT_TRUE(store->deleteValueForKey("s"));
    // An empty function ends the reporting, which is why "after" is missing from the expected
    // list.
    store->setWriteObserver({});
    ASSERT_TRUE(store->setIntegerForKey("after", 1));
    // The observer gets the stored form: true arrives as 1, 0.5f as a double, and a delete as an
    // empty Value.
    std::vector<std::pair<std::string, Value>> expected {
        {"b", Value(1)}, {"f", Value(0.5)}, {"s", Value("x")}, {"s", Value()}};
    EXPECT_EQ(writes, expected);
}

TEST_F(UserDefaultTest, ProcessWideStoreFollowsTheWritableFolderOrTheGivenPath)
{
    testsupport::TempFileRoots roots;
    UserDefault::setStorePath("");
    EXPECT_EQ(UserDefault::getStorePath(), roots.writablePath() + "UserDefault.db");
    ASSERT_TRUE(UserDefault::getInstance()->setIntegerForKey("EveryDayPlayGameTimes", 5));
    UserDefault::getInstance()->flush();
    EXPECT_TRUE(std::filesystem::exists(roots.writablePath() + "UserDefault.db"));
    {
        testsupport::TempSettings settings;
        EXPECT_EQ(settings.store().getIntegerForKey("EveryDayPlayGameTimes", -1), -1);
        ASSERT_TRUE(settings.store().setIntegerForKey("EveryDayPlayGameTimes", 9));
        settings.reopen();
        EXPECT_EQ(settings.store().getIntegerForKey("EveryDayPlayGameTimes", -1), 9);
    }
    // The 9 went to the temporary store. Once that is out of scope, the process-wide store must
    // show its own 5 again.
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("EveryDayPlayGameTimes", -1), 5);
    // Drops the shared instance while `roots` is still in scope, so later tests do not inherit a
    // store in this test's folder.
    UserDefault::destroyInstance();
}

TEST_F(UserDefaultTest, AFileThatIsNotADatabaseIsMovedAsideAndAFreshStoreStarts)
{
    dir.writeFile("UserDefault.db", std::string(5000, 'Z'));
    testsupport::LogCapture capture;
    auto store = openStore();
    ASSERT_TRUE(store->isOpen());
    EXPECT_TRUE(capture.contains("damaged settings file moved aside"));
    EXPECT_EQ(store->getIntegerForKey("any", 9), 9);
    EXPECT_TRUE(store->setIntegerForKey("any", 1));
    // The old file must be kept whole under the new name: all 5000 bytes that were written above.
    EXPECT_EQ(std::filesystem::file_size(path + ".damaged"), 5000u);
}

TEST_F(UserDefaultTest, AStoreThatCannotOpenGivesDefaults)
{
    dir.writeFile("blocker", "a file where a folder should be");
    testsupport::LogCapture capture;
    // The path treats the regular file "blocker" as a folder, so no database can be created there.
    // Writes then report false and reads fall back to the caller's default.
    UserDefault store(dir.path() + "blocker/UserDefault.db");
    EXPECT_FALSE(store.isOpen());
    EXPECT_FALSE(store.setIntegerForKey("k", 1));
    EXPECT_EQ(store.getIntegerForKey("k", 3), 3);
    EXPECT_TRUE(store.getAllKeys().empty());
}

// --- Killing the writer ---

// What a killed writer must leave behind, checked with SQLite directly.
std::string integrityCheck(const std::string& path)
{
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    // Without SQLITE_OPEN_CREATE a missing file is an error instead of a new, empty and therefore
    // sound database. Write access lets SQLite finish recovery after a killed writer.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK
            && sqlite3_step(statement) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // The text belongs to the statement, so it was copied into `result` before this call.
        // Finalizing a null statement does nothing, which covers a failed prepare.
        sqlite3_finalize(statement);
    }
    // SQLite can hand out a handle even when opening fails, so the close is needed on both paths.
    sqlite3_close(db);
    return result;
}

// Loops because write may accept fewer bytes than asked for or be interrupted by a signal; false
// means that the data did not go out in full.
bool writeAll(int fd, const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    while (size > 0) {
        ssize_t n = ::write(fd, bytes, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Runs `child` in a forked process with the write end of a pipe; returns the child's pid and
// the read end. The child never returns into the test.
template <typename Child>
std::pair<pid_t, int> forkWriter(Child child)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return {-1, -1};
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        // After the child function returns, _exit ends the process without exit handlers or
        // destructors of the test's own objects, which exist in the child as copies.
        child(fds[1]);
        ::_exit(0);
    }
    ::close(fds[1]);
    // With the parent's copy of the write end closed, a read reports end of file once the child is
    // dead and the pipe is empty. If the fork failed, the pid is -1, which callers must check
    // before they kill or wait.
    return {pid, fds[0]};
}

void killAndReap(pid_t pid)
{
    ::kill(pid, SIGKILL);
    // Waiting makes sure that the process is gone, and with it its file locks, before the caller
    // opens the database.
    int status = 0;
    ::waitpid(pid, &status, 0);
}

TEST_F(UserDefaultTest, AValueIsKeptWhenTheWriterIsKilledRightAfterTheSet)
{
    auto [pid, readEnd] = forkWriter([this](int writeEnd) {
        UserDefault store(path);
        bool ok = store.setIntegerForKey("coins", 1234) && store.setStringForKey("name", "kept")
            && store.setBoolForKey("Music", false);
        char signal = ok ? 'y' : 'n';
        writeAll(writeEnd, &signal, 1);
        // The child stays here with the store open, so no destructor can save anything: the values
        // must already be in the file when the setters return.
        for (;;)
            ::pause();
    });
    ASSERT_GT(pid, 0);
    char signal = 0;
    ASSERT_EQ(::read(readEnd, &signal, 1), 1);
    killAndReap(pid);
    ::close(readEnd);
    // Checked after the child has been reaped, so a failed set does not leave a sleeping process
    // behind.
    ASSERT_EQ(signal, 'y');

    EXPECT_EQ(integrityCheck(path), "ok");
    auto store = openStore();
    EXPECT_EQ(store->getIntegerForKey("coins", 0), 1234);
    EXPECT_EQ(store->getStringForKey("name"), "kept");
    EXPECT_FALSE(store->getBoolForKey("Music", true));
}

// The writes of the looping writer: step n sets or deletes one of eight keys. Long texts make
// values span several database pages.
constexpr int kKeys = 8;

std::string keyOfStep(int n)
{
    return "key" + std::to_string(n % kKeys);
}

// The text a key should read back as after step n, or nothing for a delete. Step 2 gives "2", step
// 1 gives 3001 times 'b' followed by "1", and step 12 deletes although it is even, because that
// test comes first.
std::optional<std::string> valueOfStep(int n)
{
    if (n % 13 == 12)
        return std::nullopt; // a delete
    if (n % 2 == 0)
        return std::to_string(n);
    return std::string(3000 + n % 1700, static_cast<char>('a' + n % 26)) + std::to_string(n);
}

// Even steps write real integers, so the series mixes types. The comparison still works on text,
// since the store returns an integer's digits when asked for a string.
bool applyStep(UserDefault& store, int n)
{
    auto value = valueOfStep(n);
    if (!value)
        return store.deleteValueForKey(keyOfStep(n));
    if (n % 2 == 0)
        return store.setIntegerForKey(keyOfStep(n), n);
    return store.setStringForKey(keyOfStep(n), *value);
}

// Every key's expected text after the first `steps` steps, starting from the initial state
// (every key "initial").
std::map<std::string, std::string> stateAfter(int steps)
{
    std::map<std::string, std::string> state;
    for (int k = 0; k < kKeys; ++k)
        state["key" + std::to_string(k)] = "initial";
    for (int n = 0; n < steps; ++n) {
        auto value = valueOfStep(n);
        if (value)
            state[keyOfStep(n)] = *value;
        else
            state.erase(keyOfStep(n));
    }
    return state;
}

// Deleted keys are not listed by getAllKeys, so they are absent here just as in stateAfter.
std::map<std::string, std::string> storedState(UserDefault& store)
{
    std::map<std::string, std::string> state;
    for (const std::string& key : store.getAllKeys())
        state[key] = store.getStringForKey(key);
    return state;
}

// A fresh store file holding every key as "initial", closed again.
void writeInitialState(const std::string& path)
{
    // The side files must go too: a log left by a killed writer belongs to the old database and
    // must not meet the new one.
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(path + suffix);
    UserDefault store(path);
    for (int k = 0; k < kKeys; ++k)
        store.setStringForKey("key" + std::to_string(k), "initial");
}

// The read end of the writer's pipe: the writer sends the count of finished steps after each
// step that returned.
struct Acknowledgements {
    int fd = -1;
    std::int32_t count = 0;
    // Bytes of a count that has not fully arrived; a read may end in the middle of one.
    std::string pending;

    // Reads what has arrived within `timeoutMs`; false when nothing came.
    bool read(int timeoutMs)
    {
        pollfd poller {fd, POLLIN, 0};
        if (::poll(&poller, 1, timeoutMs) <= 0)
            return false;
        char buffer[4096];
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            return false;
        pending.append(buffer, static_cast<std::size_t>(n));
        // Several counts can arrive together. Each overwrites the one before, so `count` ends up
        // as the newest complete one.
        while (pending.size() >= sizeof count) {
            std::memcpy(&count, pending.data(), sizeof count);
            pending.erase(0, sizeof count);
        }
        return true;
    }
};

// Forks a writer that applies `steps` steps (forever when negative), acknowledging each.
std::pair<pid_t, Acknowledgements> startWriter(const std::string& path, int steps, int crashAtWrite)
{
    auto [pid, readEnd] = forkWriter([&](int writeEnd) {
        // Set up inside the child and before the store opens, so writes made while opening count
        // too and the parent's own SQLite is left alone. Zero leaves it off.
        if (crashAtWrite > 0)
            testsupport::crashSqliteAtWrite(crashAtWrite);
        UserDefault store(path);
        for (std::int32_t n = 0; steps < 0 || n < steps; ++n) {
            // The exit codes 3 and 4 tell a failed step or a broken pipe from a normal end, which
            // gives 0.
            if (!applyStep(store, n))
                ::_exit(3);
            std::int32_t done = n + 1;
            if (!writeAll(writeEnd, &done, sizeof done))
                ::_exit(4);
        }
    });
    Acknowledgements acks;
    acks.fd = readEnd;
    return {pid, acks};
}

// After the writer died: the file is sound, every acknowledged step is kept, and the step in
// flight is either wholly there or not at all.
void expectOldOrNewValues(const std::string& path, std::int32_t acknowledged)
{
    EXPECT_EQ(integrityCheck(path), "ok");
    UserDefault store(path);
    auto state = storedState(store);
    // The writer may die after a step is stored but before its count is sent, so the file can be
    // one step ahead of the acknowledgements. It cannot be further ahead, because the next step
    // starts after the count is written.
    bool matches = state == stateAfter(acknowledged) || state == stateAfter(acknowledged + 1);
    EXPECT_TRUE(matches) << "acknowledged " << acknowledged << " steps";
}

TEST_F(UserDefaultTest, KillingTheWriterAtAnyMomentLeavesOldOrNewValuesAndASoundFile)
{
    // Kill moments after the writer's first acknowledged set, spread over a few milliseconds.
    for (int round = 0; round < 20; ++round) {
        // Spreads the delays over 0 to 5999 microseconds without repeats: round 3 waits 5127, and
        // round 4 wraps from 6836 to 836.
        int delay = round * 1709 % 6000;
        SCOPED_TRACE("kill after " + std::to_string(delay) + " us");
        writeInitialState(path);
        auto [pid, acks] = startWriter(path, -1, 0);
        ASSERT_GT(pid, 0);
        while (acks.count == 0)
            ASSERT_TRUE(acks.read(10000)) << "the writer made no progress";
        auto killAt = std::chrono::steady_clock::now() + std::chrono::microseconds(delay);
        // Keeps emptying the pipe while waiting; a full pipe would block the writer, and the kill
        // would then hit it idle instead of at work.
        while (std::chrono::steady_clock::now() < killAt)
            acks.read(0);
        killAndReap(pid);
        // Counts sent just before death may still be in the pipe. They are read after reaping,
        // when no more can arrive, so that `count` is final.
        while (acks.read(0)) {
        }
        ::close(acks.fd);
        expectOldOrNewValues(path, acks.count);
    }
}

TEST_F(UserDefaultTest, AWriterKilledInsideAnyFileWriteLeavesOldOrNewValuesAndASoundFile)
{
    // The writer dies half-way through its 1st, 2nd, 3rd ... file write, until one run of all
    // steps gets through without reaching the fatal write.
    constexpr int kSteps = 14;
    bool finished = false;
    int crashAt = 1;
    for (; !finished && crashAt < 2000; ++crashAt) {
        SCOPED_TRACE("killed in write " + std::to_string(crashAt));
        writeInitialState(path);
        auto [pid, acks] = startWriter(path, kSteps, crashAt);
        ASSERT_GT(pid, 0);
        int status = 0;
        // Waiting before reading cannot deadlock: 14 counts of 4 bytes fit easily into the pipe.
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        while (acks.read(0)) {
        }
        ::close(acks.fd);
        finished = WIFEXITED(status);
        // Two endings are accepted: a clean exit with 0, or death by SIGKILL at the chosen write.
        // A failed step or another signal fails the test.
        ASSERT_TRUE(finished ? WEXITSTATUS(status) == 0 : WTERMSIG(status) == SIGKILL);
        if (finished) {
            ASSERT_EQ(acks.count, kSteps);
        }
        expectOldOrNewValues(path, acks.count);
    }
    EXPECT_TRUE(finished);
    EXPECT_GT(crashAt, kSteps);
}

} // namespace
