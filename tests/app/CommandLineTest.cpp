#include "app/CommandLine.h"
#include "app/GameMain.h"

#include <gtest/gtest.h>

using Vantu::App::ParseCommandLine;

TEST(CommandLine, ParsesEveryOption) {
    auto result = ParseCommandLine({"--frames", "300", "--data-dir", "/d", "--save-dir", "/s", "--seed", "-7",
                                    "--log-level", "warning", "--debug"});
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(*result.options.frames, 300);
    EXPECT_EQ(result.options.dataDir, "/d");
    EXPECT_EQ(result.options.saveDir, "/s");
    EXPECT_EQ(*result.options.seed, -7);
    EXPECT_EQ(result.options.logLevel, "warning");
    EXPECT_TRUE(result.options.debug);
    EXPECT_FALSE(result.options.seconds.has_value());
}

TEST(CommandLine, RejectsBadInputWithAMessage) {
    struct Case {
        std::vector<std::string> args;
        const char* fragment;
    };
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
    };
    for (const Case& c : cases) {
        auto result = ParseCommandLine(c.args);
        SCOPED_TRACE(c.args.front());
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find(c.fragment), std::string::npos) << result.error;
    }
}

TEST(CommandLine, PlatformChoicesHaveQuietDefaults) {
    auto defaults = ParseCommandLine({});
    EXPECT_EQ(defaults.options.audio, "null");
    EXPECT_EQ(defaults.options.ads, "watched");
    EXPECT_TRUE(defaults.options.language.empty());

    auto chosen = ParseCommandLine({"--audio", "sdl", "--ads", "unavailable", "--language", "zh_TW"});
    ASSERT_TRUE(chosen.ok) << chosen.error;
    EXPECT_EQ(chosen.options.audio, "sdl");
    EXPECT_EQ(chosen.options.ads, "unavailable");
    EXPECT_EQ(chosen.options.language, "zh_TW");
}

TEST(CommandLine, SecondsAndHelp) {
    auto result = ParseCommandLine({"--seconds", "2.5", "--help"});
    ASSERT_TRUE(result.ok);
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
    EXPECT_NE(Vantu::App::UsageText().find("--remote-config PATH"), std::string::npos);
}

TEST(CommandLine, AMissingRemoteConfigFileEndsTheRunWithCodeTwo) {
    const std::string data = std::string(VANTU_SOURCE_DIR) + "/data";
    EXPECT_EQ(Vantu::App::RunGame({"--data-dir", data, "--remote-config", "/nonexistent/remote.json"}), 2);
}

TEST(CommandLine, AnUnknownLanguageCodeEndsTheRunWithCodeTwo) {
    const std::string data = std::string(VANTU_SOURCE_DIR) + "/data";
    EXPECT_EQ(Vantu::App::RunGame({"--data-dir", data, "--language", "klingon"}), 2);
}
