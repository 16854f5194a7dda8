#include "core/managers/DifficultyManager.h"

#include "tests/support/WorldTest.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Vantu;
using Vantu::Managers::DifficultyManager;

using DifficultyManagerTest = WorldTest;

TEST_F(DifficultyManagerTest, TheSpeedStepIsNeutralUntilTheBotSetsOne) {
    const auto neutral = DifficultyManager::GetCurrentBattleSpeedVariant();
    EXPECT_FLOAT_EQ(neutral.UnitsSpeedMultiplier, 1.0f);
    EXPECT_FLOAT_EQ(neutral.UnitsHealthMultiplier, 1.0f);

    DifficultyManager::SetCurrentBattleSpeedVariant({1.5f, 0.5f, 10.0f});
    EXPECT_FLOAT_EQ(DifficultyManager::GetCurrentBattleSpeedVariant().UnitsSpeedMultiplier, 1.5f);
}

TEST_F(DifficultyManagerTest, AKindMissingFromTheBotsCardTableIsAnError) {
    EXPECT_EQ(DifficultyManager::GetBotUnitCurrentUpgradeLevel(MortalEntityType::Knight), 1);

    DifficultyManager::SetBotUnitsUpgradeLevels({{MortalEntityType::Knight, 4}});
    EXPECT_EQ(DifficultyManager::GetBotUnitCurrentUpgradeLevel(MortalEntityType::Knight), 4);
    EXPECT_THROW(DifficultyManager::GetBotUnitCurrentUpgradeLevel(MortalEntityType::Archer), std::out_of_range);
}
