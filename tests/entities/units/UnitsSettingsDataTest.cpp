/*
 * Checks the settings data on disk, not game logic. The fixture registers the serialized types and
 * mounts the project's data folder; each test on units then calls StatsManager::Init and walks the
 * entries of StatsManager::SettingsPaths(), or a hand-picked set of unit types. The army settings
 * are loaded straight through Resources instead. Two of the tests also capture the log, so an
 * error logged while loading fails them even if the values read afterwards look right.
 */
#include "entities/units/MortalEntitySettings.h"
#include "entities/units/StatsManager.h"
#include "entities/units/UnitsStatsTypes.h"

#include "tests/support/WorldTest.h"

#include "app/EntryPoints.h"

#include "entities/framework/army/ArmySettings.h"
#include "entities/framework/army/ArmyTypes.h"

#include <engine/core/LogCapture.h>
#include <engine/resources/EngineData.h>
#include <engine/resources/Resources.h>
#include <engine/serialization/TypeRegistry.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace Vantu {
namespace {

using Managers::StatsManager;

// The shipped settings: each kind's asset loads without a fault and holds
// numbers a battle can run on.
class UnitsSettingsDataTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        App::RegisterGameTypes();
        RegisterUnitsStatsTypes();
        Entities::RegisterArmyTypes();
        std::string error;
        // A fatal failure in SetUp makes gtest skip the test body, so a missing data folder gives
        // one clear error, not a failure per asset.
        ASSERT_TRUE(EngineData::Mount(std::string(VANTU_SOURCE_DIR) + "/data", &error)) << error;
    }
};

TEST_F(UnitsSettingsDataTest, EverySettingsAssetLoadsWithPlayableNumbers) {
    // The capture has to exist before Init, or errors logged while the settings load would be
    // missed by the loop at the end.
    LogCapture log;
    StatsManager::Init();
    for (const auto& [type, path] : StatsManager::SettingsPaths()) {
        SCOPED_TRACE(path);
        // Fatal because the next line dereferences the settings straight away.
        ASSERT_TRUE(StatsManager::HasData(type));
        const MortalEntityStats& stats = StatsManager::GetSettings(type)->Stats;
        EXPECT_GT(stats.MaxHitPoints, 0.0f);
        EXPECT_GT(stats.AttackInfo.AttackTime, 0.0f);
        EXPECT_GT(stats.ProgressionLevelsLerp, 0.0f);
        EXPECT_GE(stats.GeometricProgressionMultiplier.y, 1.0f);
        EXPECT_GE(stats.EnergyCost, 0.0f);
        EXPECT_GE(stats.AggroRadius, stats.AttackRadius) << "a unit must see as far as it reaches";
    }
    for (const auto& entry : log.errors()) ADD_FAILURE() << entry.message;
}

TEST_F(UnitsSettingsDataTest, BigUnitsWalkAsTheLargeAgentKindAndTheRestAsHumanoids) {
    StatsManager::Init();
    // A new big unit has to be added here; any type outside the set is expected to have agent id
    // 0.
    const std::set<MortalEntityType> large{MortalEntityType::Mammoth, MortalEntityType::Catapult,
                                           MortalEntityType::Ballista};
    for (const auto& [type, path] : StatsManager::SettingsPaths()) {
        // With a start position of 0, rfind can match only at the beginning, so this is a prefix
        // test that skips the spells.
        if (path.rfind(StatsManager::PATH_TO_SPELLS, 0) == 0) continue;
        SCOPED_TRACE(path);
        const NavigationId& id = StatsManager::GetSettings(type)->NavigationAgentSettings.NavigationId;
        EXPECT_EQ(id.AgentId, large.count(type) != 0 ? 1 : 0);
        EXPECT_EQ(id.AgentArea, 0) << "the walkable area";
    }
}

TEST_F(UnitsSettingsDataTest, MeleeGroundUnitsCannotReachFliersAndFliersAreNotBarredFromGround) {
    StatsManager::Init();
    for (MortalEntityType type : {MortalEntityType::Knight, MortalEntityType::Wolf, MortalEntityType::Mammoth,
                                  MortalEntityType::Shieldman, MortalEntityType::Ninja}) {
        EXPECT_TRUE(StatsManager::IsTargetUnreachable(type, MortalEntityType::AirUnit)) << ToString(type);
    }
    // Both target kinds are asked for here, while the loop above only covers air targets.
    for (MortalEntityType type : {MortalEntityType::Archer, MortalEntityType::Marksman, MortalEntityType::Wasp}) {
        EXPECT_FALSE(StatsManager::IsTargetUnreachable(type, MortalEntityType::AirUnit)) << ToString(type);
        EXPECT_FALSE(StatsManager::IsTargetUnreachable(type, MortalEntityType::GroundUnit)) << ToString(type);
    }
}

TEST_F(UnitsSettingsDataTest, EachSideHasItsArmySettings) {
    LogCapture log;
    for (ArmyType side : {ArmyType::Neutral, ArmyType::Player, ArmyType::Enemy}) {
        SCOPED_TRACE(ToString(side));
        // The side's printed name is part of the asset path: a side printed as Player loads
        // Data/Army/PlayerArmySettings.
        auto* settings =
            Resources::Load<Entities::ArmySettings>(std::string("Data/Army/") + ToString(side) + "ArmySettings");
        ASSERT_NE(settings, nullptr);
        // Catches an asset saved under one side's name but holding another side's value.
        EXPECT_EQ(settings->ArmyType, side);
        EXPECT_FALSE(settings->ArmyMaterial.empty());
        EXPECT_FALSE(settings->TowerMaterial.empty());
    }
    for (const auto& entry : log.errors()) ADD_FAILURE() << entry.message;
}

}  // namespace
}  // namespace Vantu
