#pragma once
#include <engine/resources/Resources.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <unistd.h>

namespace TestSupport {

/// An empty data folder of the running test's own (test cases run as
/// parallel processes), made the resources' data root; removed on destruction.
class TempDataRoot {
public:
    explicit TempDataRoot(const std::string& prefix) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        _root = std::filesystem::temp_directory_path() /
                (prefix + "-" + (info != nullptr ? info->name() : "test") + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_root);
        Resources::SetDataRoot(_root.string());
    }
    ~TempDataRoot() {
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }
    TempDataRoot(const TempDataRoot&) = delete;
    TempDataRoot& operator=(const TempDataRoot&) = delete;

    /// Writes data/resources/<path>.json.
    void WriteResource(const std::string& path, const std::string& json) const {
        const std::filesystem::path file = _root / "resources" / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }

    /// Copies a folder's files in, keeping their paths below it (a fixture
    /// folder, or a part of the shipped data such as "data/assets/UI").
    void CopyIn(const std::filesystem::path& from, const std::filesystem::path& to = {}) const {
        const std::filesystem::path target = _root / to;
        std::filesystem::create_directories(target);
        std::filesystem::copy(from, target,
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }

    /// The shipped sprites the shipped UI templates name (frames, panels,
    /// icons), so a test that loads one of those templates sees no missing picture.
    void CopyShippedUILooks() const {
        const std::filesystem::path data = std::filesystem::path(VANTU_SOURCE_DIR) / "data";
        for (const char* folder : {"resources/UI/Frames", "assets/UI/Frames", "assets/UI/Icons", "assets/Icons/Abilities"}) {
            CopyIn(data / folder, folder);
        }
    }

    const std::filesystem::path& path() const { return _root; }

private:
    std::filesystem::path _root;
};

}  // namespace TestSupport
