#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The game's folders by tier. A folder may include its own headers and those
// of any lower tier; folders of one tier do not include each other. core/ is
// the bottom, app/ (the composition root) the top.
const std::map<std::string, int> TIERS{
    {"core", 0},
    {"ui", 1}, {"entities", 1},
    {"battle", 2}, {"meta", 2},
    {"screens", 3}, {"tutorial", 3}, {"diagnostics", 3},
    {"app", 4},
};

struct AllowedEdge {
    const char* from;    // a folder
    const char* to;      // a header, or a folder prefix ending in '/'
    const char* reason;  // one line: why this edge is needed
};

// Edges that go up or across a tier. Each one is a debt with its reason;
// an entry that no include uses any more fails the test, so the table only
// shrinks. core/ has none.
const AllowedEdge ALLOWED[] = {
    // Same tier: ui and entities.
    {"ui", "entities/units/", "unit cards show the stats registry's values"},
    {"ui", "entities/effects/SkipitParticle.h", "the skip-token effect flies to the wallet bar"},
    {"ui", "meta/config/", "the looting reward markers read their rewards, coin bunches and card packs from the meta configs"},
    // Up from entities.
    {"entities", "battle/bots/", "an army's info reads the bots' unit ratios and unit settings"},
    {"entities", "battle/config/", "armies and unit stats read the smart-bot and difficulty configs"},
    {"entities", "meta/economy/LeaderboardManager.h", "a unit's level and a tower's health follow the player's league"},
    {"entities", "battle/drawing/WaveDrawCallback.h", "a death spawn announces the player's new units as a drawn wave"},
    {"entities", "meta/castle/CastlesManager.h", "a coin chest is worth the current castle's coin bunches"},
    {"entities", "ui/widgets/fills/", "entity bars fill like every UI bar"},
    // Same tier: meta and battle.
    {"meta", "battle/config/LevelsConfig.h", "the save migration maps old level indices through the levels config"},
    {"meta", "battle/flow/LevelData.h", "the deck power comparison reads the current level's power gap"},
    {"meta", "battle/config/SmartBotConfig.h", "an opponent's rating spreads by the smart bot's trophy range"},
    {"battle", "meta/castle/CastlesManager.h",
     "the level kind and the location follow the current castle (the first castle has no defense or extra bots)"},
    {"battle", "meta/config/MetaConfig.h", "the spell timers read each spell's unlock entry from the meta config"},
    {"battle", "meta/castle/BuildingSequence.h", "match making hides the menu castle while it presents the opponent"},
    {"battle", "meta/config/ChestsConfig.h", "the finish screen's win-streak cups show the pack of the chest they grant"},
};

int TierOf(const std::string& folder) {
    auto it = TIERS.find(folder);
    return it == TIERS.end() ? -1 : it->second;
}

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

struct Include {
    std::string file;
    int line;
    std::string folder;  // of the including file
    std::string header;  // as written, "battle/bots/SpawnSettings.h"
};

std::vector<Include> ScanGameIncludes() {
    const std::regex include(R"(^\s*#\s*include\s*[<"]([A-Za-z_]+)/([^">]+)[">])");
    std::vector<Include> found;
    for (const auto& [folder, tier] : TIERS) {
        const fs::path root = fs::path(VANTU_SOURCE_DIR) / folder;
        if (!fs::exists(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file()) continue;
            const auto ext = entry.path().extension();
            if (ext != ".h" && ext != ".cpp") continue;
            std::ifstream in(entry.path());
            std::string text;
            int number = 0;
            while (std::getline(in, text)) {
                ++number;
                std::smatch match;
                if (!std::regex_search(text, match, include) || TierOf(match[1]) < 0) continue;
                found.push_back({fs::relative(entry.path(), VANTU_SOURCE_DIR).string(), number, folder,
                                 std::string(match[1]) + "/" + std::string(match[2])});
            }
        }
    }
    return found;
}

// The tree is read once for all the tests of this file.
const std::vector<Include>& GameIncludes() {
    static const std::vector<Include> includes = ScanGameIncludes();
    return includes;
}

const AllowedEdge* FindAllowed(const Include& include) {
    for (const AllowedEdge& edge : ALLOWED) {
        if (include.folder == edge.from && StartsWith(include.header, edge.to)) return &edge;
    }
    return nullptr;
}

}  // namespace

// Each game folder includes only its own headers, those of the folders below
// it and the edges the table names with their reason.
TEST(Layering, GameFoldersIncludeOnlyDownward) {
    std::string report;
    for (const Include& include : GameIncludes()) {
        const std::string to = include.header.substr(0, include.header.find('/'));
        if (to == include.folder || TierOf(to) < TierOf(include.folder)) continue;
        if (FindAllowed(include) != nullptr) continue;
        report += include.file + ":" + std::to_string(include.line) + ": " + include.header + "\n";
    }
    EXPECT_TRUE(report.empty()) << "includes that go up or across a tier (move the code down, add an interface "
                                   "in core, or add the edge to the table with its reason):\n"
                                << report;
}

TEST(Layering, CoreIncludesNoOtherGameFolder) {
    std::string report;
    for (const Include& include : GameIncludes()) {
        if (include.folder != "core") continue;
        if (!StartsWith(include.header, "core/")) report += include.file + ": " + include.header + "\n";
    }
    EXPECT_TRUE(report.empty()) << report;
}

// A table entry that no include needs any more is removed, so the table
// never hides a new edge behind an old reason.
TEST(Layering, EveryAllowedEdgeIsStillUsed) {
    std::set<const AllowedEdge*> used;
    for (const Include& include : GameIncludes()) {
        const std::string to = include.header.substr(0, include.header.find('/'));
        if (to == include.folder || TierOf(to) < TierOf(include.folder)) continue;
        if (const AllowedEdge* edge = FindAllowed(include)) used.insert(edge);
    }
    for (const AllowedEdge& edge : ALLOWED) {
        EXPECT_TRUE(used.count(&edge) == 1) << edge.from << " -> " << edge.to << " is no longer needed";
        EXPECT_FALSE(std::string(edge.reason).empty()) << edge.from << " -> " << edge.to << " has no reason";
        EXPECT_GT(TierOf(edge.from), 0) << "core takes no upward edge: " << edge.to;
    }
}
