/*
 * Formats printf-style lines and hands each one to the installed sink, or to stderr when there is
 * none. The variadic entry points build a `va_list`, turn it into a finished string and pass that
 * to `emit`, which picks the destination. The sink and its mutex live in function-local statics,
 * created on first use, so logging also works from static initialisers elsewhere in the program.
 */
#include "engine/platform/Log.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

namespace {

std::mutex& sinkMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<LogSink>& sinkSlot()
{
    static std::shared_ptr<LogSink> sink;
    return sink;
}

std::string format(const char* format, va_list arguments)
{
    va_list measure;
    // Measuring consumes a `va_list`, so the first pass runs on a copy and the second on the
    // original. "%d" with 42 measures 2 and gets a 3-byte buffer, the extra byte being the
    // terminating NUL.
    va_copy(measure, arguments);
    int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length <= 0)
        return std::string();
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

void emit(LogLevel level, const char* tag, const std::string& message)
{
    std::shared_ptr<LogSink> sink;
    {
        std::lock_guard<std::mutex> lock(sinkMutex());
        // Sharing ownership keeps the sink alive if another thread replaces it meanwhile. It is
        // called after the lock is released, because a sink that logs would otherwise block on
        // this non-recursive mutex.
        sink = sinkSlot();
    }
    std::string tagText = tag ? tag : "";
    if (sink && *sink) {
        (*sink)(level, tagText, message);
        return;
    }
    std::fprintf(stderr, "%c/%s: %s\n", logLevelLetter(level), tagText.c_str(), message.c_str());
}

} // namespace

LogSink setLogSink(LogSink sink)
{
    auto next = sink ? std::make_shared<LogSink>(std::move(sink)) : nullptr;
    std::lock_guard<std::mutex> lock(sinkMutex());
    std::shared_ptr<LogSink> previous = sinkSlot();
    sinkSlot() = std::move(next);
    return previous ? *previous : LogSink();
}

void logv(LogLevel level, const char* tag, const char* formatText, va_list arguments)
{
    if (!formatText)
        return;
    emit(level, tag, format(formatText, arguments));
}

void log(LogLevel level, const char* tag, const char* formatText, ...)
{
    va_list arguments;
    va_start(arguments, formatText);
    logv(level, tag, formatText, arguments);
    va_end(arguments);
}

int logPrint(int priority, const char* tag, const char* formatText, ...)
{
    if (!formatText)
        return 0;
    // The range is checked before the cast: 5 becomes Warn, 9 becomes Info.
    LogLevel level = priority >= static_cast<int>(LogLevel::Verbose) && priority <= static_cast<int>(LogLevel::Fatal)
        ? static_cast<LogLevel>(priority)
        : LogLevel::Info;
    va_list arguments;
    va_start(arguments, formatText);
    std::string message = format(formatText, arguments);
    va_end(arguments);
    emit(level, tag, message);
    return static_cast<int>(message.size());
}

void engineLog(const char* formatText, ...)
{
    va_list arguments;
    va_start(arguments, formatText);
    logv(LogLevel::Debug, "engine", formatText, arguments);
    va_end(arguments);
}

char logLevelLetter(LogLevel level)
{
    switch (level) {
    case LogLevel::Verbose:
        return 'V';
    case LogLevel::Debug:
        return 'D';
    case LogLevel::Info:
        return 'I';
    case LogLevel::Warn:
        return 'W';
    case LogLevel::Error:
        return 'E';
    case LogLevel::Fatal:
        return 'F';
    }
    return 'I';
}

} // namespace engine
