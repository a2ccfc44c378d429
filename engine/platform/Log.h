#pragma once

#include <cstdarg>
#include <functional>
#include <string>

namespace engine {

// Log levels, numbered as the Android platform log numbers its priorities, so a priority given
// as a plain number (`logPrint`) maps onto them unchanged.
enum class LogLevel { Verbose = 2, Debug = 3, Info = 4, Warn = 5, Error = 6, Fatal = 7 };

// Receives every formatted log line. The default (no sink installed) writes
// "<level letter>/<tag>: <message>" to stderr.
using LogSink = std::function<void(LogLevel level, const std::string& tag, const std::string& message)>;

// Installs a sink (an empty one restores stderr) and returns the one it replaces. Thread-safe;
// a sink may itself log.
LogSink setLogSink(LogSink sink);

// Formats printf-style and hands the line to the sink. A null tag is logged as "", a null
// format logs nothing.
void log(LogLevel level, const char* tag, const char* format, ...) __attribute__((format(printf, 3, 4)));
void logv(LogLevel level, const char* tag, const char* format, va_list arguments)
    __attribute__((format(printf, 3, 0)));

// The platform log entry with a numeric priority (2 verbose ... 7 fatal); numbers outside that
// range are logged at Info. Returns the number of bytes of the formatted message.
int logPrint(int priority, const char* tag, const char* format, ...) __attribute__((format(printf, 3, 4)));

// The engine's own debug log line, under the tag "engine".
void engineLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The one-letter name of a level ('V', 'D', 'I', 'W', 'E', 'F').
char logLevelLetter(LogLevel level);

} // namespace engine
