/*
 * Tests the command line at two levels: ParseCommandLine on bare argument lists, then RunGame as a
 * whole on unusable paths, a window that cannot open, a missing display and a headless screenshot.
 * The whole-run tests share a fixture that builds a scratch folder before each test and removes it
 * afterwards. Its Run helper captures stderr around the game and hands back the exit code with the
 * text, so a test can check both. Input that cannot be used has to give code 2 and a message that
 * begins with "vantu: ".
 */
#include "app/CommandLine.h"
#include "app/GameMain.h"

#include "tests/support/PipeGuard.h"

#include <engine/gl/ImageFile.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

using Vantu::App::ParseCommandLine;

TEST(CommandLine, ParsesEveryOption) {
    auto result = ParseCommandLine({"--frames", "300", "--data-dir", "/d", "--save-dir", "/s", "--seed", "-7",
                                    "--log-level", "warning", "--debug", "--level", "12"});
    // Stops the test on a failed parse, since reading an empty optional below would be undefined.
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(*result.options.frames, 300);
    EXPECT_EQ(result.options.dataDir, "/d");
    EXPECT_EQ(result.options.saveDir, "/s");
    // The value begins with a dash, yet it is taken as the number for --seed and not as another
    // option.
    EXPECT_EQ(*result.options.seed, -7);
    EXPECT_EQ(result.options.logLevel, "warning");
    EXPECT_TRUE(result.options.debug);
    EXPECT_EQ(*result.options.level, 12);
    // Only --frames was given, and the two limits exclude each other, so this one has to stay
    // unset.
    EXPECT_FALSE(result.options.seconds.has_value());
}

TEST(CommandLine, RejectsBadInputWithAMessage) {
    struct Case {
        std::vector<std::string> args;
        // A part of the expected error, searched for anywhere in the text, so the wording around
        // it is free to change.
        const char* fragment;
    };
    // The --frames rows try several ways to be out of range: 2000000001 is one above the limit,
    // 99999999999999999999 does not fit in 64 bits, and -9223372036854775808 is the lowest signed
    // 64-bit number. The --window and --headless pair is tried in both orders, once with another
    // option between them, so the clash must be found wherever the two stand.
    const Case cases[] = {
        {{"--fast"}, "unknown option '--fast'"},
        {{"--frames"}, "needs a value"},
        {{"--frames", "ten"}, "whole number of frames"},
        {{"--frames", "-1"}, "whole number of frames"},
        {{"--seconds", "1.5x"}, "number of seconds"},
        {{"--seed", "2.5"}, "whole number"},
        {{"--log-level", "verbose"}, "error, warning or info"},
        {{"--frames", "10", "--seconds", "2"}, "not both"},
        {{"--audio", "alsa"}, "null or sdl"},
        {{"--ads", "maybe"}, "watched, closed or unavailable"},
        {{"--language"}, "needs a value"},
        {{"--level", "0"}, "story level from 1"},
        {{"--level", "3.5"}, "story level from 1"},
        // Neither ends a run; from_chars reads both.
        {{"--seconds", "nan"}, "number of seconds from 0 to"},
        {{"--seconds", "inf"}, "number of seconds from 0 to"},
        {{"--seconds", "-inf"}, "number of seconds from 0 to"},
        {{"--seconds", "1e300"}, "number of seconds from 0 to"},
        {{"--seconds", "-0.5"}, "number of seconds from 0 to"},
        {{"--frames", "2000000001"}, "from 0 to 2000000000"},
        {{"--frames", "99999999999999999999"}, "from 0 to 2000000000"},
        {{"--frames", "-9223372036854775808"}, "from 0 to 2000000000"},
        {{"--window", "--headless"}, "give --window or --headless, not both"},
        {{"--headless", "--frames", "1", "--window"}, "give --window or --headless, not both"},
        {{"--screenshot"}, "needs a value"},
        {{"--screenshot", ""}, "needs the path of a PNG file"},
    };
    for (const Case& c : cases) {
        auto result = ParseCommandLine(c.args);
        // Names the row's first option in a failure, as all rows share the same two checks.
        SCOPED_TRACE(c.args.front());
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find(c.fragment), std::string::npos) << result.error;
    }
}

TEST(CommandLine, PlatformChoicesHaveQuietDefaults) {
    auto defaults = ParseCommandLine({});
    EXPECT_EQ(defaults.options.audio, "") << "the mode chooses: sdl in the window, null headless";
    EXPECT_EQ(defaults.options.display, Vantu::App::DisplayMode::Auto);
    EXPECT_TRUE(defaults.options.screenshot.empty());
    EXPECT_EQ(defaults.options.ads, "watched");
    EXPECT_TRUE(defaults.options.language.empty());

    auto chosen = ParseCommandLine({"--audio", "sdl", "--ads", "unavailable", "--language", "zh_TW"});
    ASSERT_TRUE(chosen.ok) << chosen.error;
    EXPECT_EQ(chosen.options.audio, "sdl");
    EXPECT_EQ(chosen.options.ads, "unavailable");
    EXPECT_EQ(chosen.options.language, "zh_TW");
}

TEST(CommandLine, DisplayModesAndScreenshot) {
    using Vantu::App::DisplayMode;
    struct Case {
        std::vector<std::string> args;
        DisplayMode mode;
    };
    // Giving the same mode twice is accepted; only two different modes clash.
    const Case cases[] = {
        {{"--window"}, DisplayMode::Window},
        {{"--headless"}, DisplayMode::Headless},
        {{"--window", "--window"}, DisplayMode::Window},
    };
    for (const Case& c : cases) {
        auto result = ParseCommandLine(c.args);
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_EQ(result.options.display, c.mode) << c.args.front();
    }
    auto shot = ParseCommandLine({"--screenshot", "/tmp/a.png", "--frames", "30"});
    ASSERT_TRUE(shot.ok) << shot.error;
    EXPECT_EQ(shot.options.screenshot, "/tmp/a.png");
}

TEST(CommandLine, SecondsAndHelp) {
    auto result = ParseCommandLine({"--seconds", "2.5", "--help"});
    ASSERT_TRUE(result.ok);
    // The value given before --help is kept: help is a flag beside the other options and does not
    // reset them.
    EXPECT_DOUBLE_EQ(*result.options.seconds, 2.5);
    EXPECT_TRUE(result.options.help);
}

TEST(CommandLine, TakesARemoteConfigFile) {
    auto result = ParseCommandLine({"--remote-config", "/tmp/remote.json"});
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.options.remoteConfig, "/tmp/remote.json");
    EXPECT_TRUE(ParseCommandLine({}).options.remoteConfig.empty());

    auto missing = ParseCommandLine({"--remote-config"});
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.error.find("needs a value"), std::string::npos);
    // The help text has to list the option too, along with the word for its value.
    EXPECT_NE(Vantu::App::UsageText().find("--remote-config PATH"), std::string::npos);
}


namespace {

/// A scratch folder of hostile things to name on the command line.
class HostileCommandLine : public ::testing::Test {
protected:
    void SetUp() override {
        // A writable array, because mkdtemp replaces the six X characters in place with the name
        // it chose.
        char pattern[] = "/tmp/vantu-cli-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        // Each link points to the other, so following either one never reaches a file and the
        // system reports too many levels. The first link can be made before its target exists.
        std::filesystem::create_symlink(root + "/loop-b", root + "/loop-a");
        std::filesystem::create_symlink(root + "/loop-a", root + "/loop-b");
        std::ofstream(root + "/file.json") << "{}";
        std::filesystem::create_directory(root + "/folder");
        // Opening a pipe to read normally blocks until a writer comes, so a game that opened it
        // unchecked would hang. Run therefore goes through ReturnsWithoutWaitingOn with this path.
        TestSupport::MakePipe(root + "/pipe");
    }
    void TearDown() override {
        std::error_code ignored;
        // Without its owner's rights back, a folder may refuse to be emptied by remove_all. Only
        // the permissions test creates these two folders; for the other tests the calls fail and
        // the error is dropped.
        std::filesystem::permissions(root + "/locked", std::filesystem::perms::owner_all, ignored);
        std::filesystem::permissions(root + "/readonly", std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(root, ignored);
    }

    /// The exit code of a run with `args`, and what it wrote to stderr in `error`.
    int Run(const std::vector<std::string>& args, std::string& error) {
        // Stays -1 unless RunGame returns, so an unfinished run matches neither 0 nor 2.
        int code = -1;
        ::testing::internal::CaptureStderr();
        TestSupport::ReturnsWithoutWaitingOn(root + "/pipe", [&] { code = Vantu::App::RunGame(args); });
        error = ::testing::internal::GetCapturedStderr();
        return code;
    }

    /// As Run, in a child process that runs as the "nobody" user.
    int RunAsNobody(const std::vector<std::string>& args, std::string& error) {
        constexpr uid_t NOBODY = 65534;
        int channel[2];
        if (::pipe(channel) != 0) return -1;
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(channel[0]);
            ::dup2(channel[1], STDERR_FILENO);
            // The order matters: once setuid has given up root, the process may no longer change
            // its groups. Code 120 keeps a failed switch apart from the 2 the tests expect of the
            // game.
            if (::setgroups(0, nullptr) != 0 || ::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0) ::_exit(120);
            const int code = Vantu::App::RunGame(args);
            // _exit does not flush buffered output, so both the C++ and the C streams are flushed
            // by hand. Leaving through _exit also keeps the child from running the exit handlers
            // it inherited from the test program.
            std::cerr.flush();
            std::fflush(nullptr);
            ::_exit(code);
        }
        ::close(channel[1]);
        char buffer[512];
        // Reads until the end of the stream, which comes when the last write end is closed; the
        // parent has just closed its own. Reading comes before waitpid because a child with more
        // text than the pipe can hold would block on writing and never exit.
        for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;) error.append(buffer, static_cast<std::size_t>(n));
        ::close(channel[0]);
        int status = 0;
        // The fork result is tested first, since waitpid with -1 would wait for some other child.
        // A child ended by a signal also gives -1, as it has no exit code.
        if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
        return WEXITSTATUS(status);
    }

    std::string root;
    // The real game data, so that a row which passes it fails on its other argument.
    const std::string data = std::string(VANTU_SOURCE_DIR) + "/data";
};

TEST_F(HostileCommandLine, EachEndsTheRunWithCodeTwoAndSaysWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // File names on Linux are commonly limited to 255 bytes, so 256 is one too many.
    const std::string longName = root + "/" + std::string(256, 'x');
    // Rows that fail while the options are parsed need no data folder. The others that test a
    // later option pass the real one, so the run gets past that check. Each kind of path is tried
    // where the opposite is wanted: a file for a folder, a folder for a file.
    std::vector<Case> cases = {
        {{"--data-dir", root + "/loop-a"}, "Too many levels of symbolic links"},
        {{"--data-dir", longName}, "File name too long"},
        {{"--data-dir", root + "/file.json"}, "it is a file, not a folder"},
        {{"--data-dir", root + "/pipe"}, "it is a named pipe, not a folder"},
        {{"--data-dir", root + "/missing"}, "it does not exist"},
        {{"--data-dir", data, "--remote-config", root + "/loop-a"}, "Too many levels of symbolic links"},
        {{"--data-dir", data, "--remote-config", longName}, "File name too long"},
        {{"--data-dir", data, "--remote-config", root + "/folder"}, "it is a folder, not a file"},
        {{"--data-dir", data, "--remote-config", root + "/pipe"}, "it is a named pipe, not a file"},
        {{"--data-dir", data, "--remote-config", "/nonexistent/remote.json"}, "it does not exist"},
        {{"--data-dir", data, "--language", "klingon"}, "unknown language code 'klingon'"},
        {{"--data-dir", data, "--save-dir", root + "/loop-a"}, "Too many levels of symbolic links"},
        {{"--data-dir", data, "--save-dir", root + "/file.json"}, "it is a file, not a folder"},
        {{"--data-dir", data, "--save-dir", longName}, "File name too long"},
        {{"--seconds", "nan"}, "--seconds needs a number of seconds"},
        {{"--seconds", "1e300"}, "--seconds needs a number of seconds"},
        {{"--frames", "-1"}, "--frames needs a whole number of frames"},
        {{"--data-dir", data, "--screenshot", root + "/missing/shot.png"},
         "cannot be written: its folder '"},
        {{"--data-dir", data, "--screenshot", root + "/file.json/shot.png"}, "it is a file, not a folder"},
        {{"--data-dir", data, "--screenshot", root + "/folder"}, "cannot be written: it is a folder"},
        {{"--data-dir", data, "--screenshot", root + "/"}, "cannot be written: it names no file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        std::string error;
        EXPECT_EQ(Run(c.args, error), 2);
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        // Searching backwards from position 0 can only match at the very start, so this checks the
        // prefix.
        EXPECT_EQ(error.rfind("vantu: ", 0), 0u) << error;
    }
}

// Permissions bind everyone but the superuser: run as root (as CI does), the
// rows run in a child process that has given root up for the "nobody" user.
TEST_F(HostileCommandLine, AFolderThatCannotBeSearchedOrAConfigThatCannotBeReadEndsWithCodeTwo) {
    std::filesystem::create_directory(root + "/locked");
    std::ofstream(root + "/secret.json") << "{}";
    std::filesystem::permissions(root + "/secret.json", std::filesystem::perms::none);
    // The owner may list this folder but not enter it, and other users may do neither, so the row
    // is refused both for an ordinary owner and for "nobody".
    std::filesystem::permissions(root + "/locked", std::filesystem::perms::owner_read);
    std::filesystem::create_directory(root + "/readonly");
    // Owner and others may enter and list this folder, but nobody is given the right to write, so
    // only creating the picture fails.
    std::filesystem::permissions(root + "/readonly", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                                        std::filesystem::perms::others_read |
                                                        std::filesystem::perms::others_exec);
    // The child must reach the two, so that only their own permissions refuse it.
    std::filesystem::permissions(root, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                           std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                                           std::filesystem::perms::others_exec);
    const std::vector<std::vector<std::string>> rows = {
        {"--data-dir", root + "/locked"},
        {"--data-dir", data, "--remote-config", root + "/secret.json"},
        // A screenshot must be writable before the run, not found out after it.
        {"--data-dir", data, "--screenshot", root + "/readonly/shot.png"},
    };
    for (const std::vector<std::string>& args : rows) {
        SCOPED_TRACE(args.back());
        std::string error;
        // The effective user is the one permission checks go by, and only root can switch to
        // another user, so an ordinary user runs the row directly.
        const int code = ::geteuid() == 0 ? RunAsNobody(args, error) : Run(args, error);
        EXPECT_EQ(code, 2);
        EXPECT_NE(error.find("Permission denied"), std::string::npos) << error;
        EXPECT_NE(error.find(args.back()), std::string::npos) << "names the path it could not use: " << error;
        EXPECT_EQ(error.rfind("vantu: ", 0), 0u) << error;
    }
}

/// Sets an environment variable (null: unsets it) until the end of the scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        // The text is copied because the pointer from getenv may become invalid once the variable
        // is changed.
        if (const char* old = std::getenv(name)) _old = old;
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        // A variable that was set to empty text is set to empty text again; only one that did not
        // exist is removed.
        if (_old) {
            ::setenv(_name.c_str(), _old->c_str(), 1);
        } else {
            ::unsetenv(_name.c_str());
        }
    }

private:
    std::string _name;
    std::optional<std::string> _old;
};

// SDL's dummy video driver has no OpenGL, so the window fails wherever the test
// runs. On this thread: SDL keeps an error text per thread, which a thread that
// ends (as Run's does) leaves behind.
TEST_F(HostileCommandLine, AWindowForcedWhereNoneCanOpenEndsWithCodeTwoAndSaysWhy) {
    ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    ::testing::internal::CaptureStderr();
    // The limit of one frame ends the run should a window open after all.
    const int code = Vantu::App::RunGame({"--data-dir", data, "--save-dir", root + "/save", "--window", "--frames", "1"});
    const std::string error = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 2);
    EXPECT_NE(error.find("vantu: the window cannot open: "), std::string::npos) << error;
}

TEST_F(HostileCommandLine, WithoutADisplayTheGameRunsHeadlessAndSaysSoInOneLine) {
    ScopedEnv x11("DISPLAY", nullptr);
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    std::string error;
    // The log level keeps lesser messages out of stderr, as the next check compares the whole text
    // and not a part of it.
    EXPECT_EQ(Run({"--data-dir", data, "--save-dir", root + "/save", "--frames", "3", "--log-level", "error"}, error), 0);
    EXPECT_EQ(error, "vantu: no window (DISPLAY and WAYLAND_DISPLAY are not set); running headless\n");
}

}  // namespace

namespace {

TEST_F(HostileCommandLine, AHeadlessScreenshotIsTheLastFrameAsAPngOfTheScreensSize) {
    std::string error;
    const std::string shot = root + "/shots/splash.png";
    // The folder has to exist before the run: a screenshot path in a missing folder ends with code
    // 2.
    std::filesystem::create_directory(root + "/shots");
    ASSERT_EQ(Run({"--data-dir", data, "--save-dir", root + "/save", "--headless", "--frames", "3", "--log-level",
                   "error", "--screenshot", shot},
                  error),
              0)
        << error;
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
    ASSERT_TRUE(ImageFile::ReadPng(shot, rgba, width, height, error)) << error;
    EXPECT_EQ(width, 1080);
    EXPECT_EQ(height, 1920);
    // The splash was on screen: the frame is not the empty black of a failed draw.
    int lit = 0;
    // Steps through four bytes a pixel and leaves alpha out. A pixel counts as lit when red, green
    // and blue add up to more than 30: 10, 10, 10 does not count, 11, 10, 10 does. At 1080 by 1920
    // more than 1036800 pixels have to be lit.
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) lit += rgba[i] + rgba[i + 1] + rgba[i + 2] > 30 ? 1 : 0;
    EXPECT_GT(lit, width * height / 2);
}

}  // namespace
