#pragma once

namespace testsupport {

// Makes this process kill itself (SIGKILL) in the middle of its `writeNumber`-th write to an
// SQLite file from now on: half of that write reaches the file, then the process dies, as if
// it were killed inside the write. Counts every SQLite file of the process (database, journal,
// write-ahead log). Installs a pass-through layer over SQLite's default file system as the new
// default, so only connections opened afterwards are counted. For forked child processes in
// crash tests; `writeNumber` 0 only counts.
void crashSqliteAtWrite(int writeNumber);
// The number of SQLite file writes counted since `crashSqliteAtWrite` was called.
int sqliteWriteCount();

} // namespace testsupport
