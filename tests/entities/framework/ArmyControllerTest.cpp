/*
 * Tests the army side of the battle: which controller serves which side, how entities enter and
 * leave a controller's lists, and the per-frame summary built from them. Some tests use the
 * controllers that ArmyManager made during the fixture's SetUp, while others build a controller on
 * the stack from _settings to keep the count to themselves. Entities are spawned probes, either
 * listed directly with AddEntity or tied to an army with RegisterArmyController. The last test
 * covers DictionaryList, the ordered table behind the summary's counts, without any fixture.
 */
#include "entities/framework/army/ArmyController.h"
#include "entities/framework/army/ArmyExtensions.h"
#include "entities/framework/army/ArmyManager.h"
#include "entities/framework/army/ArmySettings.h"
#include "entities/framework/army/DictionaryList.h"
#include "entities/framework/army/EnemyArmy.h"
#include "entities/framework/army/PlayerArmy.h"

#include "battle/bots/BotUnitsSettings.h"
#include "battle/bots/UnitsRatioSettings.h"
#include "core/config/Configs.h"
#include "battle/config/SmartBotConfig.h"
#include "core/config/remote/RemoteVersionConfigs.h"
#include "entities/units/Archer.h"
#include "entities/units/StatsManager.h"
#include "entities/units/UnitsStatsTypes.h"

#include "tests/entities/framework/BattleEntityFixture.h"

#include <engine/loop/World.h>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <typeindex>

using namespace Vantu;
using namespace Vantu::Entities;
using namespace FrameworkTests;
using T = MortalEntityType;
using BotUnitClass = BotUnitsSettings::BotUnitClass;

namespace {

// Counts the reports of an empty side. The override does not call PlayerArmy's version, so nothing
// else follows from the report in these tests.
class CountingArmy : public PlayerArmy {
public:
    using PlayerArmy::PlayerArmy;
    int died = 0;
    void OnArmyDied() override { ++died; }
};

// Adds nothing to Archer; it gives the summary test a unit of a second kind beside the knights.
class ProbeArcher : public Archer {};

class ArmyControllerTest : public BattleEntityTest {
protected:
    void SetUp() override {
        BattleEntityTest::SetUp();
        // Controllers built from _settings are on the enemy's side, which the summary test relies
        // on. The red trail is the default that the colour test expects to get back.
        _settings->ArmyType = ArmyType::Enemy;
        _settings->DrawTrailColor = Color::red();
        // A tower's registration reads its health from the league and the
        // side's stats multiplier: the configs and the unit settings, here
        // rather than left over from an earlier case of the same process.
        Configs::Set<Remote::RemoteVersionConfigs>(&_versions);
        RegisterUnitsStatsTypes();
        Managers::StatsManager::Init();
    }

    std::unique_ptr<ArmySettings> _settings = ScriptableObject::CreateInstance<ArmySettings>();
    Remote::RemoteVersionConfigs _versions;
};

}  // namespace

TEST_F(ArmyControllerTest, TheManagerMakesTheThreeSidesFromTheShippedSettings) {
    const auto& armies = Managers::ArmyManager::Armies();
    ASSERT_EQ(armies.size(), 3u);
    for (ArmyType side : {ArmyType::Neutral, ArmyType::Player, ArmyType::Enemy}) {
        SCOPED_TRACE(ToString(side));
        ArmyController* controller = ArmyExtensions::GetArmyController(side);
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->ArmyType(), side);
    }
    // The neutral side is run by a PlayerArmy object, although GetArmyClassType, tested below,
    // names no class for Neutral. The two answers differ, so neither can stand in for the other.
    EXPECT_NE(dynamic_cast<PlayerArmy*>(ArmyExtensions::GetArmyController(ArmyType::Neutral)), nullptr);
    EXPECT_NE(dynamic_cast<EnemyArmy*>(ArmyExtensions::GetArmyController(ArmyType::Enemy)), nullptr);
    // A value outside the enumeration gives null rather than an exception or some default side.
    EXPECT_EQ(ArmyExtensions::GetArmyController(static_cast<ArmyType>(7)), nullptr);
}

TEST_F(ArmyControllerTest, OpponentsAndControllerClassesBySide) {
    EXPECT_EQ(ArmyExtensions::GetOpponent(ArmyType::Player), ArmyType::Enemy);
    EXPECT_EQ(ArmyExtensions::GetOpponent(ArmyType::Enemy), ArmyType::Player);
    // Neutral is its own opponent, so code that looks for an enemy of a neutral entity gets
    // Neutral back, not one of the fighting sides.
    EXPECT_EQ(ArmyExtensions::GetOpponent(ArmyType::Neutral), ArmyType::Neutral);
    EXPECT_EQ(ArmyExtensions::GetArmyClassType(ArmyType::Player), std::type_index(typeid(PlayerArmy)));
    EXPECT_EQ(ArmyExtensions::GetArmyClassType(ArmyType::Enemy), std::type_index(typeid(EnemyArmy)));
    EXPECT_FALSE(ArmyExtensions::GetArmyClassType(ArmyType::Neutral).has_value());
}

// The report depends on the list being empty after a removal, not on something having been
// removed. A repeated removal from an empty list therefore reports again.
TEST_F(ArmyControllerTest, EveryRemovalThatLeavesTheSideEmptyReportsItsDeath) {
    CountingArmy army(_settings.get());
    auto* knight = Spawn<ProbeKnight>();
    auto* tower = Spawn<ProbeTower>();
    army.AddEntity(knight);
    army.AddEntity(knight);  // listed twice
    army.AddEntity(tower);
    // Duplicates count in the full list: knight, knight and tower make 3. The tower is not a
    // character, so the character list holds the two knight entries.
    EXPECT_EQ(army.GetCount(), 3);
    EXPECT_EQ(army.AllCharacters().size(), 2u);

    // Takes out one of the two entries, in both lists, so the knight remains listed once.
    army.RemoveEntity(knight);
    EXPECT_EQ(army.GetCount(), 2);
    EXPECT_EQ(army.AllCharacters().size(), 1u);
    army.RemoveEntity(knight);
    EXPECT_EQ(army.died, 0);
    army.RemoveEntity(tower);
    EXPECT_EQ(army.died, 1);
    army.RemoveEntity(tower);  // not listed, list still empty
    EXPECT_EQ(army.died, 2);
}

TEST_F(ArmyControllerTest, KillingTheArmyKillsEachListedEntityOnceAsTheyLeave) {
    ArmyController* army = ArmyExtensions::GetArmyController(ArmyType::Player);
    auto* first = Spawn<ProbeKnight>();
    auto* second = Spawn<ProbeTower>();
    auto* third = Spawn<ProbeKnight>();
    // The vector's type is spelled out because the probes are of different classes and a bare
    // braced list could not settle on one element type. Registering, unlike AddEntity alone, also
    // tells the entity which army it belongs to.
    for (MortalEntity* entity : std::vector<MortalEntity*>{first, second, third}) entity->RegisterArmyController(army);

    // Each death takes its entity out of the very list being worked through. The counts below show
    // that none is skipped or killed twice while the list shrinks.
    army->KillAllEntities();

    EXPECT_EQ(first->deaths, 1);
    EXPECT_EQ(second->deaths, 1);
    EXPECT_EQ(third->deaths, 1);
    EXPECT_EQ(army->GetCount(), 0);
    EXPECT_TRUE(army->AllCharacters().empty());
}

TEST_F(ArmyControllerTest, ClearingTheArmiesEmptiesTheRegistriesWithoutKilling) {
    ArmyController* army = ArmyExtensions::GetArmyController(ArmyType::Enemy);
    auto* knight = Spawn<ProbeKnight>();
    army->AddEntity(knight);
    // Clearing empties the lists but keeps the controllers: the pointer fetched before the call is
    // still used after it.
    Managers::ArmyManager::ClearArmies();
    EXPECT_EQ(army->GetCount(), 0);
    EXPECT_EQ(knight->deaths, 0);
}

TEST_F(ArmyControllerTest, TheTrailColourCanBeSwappedAndRestored) {
    ArmyController army(_settings.get());
    EXPECT_EQ(army.GetArmyDrawSettings().DrawTrailColor, Color::red());
    army.ApplyDrawSettings({Color::green()});
    EXPECT_EQ(army.GetArmyDrawSettings().DrawTrailColor, Color::green());
    army.RestoreDefaultDrawSettings();
    EXPECT_EQ(army.GetArmyDrawSettings().DrawTrailColor, Color::red());
}

// The summary combines two tables handed in by the caller with the custom unit rules from the
// configs. Archer is put in both the class table and the custom rules, to show that the rules win
// on this side.
TEST_F(ArmyControllerTest, TheSummaryCountsOncePerFrameWithMeleeForUnlistedTypesAndNoClassForCustomUnits) {
    auto versions = ScriptableObject::CreateInstance<Remote::RemoteVersionConfigs>();
    auto smartBot = ScriptableObject::CreateInstance<SmartBot::SmartBotConfig>();
    smartBot->CustomUnitRules = {T::Archer};
    Configs::Set<Remote::RemoteVersionConfigs>(versions.get());
    Configs::Set<SmartBot::SmartBotConfig>(smartBot.get());
    UnitsRatioSettings ratios;
    ratios.UnitRatioInfos = {{T::Knight, T::Archer, 2.0f}};
    BotUnitsSettings classes;
    classes.BotUnitInfos = {{T::Archer, BotUnitClass::Range, 1.0f}};

    ArmyController army(_settings.get());  // the enemy's side: custom units count in no class
    army.AddEntity(Spawn<ProbeKnight>());
    army.AddEntity(Spawn<ProbeKnight>());
    army.AddEntity(Spawn<ProbeArcher>());
    army.AddEntity(Spawn<ProbeTower>());  // not a character: not counted

    const ArmyInfo& info = army.GetArmyInfo(&ratios, &classes);
    EXPECT_EQ(info.UnitsCount(), 3);
    EXPECT_EQ(info.UnitCountPairs()[T::Knight], 2);
    EXPECT_EQ(info.UnitCountPairs()[T::Archer], 1);
    // Two knights at the ratio of 2.0 give 4.0. The sum of 4.5 leaves 0.5 for the one archer, the
    // inverse of that same ratio.
    EXPECT_FLOAT_EQ(info.UnitPowerPairs()[T::Knight], 4.0f);
    EXPECT_FLOAT_EQ(info.PowerSum(), 4.5f);
    // Knight has no row in the class table and so counts as Melee. The archer is listed as Range
    // but is a custom unit, so Range stays at 0.
    EXPECT_EQ(info.ClassCountPairs()[BotUnitClass::Melee], 2);
    EXPECT_EQ(info.ClassCountPairs()[BotUnitClass::Range], 0);
    // Every kind and class is in the tables from the start, in enumeration order.
    EXPECT_EQ(info.UnitCountPairs().Count(), static_cast<int>(MORTAL_ENTITY_TYPE_NAMES.size()));
    EXPECT_EQ(info.UnitCountPairs().KeysList().back(), T::ArcherHero);

    // The fourth unit is listed at once, but the summary was already made in this frame and is
    // handed back unchanged. It is counted again only after World::Step moves on to the next
    // frame.
    army.AddEntity(Spawn<ProbeKnight>());
    EXPECT_EQ(army.GetArmyInfo(&ratios, &classes).UnitsCount(), 3);
    World::Step();
    EXPECT_EQ(army.GetArmyInfo(&ratios, &classes).UnitsCount(), 4);
    EXPECT_EQ(army.GetArmyInfo(&ratios, &classes).UnitCountPairs()[T::Knight], 3);
}

TEST(DictionaryList, KeysKeepTheirFirstOrderAndClearingKeepsThem) {
    DictionaryList<int, float> table;
    table.Add(3, 1.5f);
    table.Add(1, 2.0f);
    // Adding a known key throws instead of overwriting its value.
    EXPECT_THROW(table.Add(3, 9.0f), std::invalid_argument);
    table.ClearValues();
    EXPECT_EQ(table.KeysList(), (std::vector<int>{3, 1}));
    // ClearValues resets the value to zero and leaves the key in place, so reading it still works.
    // Remove is what takes the key out, and the order of the others is kept.
    EXPECT_FLOAT_EQ(table[3], 0.0f);
    table.Remove(3);
    EXPECT_EQ(table.KeysList(), (std::vector<int>{1}));
    EXPECT_FALSE(table.ContainsKey(3));
}
