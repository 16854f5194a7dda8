// The publisher's game configuration from a file, end to end: the local SDK
// reads it, the remote-configuration service takes its config version, and
// Configs hands out that version's assets.

#include "core/config/Configs.h"
#include "core/config/GameConfig.h"
#include "core/config/remote/RemoteService.h"

#include "tests/core/config/RemoteFixture.h"

#include <engine/sdk/LocalPublisherSdk.h>
#include <engine/sdk/PublisherSdk.h>

#include <gtest/gtest.h>

using namespace Vantu;

namespace {

// Swaps the recording SDK of the base fixture for the local one that reads files, leaving the rest
// of the world as it is.
class RemoteConfigFileTest : public Tests::RemoteFixture {
protected:
    void SetUp() override {
        RemoteFixture::SetUp();
        // Must follow the base SetUp, which installs the recording SDK and writes an empty version
        // registry; the lines here replace both.
        PublisherSdk::SetInstance(&local);
        local.SetReadyAfterFrames(2);
        WriteFile(dataRoot / LocalPublisherSdk::DEFAULTS_FILE, R"({"ConfigVersion": 0, "RateUsLevel": 12})");
        WriteAsset("Remote/V2/GameConfig", R"({"$class": "GameConfig", "IsDebug": false, "FinishUiDelay": 7})");
        // Version 2 maps to a GameConfig with a delay of 7. The base GameConfig asset omits the
        // field and so yields 2, which lets the delay reveal whose asset was served.
        WriteAsset("RemoteVersionConfigs", R"({"$class": "RemoteVersionConfigs",
            "ConfigVersions": [{"Version": 2, "Configs": ["Remote/V2/GameConfig"]}]})");
        userFile = (saveDir() / "user-remote.json").string();
    }

    // Call it after any user file has been written and set, since it initialises the SDK and then
    // starts the service. It uses EXPECT_TRUE because ASSERT macros cannot be used in a function
    // that returns a value.
    float FinishUiDelayAfterStart() {
        local.Initialize();
        RemoteService* service = StartService();
        EXPECT_TRUE(service->Inited());
        return Configs::Get<GameConfig>()->FinishUiDelay;
    }

    LocalPublisherSdk local;
    std::string userFile;
};

TEST_F(RemoteConfigFileTest, AUserFileChoosesTheVersionWhoseAssetsConfigsHandsOut) {
    WriteFile(userFile, R"({"ConfigVersion": 2})");
    local.SetUserConfigFile(userFile);

    EXPECT_FLOAT_EQ(FinishUiDelayAfterStart(), 7.0f);
    EXPECT_EQ(RemoteService::Instance()->RemoteConfigVersion(), 2);
    // Fields the user file leaves out keep the shipped defaults.
    EXPECT_EQ(local.gameConfig().RateUsLevel, 12);
}

TEST_F(RemoteConfigFileTest, WithoutAUserFileTheShippedDefaultsChooseNoVersion) {
    EXPECT_FLOAT_EQ(FinishUiDelayAfterStart(), 2.0f);
    EXPECT_EQ(RemoteService::Instance()->RemoteConfigVersion(), 0);
}

TEST_F(RemoteConfigFileTest, AMalformedUserFileIsReportedAndTheShippedDefaultsServe) {
    WriteFile(userFile, R"({"ConfigVersion": 2,)");
    local.SetUserConfigFile(userFile);
    // Announces the error beforehand, as the file is read during the start below.
    ExpectErrorContaining("user-remote.json");

    EXPECT_FLOAT_EQ(FinishUiDelayAfterStart(), 2.0f);
    EXPECT_EQ(local.gameConfig().RateUsLevel, 12);
    // The assertion also guards the index into the error list on the next line.
    ASSERT_EQ(log().errors().size(), 1u);
    EXPECT_NE(log().errors()[0].message.find("is not valid"), std::string::npos) << log().errors()[0].message;
}

}  // namespace
