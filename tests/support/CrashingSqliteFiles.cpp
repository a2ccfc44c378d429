/*
 * Wraps SQLite's default VFS so that file writes can be counted and one of them cut short. SQLite
 * opens a file through crashingOpen, which puts the real file behind a small wrapper and hands
 * back a table of forwarding methods; each later call unwraps the file with real() and passes it
 * on. The write counter and the crash point are globals shared by the wrapped files, so database,
 * journal and log writes advance one common count.
 */
#include "tests/support/CrashingSqliteFiles.h"

#include <sqlite3.h>

#include <csignal>
#include <cstring>

#include <unistd.h>

namespace testsupport {

namespace {

sqlite3_vfs* realVfs = nullptr;
// SQLite keeps the pointer given at registration, so this has to live as long as the process.
sqlite3_vfs crashingVfs;
int writesSeen = 0;
int crashAt = 0;

// Our file: the method table first, the real file right behind it.
struct CrashingFile {
    // Has to stay the first member: SQLite sees only this part, and the casts rely on both types
    // sharing one address.
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* real(sqlite3_file* file)
{
    return reinterpret_cast<CrashingFile*>(file)->real;
}

int crashingWrite(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset)
{
    // Counted before the comparison, so a crash point of 1 hits the first write.
    ++writesSeen;
    if (crashAt > 0 && writesSeen == crashAt) {
        // Integer division rounds down: 2048 bytes of a 4096-byte page are written, and none of a
        // 1-byte write.
        real(file)->pMethods->xWrite(real(file), data, amount / 2, offset);
        ::kill(::getpid(), SIGKILL);
        // Keeps this thread from returning into SQLite should kill come back before the signal
        // takes effect.
        for (;;)
            ::pause();
    }
    return real(file)->pMethods->xWrite(real(file), data, amount, offset);
}

int fileClose(sqlite3_file* f)
{
    return real(f)->pMethods->xClose(real(f));
}
int fileRead(sqlite3_file* f, void* d, int n, sqlite3_int64 o)
{
    return real(f)->pMethods->xRead(real(f), d, n, o);
}
int fileTruncate(sqlite3_file* f, sqlite3_int64 size)
{
    return real(f)->pMethods->xTruncate(real(f), size);
}
int fileSync(sqlite3_file* f, int flags)
{
    return real(f)->pMethods->xSync(real(f), flags);
}
int fileSize(sqlite3_file* f, sqlite3_int64* size)
{
    return real(f)->pMethods->xFileSize(real(f), size);
}
int fileLock(sqlite3_file* f, int lock)
{
    return real(f)->pMethods->xLock(real(f), lock);
}
int fileUnlock(sqlite3_file* f, int lock)
{
    return real(f)->pMethods->xUnlock(real(f), lock);
}
int fileCheckReservedLock(sqlite3_file* f, int* out)
{
    return real(f)->pMethods->xCheckReservedLock(real(f), out);
}
int fileControl(sqlite3_file* f, int op, void* arg)
{
    return real(f)->pMethods->xFileControl(real(f), op, arg);
}
int fileSectorSize(sqlite3_file* f)
{
    return real(f)->pMethods->xSectorSize(real(f));
}
int fileDeviceCharacteristics(sqlite3_file* f)
{
    return real(f)->pMethods->xDeviceCharacteristics(real(f));
}
// The write-ahead log's index is shared memory that SQLite changes directly, so those changes
// bypass crashingWrite and its count.
int fileShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out)
{
    return real(f)->pMethods->xShmMap(real(f), region, size, extend, out);
}
int fileShmLock(sqlite3_file* f, int offset, int n, int flags)
{
    return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void fileShmBarrier(sqlite3_file* f)
{
    real(f)->pMethods->xShmBarrier(real(f));
}
int fileShmUnmap(sqlite3_file* f, int deleteFlag)
{
    return real(f)->pMethods->xShmUnmap(real(f), deleteFlag);
}
int fileFetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out)
{
    return real(f)->pMethods->xFetch(real(f), offset, amount, out);
}
int fileUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* page)
{
    return real(f)->pMethods->xUnfetch(real(f), offset, page);
}

// The entries are positional and must follow the order of sqlite3_io_methods. Version 3 tells
// SQLite that the shared-memory and fetch methods are there to be called.
const sqlite3_io_methods crashingMethods = {
    3, fileClose, fileRead, crashingWrite, fileTruncate, fileSync, fileSize, fileLock, fileUnlock,
    fileCheckReservedLock, fileControl, fileSectorSize, fileDeviceCharacteristics, fileShmMap, fileShmLock,
    fileShmBarrier, fileShmUnmap, fileFetch, fileUnfetch,
};

int crashingOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    auto* ours = reinterpret_cast<CrashingFile*>(file);
    // The first byte behind the wrapper, inside the szOsFile bytes SQLite allocates for each file.
    ours->real = reinterpret_cast<sqlite3_file*>(ours + 1);
    int rc = realVfs->xOpen(realVfs, name, ours->real, flags, outFlags);
    // SQLite calls xClose only when pMethods is set.
    ours->base.pMethods = ours->real->pMethods ? &crashingMethods : nullptr;
    return rc;
}

} // namespace

void crashSqliteAtWrite(int writeNumber)
{
    // Installed once; later calls only reset the two numbers. A second pass would find crashingVfs
    // as the default, and its open would then call itself endlessly.
    if (!realVfs) {
        realVfs = sqlite3_vfs_find(nullptr);
        std::memcpy(&crashingVfs, realVfs, sizeof crashingVfs);
        crashingVfs.zName = "crashing";
        // Room for both the wrapper and the real file, as crashingOpen lays them out.
        crashingVfs.szOsFile = static_cast<int>(sizeof(CrashingFile)) + realVfs->szOsFile;
        crashingVfs.xOpen = crashingOpen;
        crashingVfs.pNext = nullptr;
        sqlite3_vfs_register(&crashingVfs, 1);
    }
    writesSeen = 0;
    crashAt = writeNumber;
}

int sqliteWriteCount()
{
    return writesSeen;
}

} // namespace testsupport
