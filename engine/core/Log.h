#pragma once
#include <exception>
#include <iosfwd>
#include <string>

class Object;

/// Kinds of log entries. Severity for filtering: Exception, Error and Assert
/// rank highest, then Warning, then Log.
enum class LogType { Error, Assert, Warning, Log, Exception };

/// Receives every log entry. The default handler writes one line per entry to
/// a stream; tests and fixtures install their own (see LogCapture).
class ILogHandler {
public:
    virtual ~ILogHandler() = default;
    virtual void LogFormat(LogType type, const Object* context, const std::string& message) = 0;
    virtual void LogException(const std::exception& e, const Object* context) = 0;
};

/// The engine's log: one replaceable handler behind static entry points.
/// The filter level applies to the default handler only; an installed
/// handler sees everything.
class Logger {
public:
    /// The handler in use (never null: the default one when none is installed).
    static ILogHandler* logHandler();
    /// Installs a handler; null restores the default one.
    static void SetLogHandler(ILogHandler* handler);

    static void Log(LogType type, const std::string& message, const Object* context = nullptr);
    static void LogException(const std::exception& e, const Object* context = nullptr);
    /// For catch(...) sites: rethrows to read the message; exceptions not
    /// derived from std::exception are logged as "unknown exception".
    static void LogException(std::exception_ptr e, const Object* context = nullptr);

    /// The least severe type the default handler still writes.
    static void SetFilterLevel(LogType level);
    static LogType filterLevel();
    /// Maps "error", "warning" or "info" to a filter level; false for anything else.
    static bool ParseLevel(const std::string& text, LogType& level);

    /// The stream the default handler writes to; null restores stderr.
    static void SetOutput(std::ostream* output);

    /// True when an entry of `type` passes a filter set at `level`.
    static bool PassesFilter(LogType type, LogType level);
};
