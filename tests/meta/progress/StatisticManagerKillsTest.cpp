// Which kills the statistics and the missions count.

#include "core/app/Services.h"
#include "core/events/GameEvents.h"
#include "core/managers/LevelsManager.h"
#include "core/managers/StatisticManager.h"
#include "core/storage/MissionsStorage.h"
#include "entities/framework/army/ArmyExtensions.h"

#include "tests/entities/framework/BattleEntityFixture.h"

#include <gtest/gtest.h>

using namespace Vantu;
using namespace FrameworkTests;

namespace {

// Runs real units through the kill event, with the statistic manager listening and a fake scene
// service in place before it is initialised.
class StatisticManagerKillsTest : public BattleEntityTest {
protected:
    void SetUp() override {
        BattleEntityTest::SetUp();
        Services::Provide<ISceneService>(&scene);
        Managers::StatisticManager::Init();
    }
    // The manager is reset while the battle world and the scene service still exist, before the
    // base class takes its part down.
    void TearDown() override {
        Managers::StatisticManager::ResetForTests();
        BattleEntityTest::TearDown();
    }

    // A unit's side comes from the army controller registered here, so the same unit class can
    // serve as killer or victim.
    static ProbeKnight* Unit(ArmyType side) {
        ProbeKnight* unit = Spawn<ProbeKnight>();
        unit->RegisterArmyController(Entities::ArmyExtensions::GetArmyController(side));
        return unit;
    }

    FakeSceneService scene;
};

TEST_F(StatisticManagerKillsTest, ThePlayersKillsCountOnDefaultLevelsAndForTheMissionsOffBonusLevels) {
    struct Case {
        const char* name;
        LevelType kind;
        ArmyType killer;
        int statistic;
        int missions;
    };
    // The missions also count kills on PvP levels, the statistic does not. Kills by the enemy
    // count for neither.
    for (const Case& c : {Case{"the player on a default level", LevelType::Default, ArmyType::Player, 1, 1},
                          Case{"the player on a PvP level", LevelType::PvP, ArmyType::Player, 0, 1},
                          Case{"the player on a bonus level", LevelType::Bonus, ArmyType::Player, 0, 0},
                          Case{"the enemy", LevelType::Default, ArmyType::Enemy, 0, 0}}) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, since the expected values are totals.
        StatisticStorage::Statistic().UserKilledEnemyUnits = 0;
        MissionsStorage::Data().Statistic.UserKilledEnemyUnits = 0;
        Managers::LevelsManager::SetLoadedSceneType(c.kind);
        const ArmyType victim = c.killer == ArmyType::Player ? ArmyType::Enemy : ArmyType::Player;
        // The victim comes first and the killer second. The casts pass both as the base class
        // pointer.
        Raise(GameEvents::OnMortalEntityKilled, static_cast<Entities::MortalEntity*>(Unit(victim)),
              static_cast<Entities::MortalEntity*>(Unit(c.killer)));
        EXPECT_EQ(StatisticStorage::Statistic().UserKilledEnemyUnits, c.statistic);
        EXPECT_EQ(MissionsStorage::Data().Statistic.UserKilledEnemyUnits, c.missions);
    }
}

}  // namespace
