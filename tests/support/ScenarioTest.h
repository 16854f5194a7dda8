#pragma once
#include "WorldTest.h"

#include <engine/core/LogCapture.h>
#include <engine/platform/FakeWallClock.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

/// A world for scenario tests: a fresh world, a fake wall clock at a fixed
/// date, an empty temporary save folder, and a capture of the engine log
/// that fails the test on any error it was not told to expect.
class ScenarioTest : public WorldTest {
protected:
    /// 2026-01-01 00:00:00 UTC.
    static constexpr std::int64_t START_UNIX_SECONDS = 1767225600;

    void SetUp() override;
    void TearDown() override;

    /// An error whose message contains `fragment` is part of the scenario.
    void ExpectErrorContaining(std::string fragment) { _expectedErrors.push_back(std::move(fragment)); }

    LogCapture& log() { return *_log; }
    FakeWallClock& clock() { return _clock; }
    const std::filesystem::path& saveDir() const { return _saveDir; }

private:
    std::unique_ptr<LogCapture> _log;
    FakeWallClock _clock{START_UNIX_SECONDS};
    std::filesystem::path _saveDir;
    std::vector<std::string> _expectedErrors;
};
