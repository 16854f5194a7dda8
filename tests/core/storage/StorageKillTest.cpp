// Saves must survive the app being killed at any moment: a child process
// saves every record in a loop and is killed at arbitrary points; after each
// kill every record file on disk must read back whole. The writer reports its
// first full round through a pipe and the random kill delay starts from there,
// so every kill finds files on disk however slow the machine is.

#include "tests/core/storage/AllRecords.h"
#include "tests/core/storage/StorageFixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <random>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Vantu::Tests {
namespace {

constexpr int KILLS = 40;
constexpr int MAX_LIFE_MICROSECONDS = 12000;

[[noreturn]] void SaveForever(int readyFd) {
    for (int n = 0;; ++n) {
        for (const RecordEntry& record : AllRecords()) {
            record.fill(n);
            record.save();
        }
        for (std::size_t i = 0; i < AllRecords().size(); ++i) Storages::UpdateSaveQueue();
        if (n == 0) {
            const char ready = 1;
            [[maybe_unused]] const ssize_t sent = ::write(readyFd, &ready, 1);
            ::close(readyFd);
        }
    }
}

/// Blocks until the writer has finished its first round; false when it ended
/// before (the pipe closes without a byte).
bool AwaitFirstRound(int readyFd) {
    char ready = 0;
    ssize_t got = 0;
    do {
        got = ::read(readyFd, &ready, 1);
    } while (got < 0 && errno == EINTR);
    ::close(readyFd);
    return got == 1;
}

using StorageKill = StorageFixture;

TEST_F(StorageKill, EveryFileReadsBackWholeWhereverTheWriterIsKilled) {
    std::mt19937 delays(20261227);
    std::uniform_int_distribution<int> life(0, MAX_LIFE_MICROSECONDS);
    int filesChecked = 0;
    for (int kill = 0; kill < KILLS; ++kill) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            SaveForever(ready[1]);
        }
        ::close(ready[1]);
        const bool firstRoundDone = AwaitFirstRound(ready[0]);
        if (firstRoundDone) ::usleep(static_cast<useconds_t>(life(delays)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(firstRoundDone) << "the writer ended before its first round";
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own";

        for (const RecordEntry& record : AllRecords()) {
            const std::string file = std::string(record.name) + ".json";
            if (!HasFile(file)) continue;
            std::vector<std::string> errors;
            EXPECT_TRUE(record.create()->FromJson(ReadFile(file), &errors))
                << file << " after kill " << kill << ": " << (errors.empty() ? "" : errors.front());
            ++filesChecked;
        }
    }
    EXPECT_GT(filesChecked, 0);

    // A start after the last kill reads every record without keeping anything aside.
    Restart();
    for (const RecordEntry& record : AllRecords()) record.get();
    for (const std::string& name : Files()) EXPECT_EQ(name.find(".corrupt-"), std::string::npos) << name;
}

}  // namespace
}  // namespace Vantu::Tests
