#include "battle/bots/UnitsDrawer.h"

#include "core/app/FrontLine.h"
#include "core/managers/DrawEnergyManager.h"
#include "entities/units/Knight.h"
#include "entities/units/MortalEntitySettings.h"

#include "tests/battle/bots/FakeTerritory.h"
#include "tests/entities/mortal/MortalTestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace MortalTests;

namespace {

constexpr float KNIGHT_COST = 3.0f;

class UnitsDrawerTest : public MortalWorldTest {
protected:
    void SetUp() override {
        MortalWorldTest::SetUp();
        Managers::StatsManager::GetSettings(MortalEntityType::Knight)->Stats.EnergyCost = KNIGHT_COST;
        _gameConfig->EnergySettings.DefaultEnergyData.MaxEnergyLevel = 1000.0f;
        pools.AddUnitTemplate<Knight>("GroundUnit");
        FrontLine::SetInstance(&territory);
        drawer.OnMortalEntityCreated +=
            Handler<MortalEntity*>::Closure(0, [this](MortalEntity* unit) { created.push_back(unit); }, "Recorder");
    }
    void TearDown() override {
        FrontLine::ClearInstance(&territory);
        MortalWorldTest::TearDown();
    }

    /// The enemy's drawer over one arc of `places` positions on its territory.
    void InitOnArc(int places) {
        arc.Position = Vector3(0, 0, 10);
        arc.MaxPointsCount = places;
        arc.UpdateCachePoints();
        drawer.Init(ArmyType::Enemy, std::make_shared<ClassicBotDrawPositions>(), {&arc});
    }
    static void SetEnergy(float energy) { Managers::DrawEnergyManager::SetCurrentEnergy(ArmyType::Enemy, energy, 0); }
    static float Energy() { return Managers::DrawEnergyManager::GetCurrentEnergy(ArmyType::Enemy); }

    FakeTerritory territory;
    UnitsDrawerPointCircle arc;
    UnitsDrawer drawer;
    std::vector<MortalEntity*> created;
};

}  // namespace

TEST_F(UnitsDrawerTest, AWaveDrawsWhatEnergyAndSpaceAllowAndPaysForExactlyThat) {
    struct Case {
        float energy;
        int places;
        SpawnCallbackType type;
        SpawnBreakReason reason;
        int notSpawned;
    };
    using T = SpawnCallbackType;
    using R = SpawnBreakReason;
    const Case cases[] = {
        {30.0f, 10, T::AllUnitsSpawned, R::None, 0},
        {9.0f, 10, T::SomeUnitsSpawned, R::NotEnoughEnergy, 2},  // energy for exactly 3
        {30.0f, 4, T::SomeUnitsSpawned, R::NoSpace, 1},
        {9.0f, 2, T::SomeUnitsSpawned, R::NotEnoughEnergy, 3},  // short of both: energy wins
        {2.9f, 10, T::UnitsNotSpawned, R::NotEnoughEnergy, 5},  // not one unit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "energy " << c.energy << ", places " << c.places);
        created.clear();
        InitOnArc(c.places);
        SetEnergy(c.energy);

        const SpawnCallback answer = drawer.TryDrawWave(WaveSettings(MortalEntityType::Knight, 5), true);

        EXPECT_EQ(answer.CallbackType, c.type);
        EXPECT_EQ(answer.BreakReason, c.reason);
        EXPECT_EQ(answer.NotSpawnedUnitsCount, c.notSpawned);
        const int drawn = 5 - c.notSpawned;
        EXPECT_EQ(static_cast<int>(created.size()), drawn);
        EXPECT_NEAR(Energy(), c.energy - KNIGHT_COST * static_cast<float>(drawn), 1e-4f);
        EXPECT_GE(Energy(), 0.0f);
        EXPECT_FALSE(drawer.InSpawnSequence());
        for (MortalEntity* unit : created) EXPECT_GT(unit->Position().z, 0.0f);
    }
}

TEST_F(UnitsDrawerTest, WithoutEnergyThePointsStillBoundTheWaveAndNothingIsPaid) {
    InitOnArc(4);
    SetEnergy(30.0f);

    const SpawnCallback answer = drawer.TryDrawWave(WaveSettings(MortalEntityType::Knight, 5), false);

    EXPECT_EQ(answer.CallbackType, SpawnCallbackType::SomeUnitsSpawned);
    EXPECT_EQ(answer.BreakReason, SpawnBreakReason::NoSpace);
    EXPECT_EQ(created.size(), 4u);
    EXPECT_FLOAT_EQ(Energy(), 30.0f);
}

TEST_F(UnitsDrawerTest, NoPlaceOnItsTerritoryDrawsNothingAndCostsNothing) {
    arc.Position = Vector3(0, 0, -10);  // the player's half
    arc.UpdateCachePoints();
    drawer.Init(ArmyType::Enemy, std::make_shared<ClassicBotDrawPositions>(), {&arc});
    SetEnergy(30.0f);

    const SpawnCallback answer = drawer.TryDrawWave(WaveSettings(MortalEntityType::Knight, 5), true);

    EXPECT_EQ(answer.CallbackType, SpawnCallbackType::UnitsNotSpawned);
    EXPECT_EQ(answer.NotSpawnedUnitsCount, 5);
    EXPECT_TRUE(created.empty());
    EXPECT_FLOAT_EQ(Energy(), 30.0f);
}

TEST_F(UnitsDrawerTest, TheAffordableCountStopsLookingAt99Units) {
    InitOnArc(1);
    const std::pair<float, int> cases[] = {{0.0f, 0}, {9.5f, 3}, {KNIGHT_COST * 99 - 0.5f, 98}, {KNIGHT_COST * 99, 100}};
    for (const auto& [energy, count] : cases) {
        SetEnergy(energy);
        EXPECT_EQ(drawer.GetUnitsCountByEnergy(MortalEntityType::Knight), count) << energy;
    }
}

TEST_F(UnitsDrawerTest, ASingleSpotHoldsItsUnitAndIsFreeOnceTheUnitDies) {
    UnitsDrawerPointSingle spot;
    spot.Position = Vector3(2, 0, 6);
    spot.UpdateCachePoints();
    drawer.Init(ArmyType::Enemy, std::make_shared<ClassicBotDrawPositions>(), {&spot});
    SetEnergy(30.0f);
    const WaveSettings one(MortalEntityType::Knight, 1);

    ASSERT_EQ(drawer.TryDrawWave(one, true).CallbackType, SpawnCallbackType::AllUnitsSpawned);
    ASSERT_EQ(created.size(), 1u);
    EXPECT_TRUE(spot.IsBusy());
    // The spot is taken: nothing drawn, nothing paid.
    EXPECT_EQ(drawer.TryDrawWave(one, true).CallbackType, SpawnCallbackType::UnitsNotSpawned);
    EXPECT_EQ(created.size(), 1u);
    EXPECT_NEAR(Energy(), 30.0f - KNIGHT_COST, 1e-4f);

    created[0]->Die();
    spot.Update();
    EXPECT_FALSE(spot.IsBusy());
    EXPECT_EQ(drawer.TryDrawWave(one, true).CallbackType, SpawnCallbackType::AllUnitsSpawned);
    EXPECT_EQ(created.size(), 2u);
}
