/*
 * Checks how MissionEnergyManager grows energy back with time: a unit per 1800 seconds up to ten,
 * counted from a time stamp kept in the missions record. The tests write energy and stamp straight
 * into that record, call the manager, then read both back. The manager's adds go through
 * EnergyWallet, which changes the same record, so the total and the list of adds describe one
 * refill from two sides. The fixture reads the time once in SetUp and measures stamps against that
 * moment.
 */
#include "core/managers/MissionEnergyManager.h"

#include "core/app/Services.h"
#include "core/app/TimesManager.h"
#include "core/events/EventsService.h"
#include "core/events/ServicesEvents.h"
#include "core/storage/MissionsStorage.h"
#include "core/storage/StorageTypes.h"
#include "core/storage/Storages.h"
#include "core/app/IWalletService.h"

#include "tests/support/ScenarioTest.h"

#include <engine/platform/Application.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <typeindex>
#include <vector>

using namespace Vantu;
using Vantu::Managers::MissionEnergyManager;
using Vantu::Managers::TimesManager;

namespace {

/// Keeps the energy in the missions record, as the real wallet does, and
/// records each change with its reason, place and whether it was silent.
class EnergyWallet : public IWalletService {
public:
    int GetWallet(WalletType type, bool) override {
        return type == WalletType::MissionEnergy ? MissionsStorage::Data().MissionEnergy : 0;
    }
    void AddWallet(WalletType type, CurrencyFlowReason reason, CurrencyFlowPlace place, int count,
                   bool silent) override {
        if (type != WalletType::MissionEnergy) return;
        MissionsStorage::Data().MissionEnergy += count;
        // The energy is raised even when the reason, place or silence is wrong, so a mismatch
        // shows in the list of adds and not in the total.
        const bool asExpected =
            reason == CurrencyFlowReason::Progression && place == CurrencyFlowPlace::Other && !silent;
        adds.push_back(asExpected ? count : -1000);
    }
    // Refuses without touching the record, so a purchase that reaches this wallet leaves the
    // energy as it was.
    bool TryBuy(WalletType, CurrencyFlowReason, CurrencyFlowPlace, int) override { return false; }
    std::map<RewardType, int>& InLevelRewards() override { return rewards; }
    WalletType RewardToWalletType(RewardType) override { return WalletType::Coins; }
    std::type_index GetObjectToBarType(WalletType) override { return typeid(void); }

    /// The amounts added; -1000 for an add with another reason, place or silence.
    std::vector<int> adds;
    std::map<RewardType, int> rewards;
};

class MissionEnergyManagerTest : public ScenarioTest {
protected:
    // The base runs first because it supplies the clock; the time is read last and then stays
    // fixed for the test.
    void SetUp() override {
        ScenarioTest::SetUp();
        Application::SetIsPlaying(true);
        RegisterStorageTypes();
        EventsService::CollectEvents();
        Services::Provide<IWalletService>(&wallet);
        now = TimesManager::TotalSecondsNow();
    }

    // A negative age puts the stamp ahead of the clock: -2 * 86400 stores now + 172800. Being
    // static, it takes the time as a parameter, not from the fixture.
    static void Given(int energy, int64_t secondsSinceStamp, int64_t now) {
        MissionsStorage::Data().MissionEnergy = energy;
        MissionsStorage::Data().LastMissionEnergyUpdateTime = now - secondsSinceStamp;
    }
    static int Energy() { return MissionsStorage::Data().MissionEnergy; }
    // Measured from the time read in SetUp, so it does not follow a later clock().Advance.
    int64_t SecondsSinceStamp() const { return now - MissionsStorage::Data().LastMissionEnergyUpdateTime; }

    EnergyWallet wallet;
    int64_t now = 0;
};

// From 7 units and 4000 seconds, two whole intervals (3600) give 9 and leave 400 on the stamp.
// Units arrive as separate adds of 1, except that a negative total is lifted to 0 by one larger
// add. One second short of an interval, 1799, changes nothing.
TEST_F(MissionEnergyManagerTest, ARefillAddsAUnitPerWholeIntervalUpToTenAndKeepsTheIntervalAlreadyRun) {
    const struct {
        int energy;
        int64_t elapsed;
        int energyAfter;
        int64_t elapsedAfter;
        std::vector<int> adds;
    } cases[] = {
        {7, 4000, 9, 400, {1, 1}},
        // Full after one unit: the rest of the time is kept on the stamp.
        {9, 5000, 10, 3200, {1}},
        {5, 1799, 5, 1799, {}},
        {5, 1800, 6, 0, {1}},
        // Full: the stamp does not move.
        {10, 100000, 10, 100000, {}},
        // Below zero, one refill brings it to the first unit.
        {-3, 1800, 0, 0, {3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("energy " + std::to_string(c.energy) + ", " + std::to_string(c.elapsed) + " s");
        Given(c.energy, c.elapsed, now);
        // The wallet lives through the whole loop, so adds of the previous row would otherwise be
        // compared again.
        wallet.adds.clear();
        MissionEnergyManager::UpdateMissionEnergy();
        EXPECT_EQ(Energy(), c.energyAfter);
        EXPECT_EQ(SecondsSinceStamp(), c.elapsedAfter);
        EXPECT_EQ(wallet.adds, c.adds);
    }
}

// The result is 1800 minus the age of the stamp. At 2000 seconds without a refill that is -200;
// with one, a unit is added first, 200 seconds remain and the answer is 1600. When the refill
// itself reaches ten, as from 9, the answer is already -1.
TEST_F(MissionEnergyManagerTest, TheNextUnitsSecondsRefillFirstOnlyWhenAskedAndAreMinusOneWhileFull) {
    const struct {
        int energy;
        int64_t elapsed;
        bool update;
        int64_t seconds;
        int energyAfter;
    } cases[] = {
        {8, 600, true, 1200, 8},
        {8, 2000, false, -200, 8},
        {8, 2000, true, 1600, 9},
        {9, 2000, true, -1, 10},
        {10, 0, false, -1, 10},
        {12, 5000, true, -1, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("energy " + std::to_string(c.energy) + ", " + std::to_string(c.elapsed) + " s" +
                     (c.update ? ", updating" : ""));
        Given(c.energy, c.elapsed, now);
        EXPECT_EQ(MissionEnergyManager::NextEnergyUpdateSeconds(c.update), c.seconds);
        EXPECT_EQ(Energy(), c.energyAfter);
    }
}

TEST_F(MissionEnergyManagerTest, GameInitRefillsAndTheStampIsSaved) {
    MissionEnergyManager::Init();
    MissionEnergyManager::Init();
    // Written after both Init calls, so the refill seen below comes from the game's init event.
    // 3700 seconds are two intervals and 100 over: 6 becomes 8.
    Given(6, 3700, now);
    ServicesEvents::Init();
    EXPECT_EQ(Energy(), 8);
    EXPECT_EQ(SecondsSinceStamp(), 100);
    EXPECT_TRUE(Storages::IsQueued<MissionsStorage>());
}

TEST_F(MissionEnergyManagerTest, AClockSetBackRestartsTheUnitUnderWayInsteadOfWaitingOutTheDifference) {
    // The stamp is two days ahead of the clock.
    Given(4, -2 * 86400, now);
    // The elapsed time is negative here. Moving the stamp to the present gives no unit, but spares
    // the player 172800 seconds of waiting before the usual 1800.
    MissionEnergyManager::UpdateMissionEnergy();
    EXPECT_EQ(Energy(), 4);
    EXPECT_EQ(SecondsSinceStamp(), 0);

    // The counter's refill finds it too: the next unit is half an hour away.
    Given(4, -2 * 86400, now);
    EXPECT_EQ(MissionEnergyManager::NextEnergyUpdateSeconds(true), 1800);
    // The refill inside the previous call put the stamp at the present, so exactly one interval
    // passes here and 4 becomes 5.
    clock().Advance(1800);
    MissionEnergyManager::UpdateMissionEnergy();
    EXPECT_EQ(Energy(), 5);
}

// A price equal to the energy held is affordable, one above it is not. TryBuy fails even for a
// price of 1 that the 3 units would cover.
TEST_F(MissionEnergyManagerTest, EnergyIsCheckedButNeverSpentByABuy) {
    Given(3, 0, now);
    EXPECT_TRUE(MissionEnergyManager::CanBuy(3));
    EXPECT_FALSE(MissionEnergyManager::CanBuy(4));
    EXPECT_FALSE(MissionEnergyManager::TryBuy(1));
    EXPECT_EQ(Energy(), 3);
}

}  // namespace
