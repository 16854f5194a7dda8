/*
 * Checks the logger's line format, its severity filter, its treatment of exceptions and how
 * handlers are installed and restored. Logger settings are shared by the whole process, so most
 * tests change them through scoped objects: one sends the default handler's output to a string,
 * and a LogCapture installs itself as the handler until it is destroyed. The later tests follow a
 * chain of captures through forwarding, destruction out of order and a reset of static state.
 */
#include <engine/core/Log.h>
#include <engine/core/LogCapture.h>
#include <engine/core/Object.h>
#include <engine/core/StaticState.h>

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

namespace {

/// Points the default handler at a string stream for the test's lifetime.
struct CapturedOutput {
    std::ostringstream stream;
    CapturedOutput() { Logger::SetOutput(&stream); }
    // Runs before the stream member is destroyed, so the logger lets go of it in time. The filter
    // level goes back as well, since a test may have raised it.
    ~CapturedOutput() {
        Logger::SetOutput(nullptr);
        Logger::SetFilterLevel(LogType::Log);
    }
};

class NamedObject : public Object {
public:
    explicit NamedObject(const char* name) { SetName(name); }
};

// Not derived from std::exception, so there is no what() to take a message from.
struct CustomError {};

}  // namespace

TEST(Logger, DefaultHandlerWritesOneTaggedLinePerEntry) {
    CapturedOutput out;
    NamedObject context("Castle");
    Logger::Log(LogType::Error, "broken");
    Logger::Log(LogType::Warning, "odd", &context);
    Logger::Log(LogType::Log, "hello");
    Logger::LogException(std::runtime_error("boom"), &context);
    EXPECT_EQ(out.stream.str(),
              "[error] broken\n"
              "[warning] odd (context: Castle)\n"
              "[info] hello\n"
              "[exception] boom (context: Castle)\n");
}

TEST(Logger, FilterLevelDropsLessSevereEntriesOfTheDefaultHandlerOnly) {
    struct Case {
        const char* level;
        // The last flag is true in every row and also covers assert and exception entries: even
        // the strictest level tried here lets those through.
        bool info, warning, error;
    };
    for (const Case& c : {Case{"info", true, true, true}, Case{"warning", false, true, true},
                          Case{"error", false, false, true}}) {
        SCOPED_TRACE(c.level);
        // Made anew for each row, which gives an empty stream and puts the filter back at the end
        // of the row.
        CapturedOutput out;
        LogType level{};
        ASSERT_TRUE(Logger::ParseLevel(c.level, level));
        Logger::SetFilterLevel(level);
        Logger::Log(LogType::Log, "i");
        Logger::Log(LogType::Warning, "w");
        Logger::Log(LogType::Assert, "a");
        Logger::LogException(std::runtime_error("x"));
        const std::string text = out.stream.str();
        EXPECT_EQ(text.find("[info] i") != std::string::npos, c.info);
        EXPECT_EQ(text.find("[warning] w") != std::string::npos, c.warning);
        EXPECT_EQ(text.find("[assert] a") != std::string::npos, c.error);
        EXPECT_EQ(text.find("[exception] x") != std::string::npos, c.error);
    }
    // An installed handler sees everything whatever the filter.
    CapturedOutput out;
    Logger::SetFilterLevel(LogType::Error);
    // The capture takes the default handler's place, and the filter belongs to that handler, so an
    // info entry arrives although the level is Error.
    LogCapture capture;
    Logger::Log(LogType::Log, "quiet");
    EXPECT_TRUE(capture.Contains("quiet"));
}

TEST(Logger, ParseLevelRejectsUnknownNames) {
    LogType level = LogType::Warning;
    EXPECT_FALSE(Logger::ParseLevel("verbose", level));
    // Names are matched with their case: "error" parses and "Error" does not. A failed parse
    // leaves the output argument alone, so the preset Warning survives both calls.
    EXPECT_FALSE(Logger::ParseLevel("Error", level));
    EXPECT_EQ(level, LogType::Warning);
}

TEST(Logger, ExceptionPointerKeepsTheMessageOrSaysUnknown) {
    LogCapture capture;
    try {
        throw std::logic_error("bad state");
    } catch (...) {
        Logger::LogException(std::current_exception());
    }
    try {
        throw CustomError{};
    } catch (...) {
        Logger::LogException(std::current_exception());
    }
    // An empty pointer holds nothing to rethrow, and std::rethrow_exception requires a non-null
    // one, so this case needs its own path. It ends in the same text as an unknown type.
    Logger::LogException(std::exception_ptr());
    ASSERT_EQ(capture.entries().size(), 3u);
    EXPECT_EQ(capture.entries()[0].message, "bad state");
    EXPECT_EQ(capture.entries()[1].message, "unknown exception");
    EXPECT_EQ(capture.entries()[2].message, "unknown exception");
    for (const LogEntry& entry : capture.entries()) EXPECT_EQ(entry.type, LogType::Exception);
}

TEST(Logger, NullHandlerRestoresTheDefault) {
    ILogHandler* defaultHandler = Logger::logHandler();
    {
        LogCapture capture;
        EXPECT_EQ(Logger::logHandler(), &capture);
        // Takes the capture out while it still exists. Its destructor at the end of the scope must
        // then leave the restored default handler in place.
        Logger::SetLogHandler(nullptr);
        EXPECT_EQ(Logger::logHandler(), defaultHandler);
    }
    EXPECT_EQ(Logger::logHandler(), defaultHandler);
}

TEST(LogCapture, RecordsInOrderAndRestoresThePreviousHandler) {
    ILogHandler* before = Logger::logHandler();
    {
        LogCapture capture;
        Logger::Log(LogType::Log, "one");
        Logger::Log(LogType::Error, "two");
        Logger::Log(LogType::Warning, "three");
        Logger::Log(LogType::Assert, "four");
        ASSERT_EQ(capture.entries().size(), 4u);
        EXPECT_EQ(capture.entries()[1].type, LogType::Error);
        EXPECT_EQ(capture.entries()[2].message, "three");
        // Picks the Error and Assert entries in their order and leaves out Log and Warning, so two
        // of the four remain.
        const std::vector<LogEntry> errors = capture.errors();
        ASSERT_EQ(errors.size(), 2u);
        EXPECT_EQ(errors[0].message, "two");
        EXPECT_EQ(errors[1].message, "four");
        // Matches part of a message: "hre" is found inside "three".
        EXPECT_TRUE(capture.Contains("hre"));
        EXPECT_FALSE(capture.Contains("five"));
        capture.Clear();
        EXPECT_TRUE(capture.entries().empty());
    }
    EXPECT_EQ(Logger::logHandler(), before);
}

TEST(LogCapture, ForwardsToThePreviousHandlerOnlyWhenAsked) {
    LogCapture outer;
    {
        // Stands in front of the outer capture and passes nothing on, so "hidden" is missing from
        // the outer entries.
        LogCapture silent;
        Logger::Log(LogType::Log, "hidden");
    }
    {
        // With true, both plain entries and exceptions are recorded here and also reach the outer
        // capture.
        LogCapture forwarding(true);
        Logger::Log(LogType::Log, "shared");
        Logger::LogException(std::runtime_error("thrown"));
        EXPECT_EQ(forwarding.entries().size(), 2u);
    }
    ASSERT_EQ(outer.entries().size(), 2u);
    EXPECT_EQ(outer.entries()[0].message, "shared");
    EXPECT_EQ(outer.entries()[1].type, LogType::Exception);
}

TEST(LogCapture, DestroyedOutOfOrderNeverLeavesADanglingHandler) {
    LogCapture outer;
    // Held by raw pointers so that they can be deleted in an order that nested scopes would not
    // allow.
    auto* first = new LogCapture;
    auto* second = new LogCapture(true);
    delete first;  // not installed: its place in the chain goes to what it replaced
    // The remaining capture forwards, and what it had replaced is now deleted. The text reaches
    // the outer capture only because the chain was joined again around the gap.
    Logger::Log(LogType::Log, "still fine");
    delete second;
    EXPECT_EQ(Logger::logHandler(), &outer);
    EXPECT_TRUE(outer.Contains("still fine"));
}

TEST(LogCapture, SurvivesAWorldResetWhileOtherHandlersAndSettingsDoNot) {
    CapturedOutput out;
    {
        LogCapture capture;
        Logger::SetFilterLevel(LogType::Error);
        // The reset puts the filter level back to Log but keeps the capture installed, so a test
        // can go on recording across it.
        StaticState::ResetAll();
        EXPECT_EQ(Logger::logHandler(), &capture);
        EXPECT_EQ(Logger::filterLevel(), LogType::Log);
    }
    struct Plain : ILogHandler {
        void LogFormat(LogType, const Object*, const std::string&) override {}
        void LogException(const std::exception&, const Object*) override {}
    } plain;
    Logger::SetLogHandler(&plain);
    // An ordinary handler is dropped by the reset, so the logger no longer points at this local
    // object when the test returns.
    StaticState::ResetAll();
    EXPECT_NE(Logger::logHandler(), &plain);
}
