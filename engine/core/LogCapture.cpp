/*
 * Records log calls while passing them along a chain of handlers. Each capture installs itself and
 * remembers the handler it replaced, while a static list of live captures lets a dying one repair
 * whichever capture still points at it. Captures may therefore end in any order.
 */
#include <engine/core/LogCapture.h>

#include <algorithm>

namespace {
// The captures alive now, so one destroyed out of order can hand its
// predecessor to the capture that would otherwise restore it.
std::vector<LogCapture*>& LiveCaptures() {
    static std::vector<LogCapture*> captures;
    return captures;
}
}  // namespace

LogCapture::LogCapture(bool forwardToPrevious) : _previous(Logger::logHandler()), _forward(forwardToPrevious) {
    Logger::SetLogHandler(this);
    LiveCaptures().push_back(this);
}

LogCapture::~LogCapture() {
    auto& live = LiveCaptures();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    // With A installed and then B, B's previous is A. Destroying A first gives B the handler A had
    // replaced, so B neither forwards to nor restores a dead capture.
    for (LogCapture* other : live) {
        if (other->_previous == this) other->_previous = _previous;
    }
    // A capture destroyed beneath a newer one must leave that newer one installed.
    if (Logger::logHandler() == this) Logger::SetLogHandler(_previous);
}

void LogCapture::LogFormat(LogType type, const Object* context, const std::string& message) {
    _entries.push_back(LogEntry{type, message});
    if (_forward) _previous->LogFormat(type, context, message);
}

void LogCapture::LogException(const std::exception& e, const Object* context) {
    _entries.push_back(LogEntry{LogType::Exception, e.what()});
    if (_forward) _previous->LogException(e, context);
}

std::vector<LogEntry> LogCapture::errors() const {
    std::vector<LogEntry> result;
    for (const LogEntry& entry : _entries) {
        if (entry.type == LogType::Error || entry.type == LogType::Assert || entry.type == LogType::Exception) {
            result.push_back(entry);
        }
    }
    return result;
}

bool LogCapture::Contains(std::string_view text) const {
    for (const LogEntry& entry : _entries) {
        if (entry.message.find(text) != std::string::npos) return true;
    }
    return false;
}
