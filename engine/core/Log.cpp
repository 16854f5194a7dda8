/*
 * Routes entries from the static Logger functions to the installed handler or, when there is none,
 * to a built-in one that writes lines to a stream. Handler, filter level and stream sit in one
 * state object, made on first use and registered then for resetting. Filtering happens inside the
 * built-in handler, so an installed one receives every entry.
 */
#include <engine/core/Log.h>

#include <engine/core/LogCapture.h>
#include <engine/core/Object.h>
#include <engine/core/StaticState.h>

#include <iostream>
#include <stdexcept>

namespace {

// Needed because the enum's order is not its ranking: Log is declared after Error but is the least
// severe.
int Severity(LogType type) {
    switch (type) {
    case LogType::Log: return 0;
    case LogType::Warning: return 1;
    case LogType::Error:
    case LogType::Assert:
    case LogType::Exception: return 2;
    }
    return 2;
}

const char* Prefix(LogType type) {
    switch (type) {
    case LogType::Error: return "[error] ";
    case LogType::Assert: return "[assert] ";
    case LogType::Warning: return "[warning] ";
    case LogType::Log: return "[info] ";
    case LogType::Exception: return "[exception] ";
    }
    return "[error] ";
}

struct LoggerState {
    ILogHandler* handler = nullptr;
    LogType filterLevel = LogType::Log;
    std::ostream* output = nullptr;
};

LoggerState& State();

void ResetLoggerState() {
    LoggerState& state = State();
    // A capture is scoped by its owner (a fixture that may reset the world
    // while it listens), so only other handlers are dropped here.
    ILogHandler* keep = dynamic_cast<LogCapture*>(state.handler) != nullptr ? state.handler : nullptr;
    // The filter level returns to Log and the stream to null, which means std::cerr.
    state = LoggerState{};
    state.handler = keep;
}

LoggerState& State() {
    // The initializer runs once, so the reset is registered once, before any setting can change.
    // Register must not call the reset right away, as that would re-enter this initializer.
    static LoggerState state = [] {
        StaticState::Register("Logger", ResetLoggerState);
        return LoggerState{};
    }();
    return state;
}

/// Writes one line per entry to the configured stream, below the filter level
/// nothing at all.
class DefaultLogHandler : public ILogHandler {
public:
    void LogFormat(LogType type, const Object* context, const std::string& message) override {
        const LoggerState& state = State();
        if (!Logger::PassesFilter(type, state.filterLevel)) return;
        std::ostream& out = state.output != nullptr ? *state.output : std::cerr;
        out << Prefix(type) << message;
        if (context != nullptr) out << " (context: " << context->name() << ")";
        out << '\n';
        out.flush();
    }

    void LogException(const std::exception& e, const Object* context) override {
        // Exception has the top rank, so no filter level drops it.
        LogFormat(LogType::Exception, context, e.what());
    }
};

DefaultLogHandler& DefaultHandler() {
    static DefaultLogHandler handler;
    return handler;
}

}  // namespace

ILogHandler* Logger::logHandler() {
    ILogHandler* handler = State().handler;
    return handler != nullptr ? handler : &DefaultHandler();
}

void Logger::SetLogHandler(ILogHandler* handler) {
    // The default handler is stored as null, so a caller may save logHandler() and hand it back
    // later.
    State().handler = handler == &DefaultHandler() ? nullptr : handler;
}

void Logger::Log(LogType type, const std::string& message, const Object* context) {
    logHandler()->LogFormat(type, context, message);
}

void Logger::LogException(const std::exception& e, const Object* context) {
    logHandler()->LogException(e, context);
}

void Logger::LogException(std::exception_ptr e, const Object* context) {
    // Rethrowing a null exception_ptr is undefined, so it is logged without trying.
    if (e == nullptr) {
        LogException(std::runtime_error("unknown exception"), context);
        return;
    }
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& caught) {
        LogException(caught, context);
    } catch (...) {
        LogException(std::runtime_error("unknown exception"), context);
    }
}

void Logger::SetFilterLevel(LogType level) { State().filterLevel = level; }

LogType Logger::filterLevel() { return State().filterLevel; }

// Matching is case-sensitive, and `level` is left untouched on failure.
bool Logger::ParseLevel(const std::string& text, LogType& level) {
    if (text == "error") {
        level = LogType::Error;
    } else if (text == "warning") {
        level = LogType::Warning;
    } else if (text == "info") {
        level = LogType::Log;
    } else {
        return false;
    }
    return true;
}

void Logger::SetOutput(std::ostream* output) { State().output = output; }

// With the level at Warning (1), Error (2) and Warning (1) pass and Log (0) does not.
bool Logger::PassesFilter(LogType type, LogType level) { return Severity(type) >= Severity(level); }
