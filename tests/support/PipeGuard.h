#pragma once
// A named pipe for tests that put one where a file is expected, and a guard
// that keeps such a test from hanging should the code under test ever wait
// on the pipe: after a minute it opens the pipe for writing and closes it
// again, so a blocked open or read sees the end of the file, and the test
// fails instead of hanging. The code under test never waits, so the guard's
// time never decides an outcome.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TestSupport {

inline void MakePipe(const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0) << path; }

/// Runs `call`; false (and a test failure) when it blocked on the pipe at `pipe`.
inline bool ReturnsWithoutWaitingOn(const std::string& pipe, const std::function<void()>& call) {
    std::future<void> done = std::async(std::launch::async, call);
    if (done.wait_for(std::chrono::minutes(1)) == std::future_status::ready) {
        done.get();
        return true;
    }
    // A writer that comes and goes: the waiting reader gets its end of file.
    const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
    done.wait();
    ADD_FAILURE() << "the call waited on the named pipe " << pipe;
    return false;
}

}  // namespace TestSupport
