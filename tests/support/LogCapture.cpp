/*
 * Installs a log sink that appends each message to a list, and reinstalls the saved sink on
 * destruction; one mutex guards the list for the sink and the readers.
 */
#include "tests/support/LogCapture.h"

namespace testsupport {

LogCapture::LogCapture()
{
    // The sink holds this object's address, and nested captures must end in reverse order, since
    // each restores the sink it found.
    _previous = engine::setLogSink([this](engine::LogLevel level, const std::string& tag, const std::string& message) {
        std::lock_guard<std::mutex> lock(_mutex);
        _records.push_back({level, tag, message});
    });
}

LogCapture::~LogCapture()
{
    engine::setLogSink(std::move(_previous));
}

std::vector<LogCapture::Record> LogCapture::records() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _records;
}

bool LogCapture::contains(const std::string& text) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    for (const Record& record : _records)
        if (record.message.find(text) != std::string::npos)
            return true;
    return false;
}

void LogCapture::clear()
{
    std::lock_guard<std::mutex> lock(_mutex);
    _records.clear();
}

} // namespace testsupport
