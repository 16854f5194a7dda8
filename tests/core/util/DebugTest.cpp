/*
 * Checks which messages Debug writes, the prefix it gives them, and that its hooks receive the
 * same text as the log. A LogCapture or a keeper takes the place of the engine's log handler,
 * while a HookRecorder listens on the hooks, so both outputs of a call can be compared. The hooks,
 * the debug mode and its source are static and would leak from one test into the next, which is
 * why the fixture resets them after each test. Handlers are local objects and have to be
 * uninstalled before they are destroyed.
 */
#include "core/util/Debug.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <engine/core/LogCapture.h>
#include <engine/core/StaticState.h>

namespace {

/// Records what each hook was called with, as "Hook:text".
struct HookRecorder {
    std::vector<std::string> calls;

    // The closure holds `this`, so the recorder must not be moved or destroyed while something may
    // still log. The name is copied into the closure, since the parameter ends with this call.
    void Listen(Debug::MessageHook& hook, const std::string& name) {
        hook.Add(Handler<std::string>::Closure(
            1, [this, name](const std::string& text) { calls.push_back(name + ":" + text); }, name));
    }
    void ListenAll() {
        Listen(Debug::OnLog, "OnLog");
        Listen(Debug::OnWarning, "OnWarning");
        Listen(Debug::OnError, "OnError");
        Listen(Debug::OnException, "OnException");
    }
};

/// Keeps copies of the errors the exception log receives (a capture keeps only their text).
class ExceptionKeeper : public ILogHandler {
public:
    std::vector<std::string> lines;
    std::vector<std::exception_ptr> exceptions;

    void LogFormat(LogType, const Object*, const std::string& message) override { lines.push_back(message); }
    void LogException(const std::exception& e, const Object*) override {
        // The error arrives as a reference that is valid during this call, so a copy is kept.
        // Copying it as std::exception would cut off the inner error, hence the cast; other errors
        // are reduced to their text.
        const auto* withInner = dynamic_cast<const ExceptionWithInner*>(&e);
        exceptions.push_back(withInner != nullptr ? std::make_exception_ptr(*withInner)
                                                  : std::make_exception_ptr(std::runtime_error(e.what())));
    }
};

class DebugTest : public ::testing::Test {
protected:
    void TearDown() override { StaticState::ResetAll(); }
};

}  // namespace

TEST_F(DebugTest, DebugModeOffWritesOnlyErrorsAndExceptions) {
    LogCapture capture;
    HookRecorder hooks;
    hooks.ListenAll();
    Debug::SetDebugMode(false);

    Debug::Log("abc");
    Debug::LogWarning("abc");
    Debug::LogFormat("{0}", 5);
    EXPECT_TRUE(capture.entries().empty());
    EXPECT_TRUE(hooks.calls.empty());

    // Errors and exceptions pass with debug mode off, and their hooks are called too, with the
    // prefixed text.
    Debug::LogError("abc");
    Debug::LogException(std::runtime_error("abc"));
    ASSERT_EQ(capture.entries().size(), 2u);
    EXPECT_EQ(capture.entries()[0].type, LogType::Error);
    EXPECT_EQ(capture.entries()[0].message, "Error: abc");
    EXPECT_EQ(capture.entries()[1].type, LogType::Exception);
    EXPECT_EQ(capture.entries()[1].message, "Exception: abc");
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"OnError:Error: abc", "OnException:Exception: abc"}));
}

TEST_F(DebugTest, DebugModeOnPrefixesEveryLevelAndCallsItsHookWithTheSameText) {
    LogCapture capture;
    HookRecorder hooks;
    hooks.ListenAll();
    Debug::SetDebugMode(true);

    Debug::Log("abc");
    Debug::LogWarning("abc");
    Debug::LogError("abc");
    Debug::LogFormat("{0} of {1}", 3, 4);

    ASSERT_EQ(capture.entries().size(), 4u);
    EXPECT_EQ(capture.entries()[0].type, LogType::Log);
    EXPECT_EQ(capture.entries()[0].message, "Log: abc");
    EXPECT_EQ(capture.entries()[1].type, LogType::Warning);
    EXPECT_EQ(capture.entries()[1].message, "Warning: abc");
    EXPECT_EQ(capture.entries()[2].type, LogType::Error);
    EXPECT_EQ(capture.entries()[2].message, "Error: abc");
    EXPECT_EQ(capture.entries()[3].message, "Log: 3 of 4");
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"OnLog:Log: abc", "OnWarning:Warning: abc",
                                                     "OnError:Error: abc", "OnLog:Log: 3 of 4"}));
}

TEST_F(DebugTest, DebugModeIsReadFromItsSourceOnEveryCall) {
    LogCapture capture;
    bool debug = false;
    Debug::SetDebugModeSource([&debug] { return debug; });
    Debug::SetDebugMode(true);  // the flag is not read while another source is installed

    Debug::Log("first");
    // The source reads this local through a reference, so the change takes effect at the next call
    // without installing anything again.
    debug = true;
    Debug::Log("second");
    // An empty source gives the decision back to the flag. That was set to true above, so it has
    // to be switched off here for "third" to stay out of the log.
    Debug::SetDebugModeSource({});
    Debug::SetDebugMode(false);
    Debug::Log("third");

    ASSERT_EQ(capture.entries().size(), 1u);
    EXPECT_EQ(capture.entries()[0].message, "Log: second");
}

TEST_F(DebugTest, LogExceptionWritesANewErrorWhoseInnerErrorIsTheGivenOne) {
    ExceptionKeeper keeper;
    Logger::SetLogHandler(&keeper);
    try {
        throw std::logic_error("abc");
    } catch (const std::exception& e) {
        Debug::LogException(e);
    }
    // This error is not being handled in a catch block when it is logged, so the checks on it
    // further down are limited to the texts.
    Debug::LogException(std::invalid_argument("outside"));
    // Uninstalled before the first ASSERT, which can leave the test early and would otherwise
    // leave the logger pointing at a destroyed keeper.
    Logger::SetLogHandler(nullptr);

    ASSERT_EQ(keeper.exceptions.size(), 2u);
    try {
        // Rethrowing gives back the concrete type. An error that is no ExceptionWithInner would
        // escape the catch below and fail the test.
        std::rethrow_exception(keeper.exceptions[0]);
    } catch (const ExceptionWithInner& error) {
        EXPECT_STREQ(error.what(), "Exception: abc");
        EXPECT_EQ(error.innerMessage(), "abc");
        // Inside the handler the inner error is the very one being handled.
        EXPECT_THROW(std::rethrow_exception(error.inner()), std::logic_error);
    }
    try {
        std::rethrow_exception(keeper.exceptions[1]);
    } catch (const ExceptionWithInner& error) {
        EXPECT_STREQ(error.what(), "Exception: outside");
        EXPECT_EQ(error.innerMessage(), "outside");
    }
}

// The order in which handlers were added is part of the contract, so a shared list records it
// instead of two counters.
TEST_F(DebugTest, TwoErrorHandlersAreBothCalledInTheOrderAdded) {
    LogCapture capture;
    std::vector<std::string> order;
    Debug::OnError.Add(Handler<std::string>::Closure(1, [&order](const std::string&) { order.push_back("first"); },
                                                     "first"));
    Debug::OnError.Add(Handler<std::string>::Closure(2, [&order](const std::string&) { order.push_back("second"); },
                                                     "second"));
    Debug::LogError("x");
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

TEST_F(DebugTest, LogHandlerPassesEntriesOnAndReportsExceptionsFirst) {
    LogCapture capture;
    std::vector<std::string> reported;
    {
        Debug::LogHandler handler(
            Handler<std::string>::Closure(1, [&reported](const std::string& text) { reported.push_back(text); },
                                          "report"));
        // The capture was installed first, so it is the handler that the new one takes over as its
        // default and forwards to.
        EXPECT_EQ(handler.defaultLog(), &capture);
        Logger::SetLogHandler(&handler);

        Logger::Log(LogType::Warning, "plain");
        Logger::LogException(std::runtime_error("abc"));
        EXPECT_EQ(Logger::logHandler(), &handler);
    }
    // Destroyed while installed: the handler it replaced is back.
    EXPECT_EQ(Logger::logHandler(), &capture);

    ASSERT_EQ(capture.entries().size(), 2u);
    EXPECT_EQ(capture.entries()[0].type, LogType::Warning);
    EXPECT_EQ(capture.entries()[0].message, "plain");
    // The engine's handler gets the original exception, not the wrapper.
    EXPECT_EQ(capture.entries()[1].message, "abc");
    // The warning is passed on without a report; the callback is for exceptions.
    ASSERT_EQ(reported.size(), 1u);
    // The text reads from the outside in: the wrapper's type name and its message "Exception:
    // abc", then the arrow, then the type and message of the original error.
    EXPECT_EQ(reported[0], "Exception: Exception: abc ---> std::runtime_error: abc");
}

TEST_F(DebugTest, StaticResetClearsHooksAndDebugMode) {
    HookRecorder hooks;
    hooks.ListenAll();
    Debug::SetDebugMode(true);
    // Its callback gives the reset something to clear for the last expectation; the handler is not
    // installed in the logger.
    Debug::LogHandler handler(Handler<std::string>::Closure(1, [](const std::string&) {}, "cb"));

    StaticState::ResetAll();

    EXPECT_FALSE(Debug::IsDebugMode());
    // One sum covers the four hooks: a handler left on one of them would make it differ from 0.
    EXPECT_EQ(Debug::OnLog.count() + Debug::OnWarning.count() + Debug::OnError.count() + Debug::OnException.count(),
              0);
    EXPECT_FALSE(static_cast<bool>(Debug::LogHandler::OnException));
}

TEST_F(DebugTest, ANullMessageLogsAsAnEmptyText) {
    LogCapture capture;
    // Building a std::string from a null pointer is undefined, so the null has to be caught before
    // the prefix is joined. The entry is then the prefix alone, including its trailing space.
    const char* none = nullptr;
    Debug::LogError(none);
    ASSERT_EQ(capture.entries().size(), 1u);
    EXPECT_EQ(capture.entries()[0].message, "Error: ");
}
