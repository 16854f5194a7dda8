/*
 * Runs the meteor shower in a simulated battlefield, first against crowds of units and then, once
 * the castle looting starts, against towers. GameFrame turns each engine frame into the game
 * update the powerup listens to, so stepping the world advances its interval. Every meteor is
 * noted in `cast` when it is created, and the blows recorded on units and towers show whom it hit
 * after landing. Times in the tests therefore separate the cast from the impact a second later.
 */
#include "battle/powerups/MeteorShowerPowerup.h"

#include "battle/powerups/PowerupsManager.h"
#include "core/events/ServicesEvents.h"
#include "entities/combat/AttackCommand.h"
#include "entities/combat/spells/MeteorSpell.h"
#include "entities/effects/PowerupParticles.h"

#include "tests/entities/combat/spells/SpellWorld.h"

#include <engine/core/Behaviour.h>

#include <gtest/gtest.h>

#include <vector>

using namespace SpellTests;

namespace {

using Managers::PowerupsManager;
using Mode = MeteorShowerPowerup::MeteorBehaviourType;

/// The game service's frame as far as the powerups hear it.
class GameFrame : public Behaviour {
protected:
    void Update() override { ServicesEvents::GameUpdate(); }
};

/// The tower battle's sequence that also lists a side's towers.
class TowersSequence : public TestSupport::TowerBattleSequence {
public:
    // Fallen towers stay in the list, so leaving them out is up to the shower.
    std::vector<Tower*> GetTowersByArmy(ArmyType armyType) override {
        std::vector<Tower*> listed;
        for (Tower* tower : towers) {
            if (tower->ArmyType == armyType) listed.push_back(tower);
        }
        return listed;
    }
};

class MeteorShowerPowerupTest : public SpellWorldTest {
protected:
    static constexpr float UNITS_INTERVAL = 2.0f;
    static constexpr float TOWERS_INTERVAL = 1.5f;

    void SetUp() override {
        SpellWorldTest::SetUp();
        // 12 above the point at speed 12: a meteor lands a second after it is cast.
        AddSpell<MeteorSpell>(AddProjectile<MeteorProjectile>(12.0f), 12.0f, true);
        pools.AddTemplate<MeteorShowerPowerupTowerParticles>();
        // The base fixture's sequence steps down first, so that the one able to list towers by
        // army takes its place.
        sequence.ClearCurrent();
        towers.MakeCurrent();
        auto& parameters = charm.MeteorShowerPowerupSettings._defaultParameters;
        parameters.Radius = 5.0f;  // the spell's own settings reach 3
        parameters.UnitsDamage = 70.0f;
        parameters.UnitsIntervalInS = UNITS_INTERVAL;
        parameters.TowersDamage = 90.0f;
        parameters.TowersIntervalInS = TOWERS_INTERVAL;
        Configs::Set<CharmConfig>(&charm);
        PowerupsManager::Init();
        // A meteor is noted when it is created, not when it lands, so `cast` grows a second before
        // any blow is recorded.
        GameEvents::OnMortalEntityCreated->Subscribe(Handler<MortalEntity*>::Closure(
            ++_token,
            [this](MortalEntity* entity) {
                if (auto* meteor = dynamic_cast<MeteorSpell*>(entity)) cast.push_back(meteor->Position());
            },
            "MeteorShowerPowerupTest"));
        GameObject::Create("Game")->AddComponent<GameFrame>();
    }
    void TearDown() override {
        // The replacement sequence is withdrawn before the base fixture tears down the rest of the
        // world.
        towers.ClearCurrent();
        SpellWorldTest::TearDown();
    }

    MeteorShowerPowerup* Shower() { return PowerupsManager::Get<MeteorShowerPowerup>(ArmyType::Player); }

    Tower* PlaceListedTower(ArmyType side, Vector3 position) {
        Tower* tower = TestSupport::BattlefieldTowers::Make(side, position, false);
        // Registering makes the tower visible to GetTowersByArmy; recording it lets the tests ask
        // for its blows.
        towers.RegisterTower(tower);
        Record(tower);
        return tower;
    }

    // Frames are 1/60 s. Adding 0.5 rounds to the nearest frame: 1.8 s could come out just under
    // 108 in floating point and would otherwise be cut to 107.
    static void StepSeconds(float seconds) { World::StepFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    CharmConfig charm;
    TowersSequence towers;
    std::vector<Vector3> cast;  // where each meteor was cast
};

TEST_F(MeteorShowerPowerupTest, ASingleEnemyUnitIsNoClusterSoNoMeteorFallsButTheIntervalRestarts) {
    MortalEntity* lone = Bystander(ArmyType::Enemy, Vector3(0, 0, 5));
    Bystander(ArmyType::Player, Vector3(0, 0, -5));
    Bystander(ArmyType::Player, Vector3(1, 0, -5));  // the player's own crowd is no target
    Shower()->Enable(CurrencyFlowReason::Other);

    // The first steps stop at 1.8 s, the next at 2.2 s, so the clock has passed 2 s once and reads
    // about 0.2. The last two seconds cross the 4 s mark as well, again without a meteor.
    StepSeconds(UNITS_INTERVAL - 0.2f);
    EXPECT_GT(Shower()->ElapsedTime(), UNITS_INTERVAL - 0.3f);
    StepSeconds(0.4f);
    EXPECT_LT(Shower()->ElapsedTime(), 0.3f) << "the interval restarted without a meteor";
    StepSeconds(2.0f);

    EXPECT_TRUE(cast.empty());
    EXPECT_TRUE(spellEvents.empty());
    EXPECT_TRUE(BlowsOf(lone).empty());
}

TEST_F(MeteorShowerPowerupTest, ACrowdGetsOneMeteorAnIntervalWithTheShowersDamageAndRadius) {
    // The first three enemies are all within 5 of one another (neighbour and outer are about 4.32
    // apart), so each has two enemy neighbours and the first one is chosen. The player's unit and
    // the tower also stand within 5 of the centre, so they are spared by the choice of targets and
    // not by distance.
    MortalEntity* centre = Bystander(ArmyType::Enemy, Vector3(0, 0, 10));
    MortalEntity* neighbour = Bystander(ArmyType::Enemy, Vector3(1, 0, 10));
    MortalEntity* outer = Bystander(ArmyType::Enemy, Vector3(0, 0, 14.2f));  // past the spell's own 3
    MortalEntity* far = Bystander(ArmyType::Enemy, Vector3(0, 0, 22));
    MortalEntity* own = Bystander(ArmyType::Player, Vector3(-1, 0, 10));
    Tower* tower = PlaceListedTower(ArmyType::Enemy, Vector3(3, 0, 10));
    Shower()->Enable(CurrencyFlowReason::Other);

    StepSeconds(UNITS_INTERVAL - 0.1f);
    EXPECT_TRUE(cast.empty());
    StepSeconds(0.2f);
    ASSERT_EQ(cast.size(), 1u);
    EXPECT_EQ(cast[0], centre->Position()) << "the first of the characters with the most neighbours";
    // The meteor cast at 2 s lands at about 3 s, before the next interval ends at 4 s, so the
    // count of one below still holds.
    StepUntil([&] { return !spellEvents.empty(); }, 200);
    ASSERT_EQ(EventNames(), (std::vector<std::string>{"Spell:MeteorSpell", "FireBall"}));
    EXPECT_EQ(spellEvents[0].side, ArmyType::Player);

    const float expected = 70.0f * AttackCommand::GetStatsMultiplierByPower(ArmyType::Player);
    for (MortalEntity* hit : {centre, neighbour, outer}) {
        ASSERT_EQ(BlowsOf(hit).size(), 1u);
        EXPECT_FLOAT_EQ(BlowsOf(hit)[0].damage, expected);
    }
    EXPECT_TRUE(BlowsOf(far).empty());
    EXPECT_TRUE(BlowsOf(own).empty());
    EXPECT_TRUE(BlowsOf(tower).empty()) << "a meteor on units spares the towers";
    EXPECT_EQ(cast.size(), 1u) << "one meteor an interval";
}

TEST_F(MeteorShowerPowerupTest, OnceTheLootingStartsEveryLivingEnemyTowerIsHitEachTowersInterval) {
    Tower* left = PlaceListedTower(ArmyType::Enemy, Vector3(-6, 0, 20));
    Tower* right = PlaceListedTower(ArmyType::Enemy, Vector3(6, 0, 20));
    Tower* fallen = PlaceListedTower(ArmyType::Enemy, Vector3(0, 0, 30));
    // Marked dead but still registered, so the shower itself has to pass it over.
    fallen->EntityData.IsAlive = false;
    Tower* home = PlaceListedTower(ArmyType::Player, Vector3(0, 0, -20));
    // The guard stands 3 from the left tower, well within the radius of 5, so a blow on it would
    // show that units are not spared.
    MortalEntity* guard = Bystander(ArmyType::Enemy, Vector3(-6, 0, 17));
    Bystander(ArmyType::Enemy, Vector3(-7, 0, 17));  // a crowd the shower no longer looks at
    Shower()->Enable(CurrencyFlowReason::Other);
    EXPECT_NE(home->PlayingParticle(typeid(MeteorShowerPowerupTowerParticles)), nullptr) << "its own towers show it";
    StepSeconds(1.0f);

    // A second of the units' interval has already run; the switch to towers sets the clock back to
    // 0, so the first volley is due 1.5 s from here.
    Raise(GameEvents::OnCastleLootingStarted);
    EXPECT_EQ(Shower()->BehaviourType(), Mode::AttackTowers);
    EXPECT_EQ(Shower()->ElapsedTime(), 0.0f);

    StepSeconds(TOWERS_INTERVAL - 0.1f);
    EXPECT_TRUE(cast.empty()) << "the looting restarted the interval";
    StepSeconds(0.2f);
    EXPECT_EQ(cast, (std::vector<Vector3>{left->Position(), right->Position()}));
    StepSeconds(TOWERS_INTERVAL);
    EXPECT_EQ(cast.size(), 4u);
    // Counted from the looting, volleys are cast at 1.5, 3 and 4.5 s, and this step ends at 4.6 s.
    // The second volley has landed by then and the third is still in the air, hence exactly two
    // blows on each tower.
    StepSeconds(1.5f);  // the last two land

    for (Tower* hit : {left, right}) {
        ASSERT_EQ(BlowsOf(hit).size(), 2u);
        EXPECT_GT(BlowsOf(hit)[0].damage, 0.0f);
    }
    EXPECT_TRUE(BlowsOf(fallen).empty());
    EXPECT_TRUE(BlowsOf(home).empty());
    EXPECT_TRUE(BlowsOf(guard).empty()) << "a meteor on towers spares the units";

    Shower()->Disable();
    EXPECT_EQ(Shower()->BehaviourType(), Mode::AttackUnits);
    Raise(GameEvents::OnCastleLootingStarted);
    EXPECT_EQ(Shower()->BehaviourType(), Mode::AttackUnits) << "a disabled shower no longer listens";
    // Read after disabling, so it includes the third volley, and two full intervals must then add
    // nothing to it.
    const std::size_t before = cast.size();
    StepSeconds(2 * TOWERS_INTERVAL);
    EXPECT_EQ(cast.size(), before);
}

}  // namespace
