/*
 * Runs a building that draws waves of knights and checks the wave order, the energy charged, where
 * the units stand and when the building may start. A test fills the shared settings with UseWaves,
 * Building hands them to a neutral building, and TrySpawnWave starts a wave and reports the
 * outcome through its callback. The knights appear over later frames, so the tests step until the
 * building is free before they count units or ask for the next wave.
 */
#include "entities/mortal/UnitsSpawnBuilding.h"

#include "battle/bots/DrawPoint.h"

#include "core/app/ILevelSequence.h"
#include "core/app/LevelSequence.h"
#include "core/managers/DrawEnergyManager.h"
#include "entities/combat/AttackCommand.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/units/Knight.h"
#include "entities/units/MortalEntitySettings.h"

#include "tests/entities/mortal/MortalTestWorld.h"

#include <engine/loop/Time.h>

#include <memory>
#include <string>
#include <vector>

using namespace MortalTests;

namespace {

/// A level sequence that only lists its spawn buildings.
class SpawnSequence : public ILevelSequence {
public:
    // Keeps every registration, repeated ones too, so a building that registers twice would show
    // up as two entries.
    std::vector<UnitsSpawnBuilding*> buildings;

    std::vector<MortalEntityType> GetLevelUnits(ArmyType, bool) override { return {}; }
    void RegisterStandaloneUnit(MortalEntity*) override {}
    void RegisterUnitsSpawnBuilding(UnitsSpawnBuilding* building) override { buildings.push_back(building); }
    void RegisterNeutralUnityType(MortalEntityType) override {}
    bool TryGetNearTarget(MortalEntity*, MortalEntity*& nearTarget) override {
        // Reports that no target was found, and clears the output so that the caller is not left
        // with an old pointer.
        nearTarget = nullptr;
        return false;
    }
};

/// A routine host for InitialDelay.
class Waiter : public Behaviour {
public:
    bool done = false;
    Routine Wait(UnitsSpawnBuilding* building, float delay) {
        // The routine is suspended here until the building's delay is over, so `done` turns true
        // only after both the locks and the seconds.
        co_await building->InitialDelay(delay);
        done = true;
    }
};

class UnitsSpawnBuildingTest : public MortalWorldTest {
protected:
    void SetUp() override {
        MortalWorldTest::SetUp();
        // A knight that costs 3 energy; the neutral side draws it at its asset's level.
        Managers::StatsManager::GetSettings(MortalEntityType::Knight)->Stats.EnergyCost = 3.0f;
        // The energy test sets at most 10, so every amount it uses fits under this maximum.
        _gameConfig->EnergySettings.DefaultEnergyData.MaxEnergyLevel = 10.0f;
        pools.AddUnitTemplate<Knight>("GroundUnit");
        settings = ScriptableObject::CreateInstance<SpawnSettings>();
    }

    /// Waves of one knight each, told apart by their cooldowns 10, 11, 12...
    void UseWaves(int count, int repeatLast) {
        // Starts from an empty list, so the wave count is exactly `count` whatever was set before.
        settings->Waves.clear();
        for (int i = 0; i < count; ++i) {
            WaveSettings wave(MortalEntityType::Knight, 1);
            wave.WaveCooldown = 10.0f + static_cast<float>(i);
            settings->Waves.push_back(wave);
        }
        settings->RepeatLastWaves = repeatLast;
    }

    // Setup receives a plain pointer to the fixture's settings, so the tests call UseWaves before
    // this.
    UnitsSpawnBuilding* Building(Vector3 position = Vector3(0, 0, 0)) {
        auto* building = Place<UnitsSpawnBuilding>(ArmyType::Neutral, position, FighterStats(500.0f));
        building->Setup(settings.get());
        return building;
    }

    // Counts the knights in use, which is how the tests tell drawn units from merely requested
    // ones.
    int KnightsOut() const { return pools.PoolOf<Knight>()->TakenCount(); }
    /// A wave is drawn over a few frames; the building takes the next one after.
    void StepUntilFree(UnitsSpawnBuilding* building) {
        StepUntil([building] { return building->CanSpawnWave(); }, 600);
    }

    // Owned here while the buildings hold a plain pointer, so it must not be replaced while a
    // building still draws from it.
    std::unique_ptr<SpawnSettings> settings;
};

TEST_F(UnitsSpawnBuildingTest, AfterTheLastWaveTheLastRepeatedWavesComeRoundForEver) {
    UseWaves(5, 2);
    UnitsSpawnBuilding* building = Building();
    std::vector<int> played;
    // Eight rounds cover the five waves once and then three repeats. With the last two waves
    // repeating, index 4 is followed by 3, 4 and 3.
    for (int i = 0; i < 8; ++i) {
        SpawnCallback callback;
        ASSERT_TRUE(building->TrySpawnWave(false, callback));
        EXPECT_EQ(callback.CallbackType, SpawnCallbackType::AllUnitsSpawned);
        // The cooldown gives the wave's index: 13 means wave 3.
        played.push_back(static_cast<int>(building->LastCulldown) - 10);
        // A refused call reports the whole wave of one knight as not spawned. It must not move on
        // to the next wave either, or `played` would skip numbers.
        EXPECT_FALSE(building->TrySpawnWave(false, callback)) << "still drawing";
        EXPECT_EQ(callback.NotSpawnedUnitsCount, 1);
        StepUntilFree(building);
    }
    EXPECT_EQ(played, (std::vector<int>{0, 1, 2, 3, 4, 3, 4, 3}));
    // One knight for each accepted call, and none from the eight refused ones.
    EXPECT_EQ(KnightsOut(), 8);
}

TEST_F(UnitsSpawnBuildingTest, AWaveShortOfEnergyDrawsWhatItCanPayForAndIsTriedAgain) {
    UseWaves(3, 1);
    settings->Waves[1].UnitsCount = 2;  // 6 energy
    UnitsSpawnBuilding* building = Building();
    Managers::DrawEnergyManager::SetCurrentEnergy(ArmyType::Neutral, 10.0f, 0.0f);
    SpawnCallback callback;
    // Wave 0 has one knight, so 3 of the 10 energy is spent and 7 is left.
    ASSERT_TRUE(building->TrySpawnWave(true, callback));
    EXPECT_FLOAT_EQ(Managers::DrawEnergyManager::GetCurrentEnergy(ArmyType::Neutral), 7.0f);
    StepUntilFree(building);

    // Five energy pays for one knight of the two and leaves 2, less than the 3 needed for the
    // second.
    Managers::DrawEnergyManager::SetCurrentEnergy(ArmyType::Neutral, 5.0f, 0.0f);
    // A partly drawn wave still returns true; the callback type and the break reason tell it from
    // a full one.
    EXPECT_TRUE(building->TrySpawnWave(true, callback));
    EXPECT_EQ(callback.CallbackType, SpawnCallbackType::SomeUnitsSpawned);
    EXPECT_EQ(callback.BreakReason, SpawnBreakReason::NotEnoughEnergy);
    EXPECT_EQ(callback.NotSpawnedUnitsCount, 1);
    EXPECT_EQ(building->WaveIndex, 1) << "the wave short of energy stays next";
    // Read before any frame is stepped, so the charge is made in the call and not as the knights
    // appear.
    EXPECT_FLOAT_EQ(Managers::DrawEnergyManager::GetCurrentEnergy(ArmyType::Neutral), 2.0f) << "one unit charged";
    StepUntilFree(building);
    EXPECT_EQ(KnightsOut(), 2);

    // Two energy does not pay for a single knight, so the call returns false and takes nothing.
    Managers::DrawEnergyManager::SetCurrentEnergy(ArmyType::Neutral, 2.0f, 0.0f);
    EXPECT_FALSE(building->TrySpawnWave(true, callback));
    EXPECT_EQ(callback.CallbackType, SpawnCallbackType::UnitsNotSpawned);
    EXPECT_FLOAT_EQ(Managers::DrawEnergyManager::GetCurrentEnergy(ArmyType::Neutral), 2.0f) << "nothing charged";

    // The retry draws the whole wave of two, not just the missing knight: it costs all 6 energy
    // and brings the total to 1 + 1 + 2 = 4.
    Managers::DrawEnergyManager::SetCurrentEnergy(ArmyType::Neutral, 6.0f, 0.0f);
    ASSERT_TRUE(building->TrySpawnWave(true, callback));
    EXPECT_EQ(building->WaveIndex, 2);
    StepUntilFree(building);
    EXPECT_EQ(KnightsOut(), 4);
    EXPECT_FLOAT_EQ(Managers::DrawEnergyManager::GetCurrentEnergy(ArmyType::Neutral), 0.0f);
}

TEST_F(UnitsSpawnBuildingTest, TheWaveStandsAroundTheBuildingAndEachUnitIsAnnouncedBySideAndKind) {
    UseWaves(1, 1);
    settings->Waves[0].UnitsCount = 4;
    UnitsSpawnBuilding* building = Building(Vector3(5, 0, 5));
    std::vector<MortalEntity*> created;
    // The building was placed without a drawer of its own in this test, so it has to supply one as
    // a component.
    EXPECT_EQ(building->GetComponent<UnitsDrawer>(), &building->Drawer()) << "on the building's own object";
    building->Drawer().OnMortalEntityCreated +=
        Handler<MortalEntity*>::Closure(1, [&](MortalEntity* unit) { created.push_back(unit); }, "created");
    SpawnCallback callback;
    // Four knights would cost 12, more than the maximum of 10, yet none is left out: with `false`,
    // energy does not limit the wave.
    ASSERT_TRUE(building->TrySpawnWave(false, callback));
    EXPECT_EQ(callback.NotSpawnedUnitsCount, 0);
    StepUntilFree(building);
    ASSERT_EQ(created.size(), 4u);
    for (MortalEntity* unit : created) {
        EXPECT_NEAR((unit->Position() - Vector3(5, 0, 5)).magnitude(), UnitsDrawer::DRAW_RADIUS, 1e-4f);
        EXPECT_EQ(unit->GetMortalEntityType(), MortalEntityType::Knight);
        // Starts as a side other than the expected one, so Neutral can only come from the call
        // below.
        ArmyType side = ArmyType::Player;
        EXPECT_TRUE(unit->TryGetArmyType(side));
        EXPECT_EQ(side, ArmyType::Neutral);
    }
    // Being at the right distance does not rule out units standing on one spot, so two of them are
    // compared directly.
    EXPECT_NE(created[0]->Position(), created[1]->Position());
}

TEST_F(UnitsSpawnBuildingTest, ADrawerAlreadyOnTheBuildingDrawsOnItsPoints) {
    UseWaves(1, 1);
    GameObject* object = GameObject::Create("Spawner");
    object->transform()->SetPosition(Vector3(5, 0, 5));
    // The drawer is added before the building, which has to adopt it instead of making a second
    // one.
    auto* drawer = object->AddComponent<UnitsDrawer>();
    GameObject* spot = GameObject::Create("Spot", object->transform());
    // A world position: taken as an offset from the parent at (5, 0, 5) it would be (12, 0, 7),
    // and the check at the end would fail.
    spot->transform()->SetPosition(Vector3(7, 0, 2));
    spot->AddComponent<UnitsDrawerPointSingle>();
    auto* building = object->AddComponent<UnitsSpawnBuilding>();
    // This object is put together by hand, so stats, side and reset are given here before Setup.
    building->InitStats(FighterStats(500.0f));
    Managers::CharacterManager::DistributeEntity(building, ArmyType::Neutral);
    building->ResetEntity();
    building->Setup(settings.get());
    ASSERT_EQ(&building->Drawer(), drawer);
    std::vector<Vector3> placed;
    drawer->OnMortalEntityCreated +=
        Handler<MortalEntity*>::Closure(1, [&](MortalEntity* unit) { placed.push_back(unit->Position()); }, "placed");

    SpawnCallback callback;
    ASSERT_TRUE(building->TrySpawnWave(false, callback));
    StepUntilFree(building);
    EXPECT_EQ(placed, (std::vector<Vector3>{Vector3(7, 0, 2)}));
}

TEST_F(UnitsSpawnBuildingTest, ItJoinsTheLevelSequenceOnItsFirstFrameAndNeverSearches) {
    SpawnSequence sequence;
    // Set before the building exists, so the sequence is in place by its first frame; cleared
    // below before this local goes away.
    LevelSequence::SetInstance(&sequence);
    UseWaves(1, 1);
    UnitsSpawnBuilding* building = Building();
    // An enemy one unit away gives the building something to find if it searched for targets.
    Place<Knight>(ArmyType::Enemy, Vector3(1, 0, 0));
    World::Step();
    // The second frame shows that the building does not register again.
    World::Step();
    ASSERT_EQ(sequence.buildings.size(), 1u);
    EXPECT_EQ(sequence.buildings[0], building);
    EXPECT_TRUE(building->NearTargets().empty());
    LevelSequence::ClearInstance(&sequence);
}

TEST_F(UnitsSpawnBuildingTest, TheInitialDelayWaitsForEveryLockingBuildingToFallThenItsSeconds) {
    UseWaves(1, 1);
    UnitsSpawnBuilding* first = Building(Vector3(-5, 0, 0));
    UnitsSpawnBuilding* second = Building(Vector3(5, 0, 0));
    UnitsSpawnBuilding* locked = Building();
    locked->LockedBySpawnBuilding = {Ref<UnitsSpawnBuilding>(first), Ref<UnitsSpawnBuilding>(second)};
    auto* waiter = GameObject::Create("Waiter")->AddComponent<Waiter>();
    waiter->StartRoutine(waiter->Wait(locked, 1.0f));

    // Three seconds is well past the delay of one, so the waiter would be done by now if the locks
    // were ignored.
    StepUntil([] { return Time::time() >= 3.0f; }, 1000);
    first->Die();
    // Another wait longer than the delay, this time with one lock gone, shows that the fall of a
    // single building is not enough.
    StepUntil([] { return Time::time() >= 6.0f; }, 1000);
    EXPECT_FALSE(waiter->done) << "one locking building still stands";
    second->Die();
    const float unlockedAt = Time::time();
    // The second is counted from the last fall. Had it run since the routine started, the waiter
    // would be done at once instead of still waiting after 0.9 seconds.
    StepUntil([&] { return Time::time() - unlockedAt >= 0.9f; }, 1000);
    EXPECT_FALSE(waiter->done);
    StepUntil([&] { return waiter->done; }, 30);
    EXPECT_TRUE(waiter->done);
    EXPECT_NEAR(Time::time() - unlockedAt, 1.0f, 0.05f);
}

}  // namespace
