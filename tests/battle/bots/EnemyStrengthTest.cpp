/*
 * Checks that a difficulty record scales an enemy knight's hit points and attack and leaves a
 * player's knight at its base stats. The fixture publishes the config before it starts the
 * difficulty manager, and the test spawns its knights after both.
 */
#include "core/managers/DifficultyManager.h"

#include "battle/config/DifficultyConfig.h"
#include "core/storage/StorageTypes.h"
#include "entities/units/Knight.h"

#include "tests/entities/mortal/MortalTestWorld.h"

#include <gtest/gtest.h>

using namespace MortalTests;

namespace {

/// Enemy units created while the difficulty manager runs get the record's power factor.
class EnemyStrengthTest : public MortalWorldTest {
protected:
    void SetUp() override {
        MortalWorldTest::SetUp();
        RegisterStorageTypes();
        _config = ScriptableObject::CreateInstance<DifficultyConfig>();
        _config->UseAdaptiveDifficulty = true;
        // The last value is the power factor: 100 hit points become 150 and 10 attack becomes 15.
        _config->DifficultyDatas = {{BotLogicType::Easy, 0, 0, 0.0f, 1.5f}};
        Configs::Set<DifficultyConfig>(_config.get());
        pools.AddUnitTemplate<Knight>("GroundUnit");
        Managers::DifficultyManager::Init();
    }

    // Configs is handed the raw pointer, so this member keeps the config alive during the test.
    std::shared_ptr<DifficultyConfig> _config;
};

}  // namespace

TEST_F(EnemyStrengthTest, EnemyUnitsAreScaledByThePowerFactorAndThePlayersAreNot) {
    auto* enemy = Spawn<Knight>(ArmyType::Enemy, Vector3(0, 0, 0), FighterStats(100.0f, 10.0f));
    auto* player = Spawn<Knight>(ArmyType::Player, Vector3(3, 0, 0), FighterStats(100.0f, 10.0f));
    EXPECT_FLOAT_EQ(enemy->EntityData.MaxHitPoints(), 150.0f);
    EXPECT_FLOAT_EQ(enemy->EntityData.AttackPower(), 15.0f);
    EXPECT_FLOAT_EQ(player->EntityData.MaxHitPoints(), 100.0f);
}
