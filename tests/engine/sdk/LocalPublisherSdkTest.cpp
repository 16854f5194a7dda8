/*
 * Checks how LocalPublisherSdk builds its game configuration and build version from files, how it
 * reports files it can't use, and when it becomes ready. The fixture points the resource system at
 * a private data folder, into which each test writes the files it needs. Initialize reads the
 * shipped defaults first and then lays the user file over them, so files and the user path must be
 * in place before that call. A few tests cover the logged account requests and the recording fake
 * installed as the global instance.
 */
#include <engine/core/LogCapture.h>
#include <engine/loop/World.h>
#include <engine/resources/Resources.h>
#include <engine/sdk/LocalPublisherSdk.h>
#include <engine/sdk/NuboGameConfig.h>
#include <engine/sdk/PublisherSdk.h>
#include <engine/sdk/RecordingPublisherSdk.h>

#include "tests/support/PipeGuard.h"
#include "tests/support/WorldTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

class LocalPublisherSdkTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = std::filesystem::temp_directory_path() /
               ("vantu-sdk-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        // Write creates no folders, so one that a test file goes into has to exist beforehand.
        std::filesystem::create_directories(root / "remote");
        Resources::SetDataRoot(root.string());
    }
    void TearDown() override {
        std::filesystem::remove_all(root);
        WorldTest::TearDown();
    }
    // Replaces a file that already exists. The path is relative to the data folder.
    void Write(const std::string& relative, const std::string& text) const {
        std::ofstream(root / relative) << text;
    }
    std::string PathOf(const std::string& relative) const { return (root / relative).string(); }

    std::filesystem::path root;
    LocalPublisherSdk sdk;
};

TEST_F(LocalPublisherSdkTest, HoldsTheRecordsInitialValuesUntilItReadsAFile) {
    // Read before Initialize, so these values come from the record's own initialisers and not from
    // a file.
    const NuboGameConfig& record = sdk.gameConfig();
    EXPECT_EQ(record.ConfigVersion, 0);
    EXPECT_EQ(record.NoAdsOfferLevel, 9);
    EXPECT_EQ(record.RateUsLevel, 10);
    EXPECT_EQ(record.FirstInterLevel, 8);
    EXPECT_FLOAT_EQ(record.BricksByCastleMultiplier, 1.0f);
    EXPECT_TRUE(record.LevelOverrides.empty());

    sdk.Initialize();  // no shipped file in this data folder
    EXPECT_EQ(sdk.gameConfig().RateUsLevel, 10);
}

TEST_F(LocalPublisherSdkTest, TheUserFileReplacesTheShippedDefaultsFieldByField) {
    // RateUsLevel and LevelOverrides appear only here and must survive the user file.
    // ConfigVersion is in both files, and the user's 3 wins over 1.
    Write(LocalPublisherSdk::DEFAULTS_FILE, R"({"ConfigVersion": 1, "RateUsLevel": 20, "LevelOverrides": "{}"})");
    // AllPricesMultiplier appears only here, and the unknown key is ignored.
    Write("user.json", R"({"ConfigVersion": 3, "AllPricesMultiplier": 0.5, "unknown": 1})");
    // The user file is given by its full path, while the shipped one is looked up under the data
    // root.
    sdk.SetUserConfigFile(PathOf("user.json"));
    sdk.Initialize();

    EXPECT_EQ(sdk.gameConfig().ConfigVersion, 3);
    EXPECT_FLOAT_EQ(sdk.gameConfig().AllPricesMultiplier, 0.5f);
    EXPECT_EQ(sdk.gameConfig().RateUsLevel, 20);
    EXPECT_EQ(sdk.gameConfig().LevelOverrides, "{}");
}

TEST_F(LocalPublisherSdkTest, AFileThatCannotBeUsedIsReportedByNameAndChangesNothing) {
    struct Case {
        const char* defaults;  // null: no shipped file
        const char* user;      // null: the user file does not exist
        int expectedVersion;
        const char* fragment;
    };
    // In the first three rows the user file is unusable, so version 4 from the defaults stands. In
    // the fourth the defaults are unusable and the user file names no version, so it stays at the
    // initial 0.
    const Case cases[] = {
        {R"({"ConfigVersion": 4})", R"({"ConfigVersion": )", 4, "user.json' is not valid"},
        {R"({"ConfigVersion": 4})", R"([1, 2])", 4, "user.json' is not valid"},
        {R"({"ConfigVersion": 4})", nullptr, 4, "cannot read the game configuration file"},
        {R"(not json)", R"({"RateUsLevel": 11})", 0, "GameConfig.json' is not valid"},
        // A value of the wrong kind keeps its default; the message names the file and the field.
        {R"({"ConfigVersion": 4})", R"({"ConfigVersion": 5, "RateUsLevel": "x"})", 5,
         "user.json: field RateUsLevel: expected a whole number, found a text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fragment);
        // Both files are removed first, because a null in a row means that the file is absent and
        // the previous row may have written it.
        std::filesystem::remove(root / LocalPublisherSdk::DEFAULTS_FILE);
        std::filesystem::remove(root / "user.json");
        if (c.defaults != nullptr) Write(LocalPublisherSdk::DEFAULTS_FILE, c.defaults);
        if (c.user != nullptr) Write("user.json", c.user);

        LogCapture capture;
        // A new SDK for each row starts from the initial values, so nothing read in an earlier row
        // can satisfy this one.
        LocalPublisherSdk fresh;
        fresh.SetUserConfigFile(PathOf("user.json"));
        fresh.Initialize();

        EXPECT_EQ(fresh.gameConfig().ConfigVersion, c.expectedVersion);
        // Exactly one message is expected, so the usable file of the pair must not add an error of
        // its own.
        ASSERT_EQ(capture.errors().size(), 1u);
        EXPECT_NE(capture.errors()[0].message.find(c.fragment), std::string::npos) << capture.errors()[0].message;
    }
}

// A named pipe is refused at once, and an object of many keys reads in
// time proportional to its size (the unknown keys are ignored).
TEST_F(LocalPublisherSdkTest, AHostileUserFileNeitherBlocksNorStalls) {
    // Opening a named pipe for reading normally waits until something opens it for writing, so a
    // plain read here could hang the test run.
    TestSupport::MakePipe(PathOf("pipe.json"));
    std::string manyKeys = R"({"ConfigVersion": 6)";
    // Builds 300000 distinct keys, enough for a reader whose cost grows with the square of the key
    // count to stall noticeably.
    for (int i = 0; i < 300000; ++i) manyKeys += ",\"k" + std::to_string(i) + "\":" + std::to_string(i);
    Write("many.json", manyKeys + "}");
    struct Case {
        const char* file;
        int expectedVersion;
        const char* fragment;  // "" for none
    };
    // Version 0 for the pipe is the initial value, as nothing was read. Version 6 is the first key
    // of the large file and shows that this file was read.
    for (const Case& c : {Case{"pipe.json", 0, "pipe.json: it is a named pipe, not a file"}, Case{"many.json", 6, ""}}) {
        SCOPED_TRACE(c.file);
        LogCapture capture;
        LocalPublisherSdk fresh;
        fresh.SetUserConfigFile(PathOf(c.file));
        // The guard gets the pipe's path in both rows, although only the first row reads from it.
        ASSERT_TRUE(TestSupport::ReturnsWithoutWaitingOn(PathOf("pipe.json"), [&] { fresh.Initialize(); }));
        EXPECT_EQ(fresh.gameConfig().ConfigVersion, c.expectedVersion);
        if (c.fragment[0] == '\0') {
            EXPECT_TRUE(capture.errors().empty());
        } else {
            EXPECT_TRUE(capture.Contains(c.fragment));
        }
    }
}

TEST_F(LocalPublisherSdkTest, TurnsReadyTheSetNumberOfFramesAfterInitialize) {
    // With 0 the loop below doesn't run and the SDK must be ready straight after Initialize. With
    // 3 it must still be unready before the first, second and third step, and ready after the
    // third.
    for (int frames : {0, 1, 3}) {
        SCOPED_TRACE(frames);
        LocalPublisherSdk fresh;
        fresh.SetReadyAfterFrames(frames);
        EXPECT_FALSE(fresh.isInitialized());
        fresh.Initialize();
        for (int i = 0; i < frames; ++i) {
            EXPECT_FALSE(fresh.isInitialized()) << "frame " << i;
            World::Step();
        }
        EXPECT_TRUE(fresh.isInitialized());
    }
}

TEST_F(LocalPublisherSdkTest, TheRecordingFakeHandsOutTheRecordTheTestSets) {
    RecordingPublisherSdk fake;
    PublisherSdk::SetInstance(&fake);
    // The record is changed after the fake was installed, and again after a read. Both values come
    // through, so a test can alter the configuration at any point without installing the fake
    // again.
    fake.config.UpdateNeeded = 1;
    EXPECT_EQ(PublisherSdk::Instance().gameConfig().UpdateNeeded, 1);
    fake.config.UpdateNeeded = 0;
    EXPECT_EQ(PublisherSdk::Instance().gameConfig().UpdateNeeded, 0);
}

TEST_F(LocalPublisherSdkTest, TheBuildVersionComesFromTheProjectFileOrTheDefaultWithAWarning) {
    struct Case {
        const char* project;  // nullptr: no file
        const char* expected;
        bool warns;
    };
    // The rows cover a usable value, a missing key, a value of the wrong kind, a broken file and
    // no file. The last four give the default version.
    const Case cases[] = {
        {R"({"layers": [], "buildVersion": "1.4.2"})", "1.4.2", false},
        {R"({"layers": []})", LocalPublisherSdk::DEFAULT_BUILD_VERSION, true},
        {R"({"buildVersion": 7})", LocalPublisherSdk::DEFAULT_BUILD_VERSION, true},
        {"{not json", LocalPublisherSdk::DEFAULT_BUILD_VERSION, true},
        {nullptr, LocalPublisherSdk::DEFAULT_BUILD_VERSION, true},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(root / "project.json");
        if (c.project != nullptr) Write("project.json", c.project);
        LogCapture capture;
        // One SDK serves every row, without Initialize, and still answers for the current file.
        // BuildVersion therefore can't hold on to the answer of its first call.
        EXPECT_EQ(sdk.BuildVersion(), c.expected) << (c.project ? c.project : "no file");
        // The warning names the key in each failing row, even when the file itself is missing.
        EXPECT_EQ(capture.Contains("buildVersion"), c.warns) << (c.project ? c.project : "no file");
        // Falling back to the default version is a warning, not an error.
        EXPECT_TRUE(capture.errors().empty());
    }
}

TEST_F(LocalPublisherSdkTest, ConsentRulesAreKnownNotToApplyAndTheOtherRequestsAreLogged) {
    // A held false means that the rules are known not to apply; an empty optional would mean that
    // the answer isn't known.
    EXPECT_EQ(sdk.ConsentRulesApply(), std::optional<bool>(false));
    LogCapture capture;
    sdk.RevokeConsent();
    // The text is logged in quotes, which keeps a value with spaces readable as one piece.
    sdk.OpenSupportPage("player 7");
    sdk.ShowRateAppPrompt(4);
    EXPECT_TRUE(capture.Contains("Consent revoked"));
    EXPECT_TRUE(capture.Contains("Support page opened: \"player 7\""));
    EXPECT_TRUE(capture.Contains("Rate prompt shown, rating 4"));
    EXPECT_TRUE(capture.errors().empty());
}

TEST_F(LocalPublisherSdkTest, TheShippedProjectNamesItsBuildVersion) {
    // Replaces the fixture's private folder with the data folder of the source tree, so this test
    // depends on the real project file.
    Resources::SetDataRoot(std::string(VANTU_SOURCE_DIR) + "/data");
    LogCapture capture;
    // Changing the version in the project file means changing it here too.
    EXPECT_EQ(sdk.BuildVersion(), "1.0.0");
    // No warning means that the version was read from the file and isn't the fallback.
    EXPECT_FALSE(capture.Contains("buildVersion"));
}

}  // namespace
