#pragma once
// The game's logger in front of the engine's log. Ordinary messages and
// warnings are written only in debug mode; errors and exceptions always.
// Each level has a hook the debug overlays listen on.

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <engine/core/Delegate.h>
#include <engine/core/Log.h>
#include <engine/text/Format.h>

/// An error that carries the error it was made from, for the exception log.
class ExceptionWithInner : public std::runtime_error {
public:
    ExceptionWithInner(const std::string& message, std::exception_ptr inner)
        : std::runtime_error(message), _inner(std::move(inner)) {}

    /// The error this one was made from (null for none).
    const std::exception_ptr& inner() const { return _inner; }
    /// The inner error's message, or "" when there is none.
    std::string innerMessage() const;
    /// The inner error's type name, or "" when there is none.
    std::string innerTypeName() const;

private:
    std::exception_ptr _inner;
};

class Debug {
public:
    using MessageHook = Delegate<std::string>;

    /// Called with the written text after each message of that level. Each
    /// may hold several handlers, all called in the order added.
    static MessageHook OnLog;
    static MessageHook OnWarning;
    static MessageHook OnError;
    static MessageHook OnException;

    /// Writes "Log: {message}" as information, in debug mode only.
    static void Log(std::string_view message);
    /// Writes "Warning: {message}" as a warning, in debug mode only.
    static void LogWarning(std::string_view message);
    /// Writes "Error: {message}" as an error, always.
    static void LogError(std::string_view message);
    /// A null text logs as an empty one.
    static void Log(const char* message) { Log(Text(message)); }
    static void LogWarning(const char* message) { LogWarning(Text(message)); }
    static void LogError(const char* message) { LogError(Text(message)); }
    /// Writes a new error "Exception: {e.what()}" whose inner error is `e` to
    /// the engine's exception log, always.
    static void LogException(const std::exception& e);
    /// The same for the error being handled in a catch (...) block.
    static void LogException(std::exception_ptr e);

    /// In debug mode, formats the text and passes it to Log.
    template <typename... Args>
    static void LogFormat(std::string_view format, const Args&... args) {
        if (!IsDebugMode()) return;
        Log(::Format(format, args...));
    }

    /// Whether ordinary messages and warnings are written, read afresh on
    /// every call from the debug-mode source.
    static bool IsDebugMode();
    /// Replaces where the debug mode is read from; an empty function restores
    /// the default source, the flag of SetDebugMode.
    static void SetDebugModeSource(std::function<bool()> source);
    /// The flag the default source reads.
    static void SetDebugMode(bool enabled);

    class LogHandler;

private:
    static std::string_view Text(const char* message) {
        return message != nullptr ? std::string_view(message) : std::string_view();
    }
};

/// Put in front of the engine's log handler by the debug screen: passes
/// every entry on unchanged, and reports each engine exception to a callback
/// first.
class Debug::LogHandler : public ILogHandler {
public:
    using ExceptionCallback = Handler<std::string>;

    /// The callback given at the last construction.
    static ExceptionCallback OnException;

    /// Remembers the engine's handler in place now as the one to pass to.
    explicit LogHandler(ExceptionCallback exceptionCallBack);
    /// Puts the remembered handler back when this one is still installed.
    ~LogHandler() override;
    LogHandler(const LogHandler&) = delete;
    LogHandler& operator=(const LogHandler&) = delete;

    void LogFormat(LogType logType, const Object* context, const std::string& message) override;
    void LogException(const std::exception& exception, const Object* context) override;

    ILogHandler* defaultLog() const { return _defaultLog; }

    /// "Type: message ---> InnerType: inner message": the full text form of
    /// an error made from another.
    static std::string FullText(const ExceptionWithInner& error);

private:
    ILogHandler* _defaultLog;
};
