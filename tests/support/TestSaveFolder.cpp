// Every test process gets its own empty save folder, so a test that touches
// a save record without setting a folder of its own never reads or writes the
// player's real saves. ScenarioTest still sets a folder per test. gtest's
// TempDir() points inside it too, so fixtures that name fixed folders there
// never meet another test process's (other shards, other checkouts' runs on
// the same machine).
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace {

std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}

void RemoveFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(Folder(), ignored);
}

const bool g_folderSet = [] {
    Folder() = std::filesystem::temp_directory_path() / ("vantu-test-home-" + std::to_string(::getpid()));
    std::error_code ignored;
    std::filesystem::create_directories(Folder(), ignored);
    ::setenv("XDG_DATA_HOME", Folder().c_str(), 1);
    const std::filesystem::path temp = Folder() / "tmp";
    std::filesystem::create_directories(temp, ignored);
    ::setenv("TEST_TMPDIR", (temp.string() + "/").c_str(), 1);
    std::atexit(&RemoveFolder);
    return true;
}();

}  // namespace
