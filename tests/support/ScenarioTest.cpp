/*
 * Wraps the base world in a scenario's surroundings and undoes them afterwards. Set-up starts the
 * log capture and fake clock once the world is up, and empties the save folder before the engine
 * is pointed at it. Tear-down judges the captured errors first, while the capture still holds
 * them.
 */
#include "ScenarioTest.h"

#include <engine/platform/FileSystem.h>
#include <engine/platform/WallClock.h>

#include <unistd.h>

namespace {
std::filesystem::path NewSaveDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("vantu-") + info->test_suite_name() + "-" + info->name() + "-" +
                       std::to_string(::getpid());
    // The process id keeps the same test, run in parallel processes, out of another's folder.
    return std::filesystem::temp_directory_path() / name;
}
}  // namespace

void ScenarioTest::SetUp() {
    WorldTest::SetUp();
    _log = std::make_unique<LogCapture>();
    WallClock::SetSource(&_clock);
    _saveDir = NewSaveDir();
    std::filesystem::remove_all(_saveDir);
    std::filesystem::create_directories(_saveDir);
    FileSystem::SetPersistentDataPath(_saveDir.string());
}

void ScenarioTest::TearDown() {
    for (const LogEntry& entry : _log->errors()) {
        bool expected = false;
        for (const std::string& fragment : _expectedErrors) {
            if (entry.message.find(fragment) != std::string::npos) expected = true;
        }
        if (!expected) ADD_FAILURE() << "Unexpected error in the log: " << entry.message;
    }
    WorldTest::TearDown();
    _log.reset();
    // The fake clock is a member of the fixture, so the engine must let go of its address before
    // the fixture dies.
    WallClock::SetSource(nullptr);
    std::filesystem::remove_all(_saveDir);
}
