/*
 * Prefixes messages, writes them to the engine's log and then tells the listeners of that level.
 * Messages and warnings first pass the debug-mode check, errors do not. Exceptions are wrapped in
 * an error that keeps the original inside, both when logged directly and when LogHandler reports
 * an engine exception to its callback. The hooks, the callback and the debug mode are static
 * state, cleared together by one registered reset.
 */
#include "core/util/Debug.h"

#include <memory>
#include <typeinfo>
#include <utility>

#include <engine/core/StaticState.h>
#include <engine/core/TypeNames.h>

namespace {

struct DebugModeState {
    std::function<bool()> source;
    bool flag = false;
};

// Built on first use, so it is ready even for code that runs during static initialisation.
DebugModeState& Mode() {
    static DebugModeState state;
    return state;
}

void ResetDebugState() {
    Debug::OnLog.Clear();
    Debug::OnWarning.Clear();
    Debug::OnError.Clear();
    Debug::OnException.Clear();
    Debug::LogHandler::OnException = Debug::LogHandler::ExceptionCallback();
    Mode() = DebugModeState{};
}

[[maybe_unused]] const bool DEBUG_STATE_REGISTERED = (StaticState::Register("Debug", ResetDebugState), true);

/// The error being handled right now when it is `e` itself, so that the inner
/// error keeps its own type; otherwise a copy of its message.
std::exception_ptr CaptureInner(const std::exception& e) {
    if (std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& handled) {
            // The same address proves that `e` is the handled error; a different error being
            // handled at the time must not be logged as its cause.
            if (&handled == &e) return current;
        } catch (...) {
        }
    }
    // The copy is a std::runtime_error, so the original type name is lost on this path.
    return std::make_exception_ptr(std::runtime_error(e.what()));
}

/// Runs `read` on the error held by `e`; false when it is not a std::exception.
template <typename F>
bool Inspect(const std::exception_ptr& e, F read) {
    // Rethrowing a null exception_ptr is undefined, so null stops here.
    if (!e) return false;
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& inner) {
        read(inner);
        return true;
    } catch (...) {
    }
    return false;
}

ExceptionWithInner MakeLoggedError(const std::string& message, std::exception_ptr inner) {
    return ExceptionWithInner("Exception: " + message, std::move(inner));
}

void WriteAndNotify(LogType type, const std::string& text, Debug::MessageHook& hook) {
    Logger::Log(type, text);
    hook.Invoke(text);
}

}  // namespace

Debug::MessageHook Debug::OnLog;
Debug::MessageHook Debug::OnWarning;
Debug::MessageHook Debug::OnError;
Debug::MessageHook Debug::OnException;
Debug::LogHandler::ExceptionCallback Debug::LogHandler::OnException;

std::string ExceptionWithInner::innerMessage() const {
    std::string message;
    // For an inner error outside std::exception the message stays empty, while innerTypeName says
    // "unknown exception".
    Inspect(_inner, [&message](const std::exception& e) { message = e.what(); });
    return message;
}

std::string ExceptionWithInner::innerTypeName() const {
    if (!_inner) return "";
    std::string name = "unknown exception";
    Inspect(_inner, [&name](const std::exception& e) { name = DemangledTypeName(typeid(e).name()); });
    return name;
}

bool Debug::IsDebugMode() {
    const DebugModeState& mode = Mode();
    // A set source hides the flag; SetDebugMode still stores it for when the source is emptied.
    return mode.source ? mode.source() : mode.flag;
}

void Debug::SetDebugModeSource(std::function<bool()> source) { Mode().source = std::move(source); }

void Debug::SetDebugMode(bool enabled) { Mode().flag = enabled; }

void Debug::Log(std::string_view message) {
    if (!IsDebugMode()) return;
    WriteAndNotify(LogType::Log, "Log: " + std::string(message), OnLog);
}

void Debug::LogWarning(std::string_view message) {
    if (!IsDebugMode()) return;
    WriteAndNotify(LogType::Warning, "Warning: " + std::string(message), OnWarning);
}

void Debug::LogError(std::string_view message) {
    WriteAndNotify(LogType::Error, "Error: " + std::string(message), OnError);
}

void Debug::LogException(const std::exception& e) {
    ExceptionWithInner error = MakeLoggedError(e.what(), CaptureInner(e));
    Logger::LogException(error);
    OnException.Invoke(error.what());
}

void Debug::LogException(std::exception_ptr e) {
    // Stays for a null or non-standard error. The message must be read before `e` is moved into
    // the wrapper.
    std::string message = "unknown exception";
    Inspect(e, [&message](const std::exception& inner) { message = inner.what(); });
    ExceptionWithInner error = MakeLoggedError(message, std::move(e));
    Logger::LogException(error);
    OnException.Invoke(error.what());
}

// Only remembers the current handler; installing this one is left to the caller.
Debug::LogHandler::LogHandler(ExceptionCallback exceptionCallBack) : _defaultLog(Logger::logHandler()) {
    OnException = std::move(exceptionCallBack);
}

Debug::LogHandler::~LogHandler() {
    if (Logger::logHandler() == this) Logger::SetLogHandler(_defaultLog);
}

void Debug::LogHandler::LogFormat(LogType logType, const Object* context, const std::string& message) {
    _defaultLog->LogFormat(logType, context, message);
}

void Debug::LogHandler::LogException(const std::exception& exception, const Object* context) {
    if (OnException) {
        ExceptionWithInner error = MakeLoggedError(exception.what(), CaptureInner(exception));
        OnException(FullText(error));
    }
    // The remembered handler gets the original error, not the wrapped one made for the callback.
    _defaultLog->LogException(exception, context);
}

std::string Debug::LogHandler::FullText(const ExceptionWithInner& error) {
    // The wrapped what() already starts with "Exception: ", so a std::runtime_error "boom" gives
    // "Exception: Exception: boom ---> ", then its type name and ": boom".
    std::string text = "Exception: " + std::string(error.what());
    if (error.inner()) text += " ---> " + error.innerTypeName() + ": " + error.innerMessage();
    return text;
}
