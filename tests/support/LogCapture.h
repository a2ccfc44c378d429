#pragma once

#include "engine/platform/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace testsupport {

// Records every log line while it exists (instead of printing it) and puts the previous sink
// back afterwards.
class LogCapture {
public:
    struct Record {
        engine::LogLevel level;
        std::string tag;
        std::string message;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Record> records() const;
    // True when some recorded message contains `text`.
    bool contains(const std::string& text) const;
    void clear();

private:
    mutable std::mutex _mutex;
    std::vector<Record> _records;
    engine::LogSink _previous;
};

} // namespace testsupport
