/*
 * Scans the engine's sources line by line with one pattern and fails if a line includes a header
 * from a game folder. Offenders are gathered over the whole tree first, so one run reports them
 * all.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// The engine must stand alone: no file under engine/ may include a header of
// the game's folders, whatever the include style.
TEST(Layering, EngineIncludesNoGameHeader) {
    // The folder must come right after the quote or bracket, or after leading "../" steps:
    // "../../core/X.h" matches, while <engine/core/X.h> does not.
    const std::regex gameInclude(
        R"(^\s*#\s*include\s*[<"](\.\./)*(core|ui|entities|battle|meta|screens|tutorial|diagnostics|app)/)");
    std::vector<std::string> offenders;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(VANTU_SOURCE_DIR) / "engine")) {
        if (!entry.is_regular_file()) continue;
        const auto ext = entry.path().extension();
        if (ext != ".h" && ext != ".cpp" && ext != ".hpp") continue;
        std::ifstream in(entry.path());
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            if (std::regex_search(line, gameInclude)) {
                offenders.push_back(entry.path().string() + ":" + std::to_string(number) + ": " + line);
            }
        }
    }
    std::string report;
    for (const auto& o : offenders) report += o + "\n";
    EXPECT_TRUE(offenders.empty()) << report;
}
