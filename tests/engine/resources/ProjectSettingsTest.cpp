/*
 * Checks how project.json and build.json become project-wide state: layer names, tags, the
 * collision matrix, navigation agents, screen size and the scene build list. The first test reads
 * the values the fixture has already mounted. The others write small faulty or unusual folders
 * under the test temp directory and load those, expecting either changed settings or a false
 * result with an error text.
 */
#include <engine/resources/ProjectSettings.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <engine/core/LogCapture.h>
#include <engine/math/LayerMask.h>
#include <engine/platform/Screen.h>
#include <engine/resources/EngineData.h>
#include <engine/scene/SceneManager.h>

#include "tests/engine/serialization/SerializationTestTypes.h"

namespace {

using ProjectData = DataTest;

// Deletes whatever an earlier run left under this name, so a stale file cannot make a missing-file
// case pass. Calling it twice with one name discards the first folder's content.
std::filesystem::path TempData(const std::string& name) {
    std::filesystem::path root = std::filesystem::path(testing::TempDir()) / name;
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    return root;
}

}  // namespace

TEST_F(ProjectData, MountReadsLayersTagsMatrixAgentsScreenAndBuildList) {
    EXPECT_EQ(LayerMask::NameToLayer("Ground"), 8);
    EXPECT_EQ(LayerMask::LayerToName(9), "Tower");
    EXPECT_EQ(ProjectSettings::tags(), (std::vector<std::string>{"Untagged", "Player"}));
    EXPECT_EQ(Screen::width(), 720);
    EXPECT_EQ(Screen::height(), 1280);

    // Both orders are asked because a pair has one answer whichever layer comes first. 9 with 9
    // shows that a layer can also be kept from colliding with itself.
    EXPECT_FALSE(ProjectSettings::LayersCollide(8, 5));
    EXPECT_FALSE(ProjectSettings::LayersCollide(5, 8));
    EXPECT_FALSE(ProjectSettings::LayersCollide(9, 9));
    EXPECT_TRUE(ProjectSettings::LayersCollide(8, 8));
    EXPECT_TRUE(ProjectSettings::LayersCollide(0, 31));

    // The fatal checks stop the test before an index or a pointer is used that would not be valid.
    ASSERT_EQ(ProjectSettings::navigationAgents().size(), 2u);
    EXPECT_EQ(ProjectSettings::navigationAgents()[0].name, "Humanoid");
    ASSERT_NE(ProjectSettings::FindAgent(3), nullptr);
    EXPECT_FLOAT_EQ(ProjectSettings::FindAgent(3)->maxSlope, 30.0f);
    EXPECT_FLOAT_EQ(ProjectSettings::FindAgent("Humanoid")->stepHeight, 0.4f);
    EXPECT_EQ(ProjectSettings::FindAgent(1), nullptr);

    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 3);
    EXPECT_EQ(SceneManager::buildList()[0], "scenes/Main");
}

TEST_F(ProjectData, AMatrixOfRowsSetsEachPair) {
    std::filesystem::path root = TempData("project-rows");
    std::string rows;
    for (int a = 0; a < 32; ++a) {
        rows += a == 0 ? "[" : ",[";
        // Only row 2, column 3 is false, while row 3, column 2 stays true. Asking for (3, 2) below
        // therefore shows that one false cell clears the pair in both directions.
        for (int b = 0; b < 32; ++b) rows += std::string(b == 0 ? "" : ",") + (a == 2 && b == 3 ? "false" : "true");
        rows += "]";
    }
    std::ofstream(root / "project.json") << R"({"layerCollisionMatrix": [)" << rows << "]}";
    ASSERT_TRUE(ProjectSettings::Load(root.string()));
    EXPECT_FALSE(ProjectSettings::LayersCollide(3, 2));
    EXPECT_TRUE(ProjectSettings::LayersCollide(2, 2));
}

TEST_F(ProjectData, APairNamingALayerBeyondTheRangeIsReportedNotWrapped) {
    std::filesystem::path root = TempData("project-wide-layer");
    // 4294967296 is 2^32, which becomes 0 when cut to 32 bits. A wrapped index would silently
    // switch off the pair (0, 1), so that pair is checked after the failed load.
    std::ofstream(root / "project.json") << R"({"layerCollisionMatrix": [[4294967296, 1]]})";
    LogCapture log;
    std::string error;
    EXPECT_FALSE(ProjectSettings::Load(root.string(), &error));
    EXPECT_NE(error.find("layerCollisionMatrix[0]: unknown layer"), std::string::npos) << error;
    EXPECT_TRUE(ProjectSettings::LayersCollide(0, 1));
}

TEST_F(ProjectData, MountFailsClearlyWhenTheFolderOrAFileIsMissing) {
    struct Case {
        std::string folder;
        const char* expected;
    };
    std::filesystem::path noBuild = TempData("no-build");
    // An empty but valid project file lets the mount get past it, so the error has to come from
    // the absent build.json.
    std::ofstream(noBuild / "project.json") << "{}";
    std::filesystem::path badProject = TempData("bad-project");
    std::ofstream(badProject / "project.json") << "{\"layers\": [";
    for (const Case& c : {Case{"/nonexistent/data", "no data folder"},
                          Case{TempData("empty").string(), "project.json"},
                          Case{noBuild.string(), "build.json"},
                          Case{badProject.string(), "parse error"}}) {
        SCOPED_TRACE(c.folder);
        LogCapture log;
        std::string error;
        EXPECT_FALSE(EngineData::Mount(c.folder, &error));
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        EXPECT_FALSE(log.errors().empty());
    }
}
