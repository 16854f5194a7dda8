#include "app/DebugMode.h"

#include "core/config/Configs.h"
#include "core/config/GameConfig.h"
#include "core/util/Debug.h"

#include "tests/core/config/RemoteFixture.h"

#include <gtest/gtest.h>

#include <typeindex>
#include <typeinfo>

namespace Vantu::Tests {
namespace {

using DebugMode = RemoteFixture;

const ::GameConfig* PlainGameConfig() { return Configs::Get<::GameConfig>(std::type_index(typeid(::GameConfig))); }

TEST_F(DebugMode, FollowsTheGameConfigsSwitchReadAfreshOnEveryCall) {
    App::UseGameConfigDebugMode(false);
    EXPECT_FALSE(Debug::IsDebugMode());
    Configs::Get<::GameConfig>()->IsDebug = true;  // the debug screen flips the loaded copy
    EXPECT_TRUE(Debug::IsDebugMode());
}

TEST_F(DebugMode, TheDebugOptionSwitchesTheLoadedConfigSoEveryReaderSeesIt) {
    App::UseGameConfigDebugMode(true);
    EXPECT_TRUE(PlainGameConfig()->IsDebug);
    EXPECT_TRUE(Debug::IsDebugMode());
    // The remote service reads the same flag: in debug mode the stored override (-1) picks no version.
    sdk.config.ConfigVersion = 2;
    EXPECT_EQ(StartService()->RemoteConfigVersion(), -1);
}

TEST_F(DebugMode, DataWithoutTheRemoteRegistriesLeavesDebugModeOffInsteadOfThrowing) {
    std::filesystem::remove(dataRoot / "resources" / "RemoteVersionConfigs.json");
    App::UseGameConfigDebugMode(false);
    EXPECT_FALSE(Debug::IsDebugMode());
}

}  // namespace
}  // namespace Vantu::Tests
