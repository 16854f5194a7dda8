#include "core/managers/TiersManager.h"

#include "core/config/Configs.h"
#include "core/config/TiersConfig.h"
#include "entities/units/Knight.h"

#include "tests/entities/mortal/MortalTestWorld.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

using namespace MortalTests;
using Vantu::Managers::TiersManager;

namespace {

class TiersManagerTest : public MortalWorldTest {
protected:
    void SetUp() override {
        MortalWorldTest::SetUp();
        tiers = std::make_unique<TiersConfig>();
        tiers->TiersByCardUpgrades = {1, 5, 10};
        Configs::Set<TiersConfig>(tiers.get());
    }

    std::unique_ptr<TiersConfig> tiers;
};

TEST_F(TiersManagerTest, AnEntitysCurrentTierCountsFromZeroAndBelowTheFirstThresholdIsMinusOne) {
    struct Case {
        int level;
        int tier;
    };
    for (auto [level, tier] : {Case{0, -1}, Case{1, 0}, Case{4, 0}, Case{5, 1}, Case{10, 2}, Case{99, 2}}) {
        SCOPED_TRACE("level " + std::to_string(level));
        MortalEntityStats stats = FighterStats();
        stats.SetCurrentLevel(level);
        Knight* knight = Place<Knight>(ArmyType::Player, Vector3(0, 0, 0), stats);
        EXPECT_EQ(TiersManager::GetUnitCurrentTier(knight), tier);
        EXPECT_EQ(TiersManager::GetUnitCurrentTier(knight), TiersManager::GetUnitUpgradeTier(knight) - 1);
    }
    EXPECT_EQ(TiersManager::GetUnitCurrentTier(nullptr), -1);
}

TEST_F(TiersManagerTest, ATiersRequiredLevelIsItsThresholdAndPastTheLastNoLevelReachesIt) {
    constexpr int NONE = std::numeric_limits<int>::max();
    struct Case {
        int tier;
        int level;
    };
    for (auto [tier, level] : {Case{0, 1}, Case{1, 5}, Case{2, 10}, Case{3, NONE}, Case{7, NONE}, Case{-1, 0}}) {
        SCOPED_TRACE("tier " + std::to_string(tier));
        EXPECT_EQ(TiersManager::GetTierRequiredLevel(tier), level);
    }
    Configs::Set<TiersConfig>(nullptr);
    EXPECT_EQ(TiersManager::GetTierRequiredLevel(0), NONE) << "no tiers without a config";
}

}  // namespace
