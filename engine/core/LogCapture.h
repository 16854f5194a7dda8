#pragma once
#include <engine/core/Log.h>

#include <string>
#include <string_view>
#include <vector>

/// One recorded log entry.
struct LogEntry {
    LogType type;
    std::string message;
};

/// Test and fixture aid: while alive it is the log handler and records every
/// entry in order. It forwards nothing unless asked to pass entries on to the
/// handler it replaced, which it restores when destroyed. A world reset inside
/// its lifetime leaves it installed: its owner decides how long it listens.
class LogCapture : public ILogHandler {
public:
    explicit LogCapture(bool forwardToPrevious = false);
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void LogFormat(LogType type, const Object* context, const std::string& message) override;
    void LogException(const std::exception& e, const Object* context) override;

    const std::vector<LogEntry>& entries() const { return _entries; }
    /// The Error, Assert and Exception entries, in order.
    std::vector<LogEntry> errors() const;
    /// True when some entry's message contains `text`.
    bool Contains(std::string_view text) const;
    void Clear() { _entries.clear(); }

private:
    ILogHandler* _previous;
    bool _forward;
    std::vector<LogEntry> _entries;
};
