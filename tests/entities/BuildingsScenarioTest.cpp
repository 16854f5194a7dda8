// A battle on the test battlefield with one of each building, obstacle,
// neutral object and zone, all from the shipped templates: each acts as play
// needs it to, and every pooled object is back in its pool once it is done.
#include "app/EntryPoints.h"
#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "core/config/CastlesConfig.h"
#include "core/config/Configs.h"
#include "core/config/GameConfig.h"
#include "core/config/remote/RemoteGameConfig.h"
#include "core/config/remote/RemoteVersionConfigs.h"
#include "core/config/TiersConfig.h"
#include "core/events/EventsService.h"
#include "core/events/GameEvents.h"
#include "entities/bars/Bar.h"
#include "entities/framework/CharacterManager.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/framework/army/ArmyExtensions.h"
#include "entities/framework/army/ArmyManager.h"
#include "entities/combat/projectiles/ImpactShots.h"
#include "entities/effects/CombatParticles.h"
#include "entities/mortal/BarrelObstacle.h"
#include "entities/mortal/AttackEntityAnimator.h"
#include "entities/mortal/Cannon.h"
#include "entities/mortal/ChestObstacle.h"
#include "entities/mortal/DamageZone.h"
#include "entities/mortal/TotemObstacle.h"
#include "entities/mortal/EntityHealthStates.h"
#include "entities/mortal/StandaloneUnitSpawnBuilding.h"
#include "battle/bots/UnitsDrawer.h"
#include "entities/neutral/NeutralEnergy.h"
#include "entities/neutral/NeutralTower.h"
#include "entities/neutral/NeutralUnit.h"
#include "entities/zones/PortalEntry.h"
#include "entities/zones/PortalExit.h"
#include "entities/zones/PowerGate.h"
#include "core/managers/DrawEnergyManager.h"
#include "entities/mortal/Tower.h"
#include "entities/units/Character.h"
#include "entities/units/Knight.h"
#include "entities/units/MortalEntityStats.h"
#include "entities/units/NavigationService.h"
#include "entities/units/StatsManager.h"
#include "meta/config/LeaderboardConfig.h"

#include "tests/support/LevelGame.h"
#include "tests/support/BattlefieldObjects.h"
#include "tests/support/BattlefieldTowers.h"
#include "tests/support/ScenarioTest.h"
#include "tests/support/TestBattlefield.h"
#include "tests/support/UnitPools.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/particles/ParticleSystem.h>
#include <engine/physics/SphereCollider.h>
#include <engine/loop/World.h>
#include <engine/platform/Application.h>
#include <engine/resources/EngineData.h>
#include <engine/resources/Resources.h>
#include <engine/resources/ScriptableObject.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Vantu;
using namespace Vantu::Entities;

namespace {

// Sets up a whole battlefield from the shipped data for each test, puts a few units next to the
// object under test, steps the world and checks what the object did. SetUp mounts the data before
// it loads configs from it, and readies stats, armies, services and pools before anything is
// placed. Units stand still unless asked to walk, so the distances chosen in a test hold. Frames
// last 0.04 s, and time limits are turned into frame counts from that. The pools' taken counts
// show whether objects and effects were handed out and given back.
class BuildingsScenarioTest : public ScenarioTest {
protected:
    /// 25 frames a second, as a slow phone plays.
    static constexpr float FRAME = 0.04f;

    void SetUp() override {
        ScenarioTest::SetUp();
        Application::SetIsPlaying(true);
        App::RegisterGameTypes();
        std::string error;
        // A failed mount ends SetUp here, and gtest then skips the test's body instead of running
        // it on missing configs.
        ASSERT_TRUE(EngineData::Mount(std::string(VANTU_SOURCE_DIR) + "/data", &error)) << error;
        EventsService::CollectEvents();
        Configs::Set<GameConfig>(Resources::Load<GameConfig>("GameConfig"));
        // Configs is handed raw pointers to the two remote configs, so the fixture's members own
        // them and keep them alive through the test. They hold their default values; nothing is
        // loaded into them here.
        _versions = std::make_unique<Remote::RemoteVersionConfigs>();
        Configs::Set<Remote::RemoteVersionConfigs>(_versions.get());
        _remoteGame = std::make_unique<Remote::RemoteGameConfig>();
        Configs::Set<Remote::RemoteGameConfig>(_remoteGame.get());
        Configs::Set<Configs::CastlesConfig>(Resources::Load<Configs::CastlesConfig>("CastlesConfig"));
        _league = TestSupport::BattlefieldTowers::UseLeague(3000);
        Managers::StatsManager::Init();
        Managers::ArmyManager::Init();
        Services::Provide<IPoolService>(&pools);
        Services::Provide<IGameService>(&game);
        // Ties seconds to frames for the tests below: 25 frames make a second.
        World::SetFixedFrameDelta(FRAME);
        sequence.MakeCurrent();

        // Field first, since the steps below need its layout. The bake runs before towers and
        // objects are placed, so only the bare field stands at that moment, and the pools are
        // filled before Place is handed them.
        field = TestSupport::TestBattlefield::Build();
        navigation = GameObject::Create("Services")->AddComponent<NavigationService>();
        navigation->Bake({Vantu::NavigationAgentSettings(0, LayerMask(field.navigationMask))});
        TestSupport::BattlefieldObjects::AddShippedPools(pools);
        towers = TestSupport::BattlefieldTowers::Place(field, sequence);
        placed = TestSupport::BattlefieldObjects::Place(field, pools);
    }

    void TearDown() override {
        // Undoes MakeCurrent while the fixture, which owns the sequence, still exists.
        sequence.ClearCurrent();
        ScenarioTest::TearDown();
    }

    /// A unit of `kind` for `side` from its pool, with its kind's shipped
    /// stats but standing still unless `walks`.
    template <class T>
    T* Unit(ArmyType side, Vector3 position, bool walks = false) {
        // The kind is looked up from the C++ type, so T must be a concrete unit class, not a base
        // such as Character.
        const MortalEntityType kind = MortalEntityExtensions::GetMortalEntityType(std::type_index(typeid(T)));
        MortalEntityStats stats = Managers::StatsManager::GetStats(kind, side);
        // The speed is changed in the local stats before they go into the creation data, so the
        // unit is made with it.
        if (!walks) stats.MoveSpeed = 0.0f;
        Managers::CharacterManager::MortalEntityCreateData data(side, kind, stats);
        MortalEntity* made = Managers::CharacterManager::CreateMortalEntity(
            data, [position](MortalEntity* entity) { entity->transform()->SetPosition(position); });
        // Null if the entity made for this kind is not a T.
        return dynamic_cast<T*>(made);
    }

    /// Steps frames until `done` holds, `seconds` at most; whether it held.
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        // The fraction of a frame is cut off; 10 s gives 250 frames.
        const int frames = static_cast<int>(seconds / FRAME);
        // `done` is asked before each step, so a condition that already holds costs no frame. It
        // is asked once more after the loop, so a condition that also records things must bear
        // being called twice in one frame.
        for (int i = 0; i < frames && !done(); ++i) World::Step();
        return done();
    }

    template <class T>
    int Taken() const {
        const Pool* pool = pools.PoolOf<T>();
        // A type without a pool counts as 0, the same as a pool with nothing out.
        return pool != nullptr ? pool->TakenCount() : 0;
    }

    /// The copies taken from every pool and not given back.
    int TakenEverywhere() const {
        int taken = 0;
        // A bar is out for as long as the entity it follows stands: not counted.
        pools.ForEachPool([&taken](std::type_index, const Pool& pool) {
            // The pool's reference copy tells what the pool holds; the cast also matches classes
            // derived from Bar.
            if (dynamic_cast<const Entities::Bars::Bar*>(pool.Reference()) == nullptr) taken += pool.TakenCount();
        });
        return taken;
    }

    // Registered as the pool service in SetUp, so the game code and the counts below use the same
    // pools.
    TestSupport::UnitPools pools;
    TestSupport::TowerBattleSequence sequence;
    TestSupport::LevelGame game;
    TestSupport::TestBattlefield::Layout field;
    std::array<std::array<Tower*, 2>, 2> towers{};
    TestSupport::BattlefieldObjects::Placed placed;
    NavigationService* navigation = nullptr;
    std::unique_ptr<Remote::RemoteVersionConfigs> _versions;
    std::unique_ptr<Remote::RemoteGameConfig> _remoteGame;
    std::unique_ptr<LeaderboardConfig> _league;
};

}  // namespace

TEST_F(BuildingsScenarioTest, TheBurningPatchTicksEveryThirteenthFrameWithoutCarryingTheExcess) {
    auto* zone = placed.Get<DamageZone>("DamageZone");
    // The knight is set on the zone's own position and does not walk, so it stays inside for all
    // the frames counted.
    Knight* knight = Unit<Knight>(ArmyType::Player, zone->transform()->position());
    ASSERT_NE(knight, nullptr);
    const float full = knight->EntityData.CurrentHitPoints;

    // 0.5 s at 0.04 s a frame: 12 frames make 0.48, the 13th 0.52, and the
    // 0.02 past the delay is dropped, so the next tick is 13 frames later again.
    std::vector<int> tickFrames;
    float last = full;
    // 52 is four times 13, so the fourth tick falls on the last frame stepped.
    for (int frame = 1; frame <= 52; ++frame) {
        World::Step();
        const float now = knight->EntityData.CurrentHitPoints;
        if (now < last) {
            tickFrames.push_back(frame);
            EXPECT_FLOAT_EQ(last - now, zone->GetDamage()) << "frame " << frame;
        }
        last = now;
    }
    // If the excess were carried over, the second tick would come at about frame 25, when 1 s has
    // passed, instead of 26.
    EXPECT_EQ(tickFrames, (std::vector<int>{13, 26, 39, 52}));
    EXPECT_FLOAT_EQ(zone->GetDamage(), 20.0f) << "the shipped patch";
}

TEST_F(BuildingsScenarioTest, AfterABattleThroughEveryObjectOnlyTheStandingOnesAreStillOutOfTheirPools) {
    // Both sides walk from their start points through the ridge's gaps, past
    // and into the objects, fighting on the way.
    for (float x : {-4.0f, -2.0f, 2.0f, 4.0f}) Unit<Knight>(ArmyType::Player, field.startPoints[0] + Vector3(x, 0, 0), true);
    for (float x : {-3.0f, 3.0f}) Unit<Knight>(ArmyType::Enemy, field.startPoints[1] + Vector3(x, 0, 0), true);
    int deaths = 0;
    GameEvents::OnMortalEntityDied->Subscribe(
        Handler<MortalEntity*>::Closure(11, [&deaths](MortalEntity*) { ++deaths; }, "deaths"));
    World::StepSeconds(60.0f);
    // Checked before the survivors are made to fall below, so these deaths come from the battle
    // itself.
    ASSERT_GE(deaths, 2) << "the sides met and fought";

    // The battle is over: whoever still stands falls, and the dead sink,
    // the effects fade and the shots land.
    for (const auto& [side, army] : Managers::ArmyManager::Armies()) {
        // A copy, because a dying character can leave its army's list while the loop is still
        // running over it.
        const std::vector<Ref<Character>> characters = army->AllCharacters();
        for (const Ref<Character>& entry : characters) {
            if (Character* character = entry.Get(); character != nullptr && character->IsAlive()) character->Die();
        }
    }
    World::StepSeconds(5.0f);

    int standing = 0;
    for (const TestSupport::BattlefieldObjects::Spot& spot : TestSupport::BattlefieldObjects::Spots()) {
        // Objects placed without a pool appear in no taken count, so they must not be expected
        // there.
        if (!spot.pooled) continue;
        auto* entity = placed.Get<MortalEntity>(spot.name);
        if (entity->IsAlive() && entity->gameObject()->activeSelf()) ++standing;
    }
    // Equality works both ways: a higher count means something was not given back, a lower one
    // that a standing object was counted as returned.
    EXPECT_EQ(TakenEverywhere(), standing) << "every dead unit, spent effect and landed shot is back in its pool";

    // The battle's end gives back the rest; no zone keeps a character it had.
    pools.ClearPools();
    EXPECT_EQ(TakenEverywhere(), 0);
    EXPECT_TRUE(placed.Get<DamageZone>("DamageZone")->CharactersInCollision().empty());
}

TEST_F(BuildingsScenarioTest, TheCannonTurnsToAKnightInRangeMarksItsSpotAndItsBallHurtsIt) {
    auto* cannon = placed.Get<Cannon>("Cannon");
    Knight* knight = Unit<Knight>(ArmyType::Player, cannon->Position() + Vector3(0, 0, -6));
    const float full = knight->EntityData.CurrentHitPoints;
    Transform* muzzle = cannon->transform()->Find("Visual/Turret/MuzzleSmoke");
    ASSERT_NE(muzzle, nullptr);
    const auto* smoke = muzzle->gameObject()->GetComponent<ParticleSystem>();

    // Marker, ball and smoke may be gone by the frame in which the knight loses health, so each
    // flag is set once seen and stays set.
    bool marked = false;
    bool ballInFlight = false;
    bool smoked = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            marked = marked || cannon->TargetMarker() != nullptr;
            ballInFlight = ballInFlight || Taken<Cannonball>() > 0;
            smoked = smoked || smoke->particleCount() > 0;
            return knight->EntityData.CurrentHitPoints < full;
        },
        10.0f))
        << "a knight 6 away is within the cannon's reach of 9";
    EXPECT_TRUE(marked) << "the spot was marked for the shot";
    EXPECT_TRUE(ballInFlight) << "the blow came by a ball, not directly";
    EXPECT_TRUE(smoked) << "the shot puffs smoke at the barrel's mouth";
    const Vector3 facing = cannon->RotateObject()->forward();
    // The forward vector has length 1, so a z below -0.9 means within about 26 degrees of due
    // south.
    EXPECT_LT(facing.z, -0.9f) << "the turret faces the knight in the south";
}

TEST_F(BuildingsScenarioTest, ABarrelHasItsOwnThirtyHitPointsAndIsBackInItsPoolTheMomentItBreaks) {
    auto* barrel = placed.Get<BarrelObstacle>("Barrel");
    EXPECT_FLOAT_EQ(barrel->EntityData.MaxHitPoints(), 30.0f);
    // The knight stands still, so it is placed close enough to strike from where it is.
    Unit<Knight>(ArmyType::Player, barrel->Position() + Vector3(0, 0, -1.2f));

    ASSERT_TRUE(StepUntil([&] { return !barrel->IsAlive(); }, 10.0f)) << "the knight breaks it";
    EXPECT_FALSE(barrel->gameObject()->activeSelf());
    // No frame is stepped between the break and this check, so the barrel must have gone back
    // within the frame in which it broke.
    EXPECT_EQ(Taken<BarrelObstacle>(), 0);
    // One burst still out of its pool shows that the effect was taken when the barrel broke.
    EXPECT_EQ(Taken<BarellDestructParticles>(), 1) << "it burst where it stood";
}

TEST_F(BuildingsScenarioTest, ABrokenChestRaisesItsEventBurstsIntoCoinsAndGoesBackToItsPool) {
    auto* chest = placed.Get<ChestObstacle>("CoinChest");
    EXPECT_FLOAT_EQ(chest->EntityData.MaxHitPoints(), 400.0f);
    int destroyed = 0;
    GameEvents::OnInLevelCoinsChestDestroyed->Subscribe(Handler<>::Closure(12, [&destroyed] { ++destroyed; }, "chest"));
    // Three attackers share the 400 hit points; the event must still be raised only once for the
    // chest.
    for (float x : {-1.0f, 0.0f, 1.0f}) Unit<Knight>(ArmyType::Player, chest->Position() + Vector3(x, 0, -1.2f));

    ASSERT_TRUE(StepUntil([&] { return !chest->IsAlive(); }, 30.0f)) << "three knights break it";
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(Taken<ChestObstacle>(), 0);
    EXPECT_EQ(Taken<CoinsChestParticles>(), 1);
}

TEST_F(BuildingsScenarioTest, ATotemLendsItsSidesKnightMoreDamageUntilItBreaks) {
    auto* totem = placed.Get<TotemObstacle>("Totem");
    // Both knights stand 2 away from the totem, on opposite sides, so only their army can make the
    // difference.
    Knight* knight = Unit<Knight>(ArmyType::Player, totem->Position() + Vector3(2, 0, 0));
    Knight* enemy = Unit<Knight>(ArmyType::Enemy, totem->Position() + Vector3(-2, 0, 0));
    // Both knights are of one level: the enemy's attack is the plain one.
    const float plain = enemy->EntityData.AttackPower();
    // Gives the totem a few frames to notice the knights before their attack is compared.
    World::StepFrames(5);
    EXPECT_GT(knight->EntityData.AttackPower(), plain) << "inside its own side's totem";
    EXPECT_FLOAT_EQ(enemy->EntityData.AttackPower(), plain) << "an enemy totem lends nothing";

    // A hit for exactly the health left breaks it within this call. The two checks that follow run
    // before any frame is stepped, so they see what the break does at once.
    totem->Hit(totem->EntityData.CurrentHitPoints);
    EXPECT_FALSE(totem->IsAlive());
    EXPECT_FLOAT_EQ(totem->TriggerCollider()->radius(), 0.0f) << "nothing is affected any more";
    // Unlike the barrel, the totem does not have to be back in its pool in the frame of its break.
    World::StepFrames(2);
    EXPECT_EQ(Taken<TotemObstacle>(), 0) << "a frame later it is back in its pool";
    EXPECT_EQ(Taken<BarellDestructParticles>(), 1);
    EXPECT_FLOAT_EQ(knight->EntityData.AttackPower(), plain) << "the loan ends with the totem";
}

TEST_F(BuildingsScenarioTest, AnEnergyCrystalBrokenByTheEnemyGivesTheEnemyItsEnergyAndKeepsItsPlace) {
    auto* crystal = placed.Get<NeutralEnergy>("NeutralEnergy");
    const Vector3 spot = crystal->Position();
    // Starts the enemy at zero, so that the 10 found at the end can be put down to the crystal.
    Managers::DrawEnergyManager::SetCurrentEnergy(ArmyType::Enemy, 0.0f, 0.0f);
    std::vector<MortalEntity*> killers;
    GameEvents::OnNeutralEntityKilled->Subscribe(Handler<NeutralEntity*, MortalEntity*>::Closure(
        13, [&killers](NeutralEntity*, MortalEntity* killer) { killers.push_back(killer); }, "crystal"));
    Knight* enemy = Unit<Knight>(ArmyType::Enemy, spot + Vector3(0, 0, 1.2f));

    ASSERT_TRUE(StepUntil([&] { return !crystal->gameObject()->activeSelf(); }, 20.0f)) << "the enemy knight breaks it";
    // Comparing the whole list checks two things: the kill is reported once, and this knight is
    // named as the killer.
    EXPECT_EQ(killers, std::vector<MortalEntity*>{enemy});
    EXPECT_FLOAT_EQ(Managers::DrawEnergyManager::GetCurrentEnergy(ArmyType::Enemy), 10.0f);
    EXPECT_EQ(crystal->Position(), spot) << "a placed object is only switched off";
    EXPECT_EQ(Taken<CaptureEnergyParticles>(), 1);
}

TEST_F(BuildingsScenarioTest, ABrokenCrateReleasesThreeKnightsOfItsBreakersSideWithinHalfAUnit) {
    auto* crate = placed.Get<NeutralUnit>("NeutralCrate");
    const Vector3 spot = crate->Position();
    Unit<Knight>(ArmyType::Player, spot + Vector3(0, 0, -1.2f));
    // Counted after the attacker was made, so the three extra knights are the crate's.
    const int before = Taken<Knight>();

    ASSERT_TRUE(StepUntil([&] { return !crate->gameObject()->activeSelf(); }, 20.0f));
    ASSERT_EQ(Taken<Knight>(), before + 3);
    int released = 0;
    // The list is that of the player's army, so a knight released to the other side would not be
    // found here.
    for (const Ref<Character>& entry : Managers::ArmyManager::Armies().at(ArmyType::Player)->AllCharacters()) {
        Character* unit = entry.Get();
        if (unit == nullptr || !unit->IsAlive()) continue;
        const Vector3 offset = unit->Position() - spot;
        // Each axis is checked by itself, which makes the area a square. The knight that broke the
        // crate stands 1.2 away on z and so is not counted.
        if (std::abs(offset.x) <= 0.5f && std::abs(offset.z) <= 0.5f) ++released;
    }
    EXPECT_EQ(released, 3);
    EXPECT_EQ(Taken<CaptureUnitBoxParticles>(), 1);
}

TEST_F(BuildingsScenarioTest, ACapturedNeutralTowerFightsForItsCaptorAtFullHealthAndYieldsNoBricks) {
    auto* neutral = placed.Get<NeutralTower>("NeutralTower");
    Tower* tower = neutral->HeldTower();
    ASSERT_NE(tower, nullptr);
    EXPECT_FALSE(tower->enabled()) << "dormant inside the neutral object";
    for (float x : {-1.0f, 1.0f}) Unit<Knight>(ArmyType::Player, neutral->Position() + Vector3(x, 0, -2.2f));

    // The neutral object switches itself off on capture, so its active flag serves as the signal.
    ASSERT_TRUE(StepUntil([&] { return !neutral->gameObject()->activeSelf(); }, 40.0f));
    EXPECT_TRUE(tower->enabled());
    // activeInHierarchy also needs every parent to be active, so the tower can no longer hang
    // under the neutral object that was just switched off.
    EXPECT_TRUE(tower->gameObject()->activeInHierarchy());
    EXPECT_EQ(tower->ArmyType, ArmyType::Player);
    EXPECT_TRUE(tower->BlockEarnBricks);
    // The tower starts its new service with all its health, whatever the blows did to the neutral
    // object.
    EXPECT_FLOAT_EQ(tower->GetHitPoints(), tower->EntityData.MaxHitPoints());
    EXPECT_EQ(Taken<CaptureTowerParticles>(), 1);
}

TEST_F(BuildingsScenarioTest, AKnightTouchingThePortalEntryOneShortOfItComesOutOnePastTheExit) {
    auto* entry = placed.Get<PortalEntry>("Portal");
    auto* exit = placed.Get<PortalExit>("Portal");
    const Vector3 touch = entry->transform()->position() + Vector3(-1.2f, 0, 0);
    Knight* knight = Unit<Knight>(ArmyType::Player, touch);
    // The offset is turned around: a touch 1.2 short of the entry on x comes out 1.2 past the exit
    // on x, with z unchanged.
    const Vector3 expected = exit->transform()->position() + (entry->transform()->position() - touch);
    const auto* entrySwirl = entry->transform()->Find("EntryParticles")->gameObject()->GetComponent<ParticleSystem>();
    const auto* exitSwirl = exit->transform()->Find("ExitParticles")->gameObject()->GetComponent<ParticleSystem>();

    bool swirled = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            // Both ends must show particles in the same frame; one after the other would not
            // count.
            swirled = swirled || (entrySwirl->particleCount() > 0 && exitSwirl->particleCount() > 0);
            // The knight's own speed is zero, so only the portal can bring it here.
            return (knight->Position() - expected).magnitude() < 0.05f;
        },
        5.0f))
        << "at " << knight->Position().x << ", " << knight->Position().z;
    EXPECT_TRUE(swirled) << "both ends of the portal swirl as the knight goes through";
    // The touch has the entry's z, so this difference is the distance between the two ends of the
    // portal.
    EXPECT_NEAR(expected.z - entry->transform()->position().z, 12.0f, 1e-4f) << "over the ridge";
}

TEST_F(BuildingsScenarioTest, TheSpawnHutRepeatsItsLastTwoWavesAndShowsItsDamageInThreeStates) {
    auto* hut = placed.Get<StandaloneUnitSpawnBuilding>("Spawner");
    ASSERT_NE(hut->Settings, nullptr);
    // The expected wave order below depends on these two shipped numbers: after index 4 it goes
    // back to 5 - 2 = 3.
    ASSERT_EQ(hut->Settings->Waves.size(), 5u);
    ASSERT_EQ(hut->Settings->RepeatLastWaves, 2);

    std::vector<int> waves;
    for (int i = 0; i < 8; ++i) {
        // Each wave has to become ready first, so the loop lets the world run until it is, 5 s at
        // most per wave.
        ASSERT_TRUE(StepUntil([&] { return hut->CanSpawnWave(); }, 5.0f));
        // The index is read before the spawn, which moves it on to the next wave.
        waves.push_back(hut->WaveIndex);
        SpawnCallback callback;
        EXPECT_TRUE(hut->TrySpawnWave(false, callback));
    }
    EXPECT_EQ(waves, (std::vector<int>{0, 1, 2, 3, 4, 3, 4, 3}));

    // Whole above half health, cracked down to a fifth, burning below.
    auto* states = hut->GetComponent<EntityHealthStates>();
    ASSERT_NE(states, nullptr);
    struct Case {
        float health;
        int shown;
    };
    // Exactly 0.5 already shows the cracked state and exactly 0.2 the burning one, so each limit
    // belongs to the worse state. The 0.2 case comes after 0.1, so it is reached with health going
    // up.
    for (const Case c : {Case{0.6f, 0}, Case{0.5f, 1}, Case{0.1f, 2}, Case{0.2f, 2}}) {
        SCOPED_TRACE(c.health);
        hut->EntityData.CurrentHitPoints = c.health * hut->EntityData.MaxHitPoints();
        // Health is written straight into the data here, not lost through a hit, so the states are
        // told to update by hand.
        states->UpdateState();
        for (int i = 0; i < 3; ++i) {
            // Checks all three objects each time: the expected one is on and the other two are
            // off.
            EXPECT_EQ(states->HealthStates()[i].StateObject.Get()->activeSelf(), i == c.shown) << "state " << i;
        }
    }
}

TEST_F(BuildingsScenarioTest, AKnightAtFortyPercentLeavesThePowerGateAtTheNextTierWithFortyPercentOfItsNewHealth) {
    // Only this test needs the tiers, so they are set here and not in SetUp.
    Configs::Set<TiersConfig>(Resources::Load<TiersConfig>("TiersConfig"));
    auto* gate = placed.Get<PowerGate>("PowerGate");
    const int points = gate->UpgradePoints();
    Knight* knight = Unit<Knight>(ArmyType::Player, gate->transform()->position());
    const int level = knight->EntityData.CurrentStats.GetCurrentLevel();
    const float oldMaximum = knight->EntityData.MaxHitPoints();
    // Set before the first frame is stepped, so the gate meets the knight already wounded.
    knight->EntityData.CurrentHitPoints = 0.4f * oldMaximum;

    // One point fewer is the sign that the gate has spent an upgrade on the knight.
    ASSERT_TRUE(StepUntil([&] { return gate->UpgradePoints() == points - 1; }, 2.0f));
    Character* upgraded = nullptr;
    for (const Ref<Character>& entry : ArmyExtensions::GetArmyController(ArmyType::Player)->AllCharacters()) {
        Character* unit = entry.Get();
        // The new unit is known by its higher level, as the test holds no pointer to it.
        if (unit != nullptr && unit->IsAlive() && unit->EntityData.CurrentStats.GetCurrentLevel() > level) upgraded = unit;
    }
    ASSERT_NE(upgraded, nullptr) << "a knight of the next tier took the old one's place";
    // Either being dead or being switched off is enough here.
    EXPECT_FALSE(knight->IsAlive() && knight->gameObject()->activeSelf()) << "the old knight gave way";
    EXPECT_GT(upgraded->EntityData.MaxHitPoints(), oldMaximum);
    // The share is kept, not the amount: 40 of 100 would become 60 of 150.
    EXPECT_NEAR(upgraded->EntityData.CurrentHitPoints, 0.4f * upgraded->EntityData.MaxHitPoints(), 1e-2f);
}
