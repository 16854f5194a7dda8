/*
 * Checks what a chest contains and that opening it pays once. The contents tests ask ChestsManager
 * for rewards without using the slots; the opening tests add chests, move the fake clock, run
 * UpdateChests by hand and open chests from the slots, from copies and from inside an event
 * handler. OpenChest returns the rewards, so an empty list is how a refused opening shows.
 */
#include "tests/meta/progress/ChestsWorld.h"

#include "core/storage/ShopStorage.h"
#include "meta/progress/ChestContents.h"
#include "meta/progress/DorvCalculator.h"

#include <engine/core/Delegate.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Vantu;
using namespace Vantu::Testing;
using Vantu::Managers::DorvCalculator;
using Vantu::Managers::GlobalRewardData;

namespace {

using ChestOpening = ChestsWorld;

// Adds up the Count fields, not the entries; a type that is absent gives 0.
int CountOf(const std::vector<GlobalRewardData>& rewards, RewardType type) {
    int count = 0;
    for (const GlobalRewardData& reward : rewards) {
        if (reward.RewardType == type) count += reward.Count;
    }
    return count;
}

TEST_F(ChestOpening, AChestHoldsTheLeaguesCoinsAndCardsAndItsBoostersAllWithItsPackCode) {
    const std::vector<GlobalRewardData> rewards = ChestsManager::GetChestRewards(ChestData(SILVER));
    ASSERT_GE(rewards.size(), 3u);
    EXPECT_EQ(rewards[0].RewardType, RewardType::Coins);
    EXPECT_EQ(rewards[0].Count, DorvCalculator::GetRiseOfGold(0, 1));
    EXPECT_EQ(rewards[1].RewardType, RewardType::Cards);
    EXPECT_EQ(rewards[1].Count, DorvCalculator::GetRiseCards(0, 1));
    // Silver has two boosters, and at level 3 the arrows (20) and rage (12) spells are both
    // locked, so whatever is drawn turns into meteors.
    EXPECT_EQ(CountOf(rewards, RewardType::BoosterMeteor), 2);
    for (const GlobalRewardData& reward : rewards) {
        EXPECT_EQ(reward.CardPackCode, 11);
        EXPECT_TRUE(reward.PackCodeSetted());
        EXPECT_EQ(reward.FlowReason, CurrencyFlowReason::Other);
        EXPECT_EQ(reward.FlowPlace, CurrencyFlowPlace::Other);
    }
    // The first chest holds no boosters at all.
    EXPECT_EQ(Managers::GetChestRewardData(ChestData(FIRST)),
              (std::vector<RewardData>{{RewardType::Coins, 3650}, {RewardType::Cards, 75}}));
}

TEST_F(ChestOpening, BoostersFallBackToTheKindsWhoseSpellIsUnlockedAndEachKindIsListedOnce) {
    // The chances stand for meteor, arrows and rage, in that order. A 1 makes the draw certain, so
    // the rows test the fallback alone: at level 15 rage (20) is locked and arrows (10) is open,
    // so a sure rage becomes arrows.
    const struct {
        const char* name;
        int level;
        std::vector<float> chances;
        RewardType only;
    } cases[] = {
        {"no arrows spell: all meteor", 3, {0.0f, 0.0f, 1.0f}, RewardType::BoosterMeteor},
        {"no arrows spell, arrows drawn", 3, {0.0f, 1.0f, 0.0f}, RewardType::BoosterMeteor},
        {"arrows but no rage: rage falls to arrows", 15, {0.0f, 0.0f, 1.0f}, RewardType::BoosterArrows},
        {"all spells", 25, {0.0f, 0.0f, 1.0f}, RewardType::BoosterRage},
    };
    arrowsLevel = 10;
    rageLevel = 20;
    // The meta config was filled during set-up with the old levels, so changing the two fields is
    // not enough; the unlock list must be built again.
    meta->SpellUnlockDatas = {SpellUnlock(MortalEntityType::ArrowsHeilSpell, arrowsLevel),
                              SpellUnlock(MortalEntityType::RageSpell, rageLevel)};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The level lives both in the save and in the game service; the two are set together so
        // that they agree.
        GameStorage::Data().Level = c.level;
        game.level = c.level;
        const std::vector<GlobalRewardData> boosters = ChestsManager::GetRandomBoosters(7, c.chances);
        ASSERT_EQ(boosters.size(), 1u);
        EXPECT_EQ(boosters[0].RewardType, c.only);
        EXPECT_EQ(boosters[0].Count, 7);
    }

    game.level = 25;
    // Several kinds may be drawn here: merging them into one entry per kind must still leave a
    // total of 60.
    std::vector<GlobalRewardData> mixed = ChestsManager::GetRandomBoosters(60);
    int total = 0;
    for (std::size_t i = 0; i < mixed.size(); ++i) {
        total += mixed[i].Count;
        for (std::size_t j = i + 1; j < mixed.size(); ++j) EXPECT_NE(mixed[i].RewardType, mixed[j].RewardType);
    }
    EXPECT_EQ(total, 60);
    EXPECT_TRUE(ChestsManager::GetRandomBoosters(0).empty());
}

TEST_F(ChestOpening, TheLoseBonusHandsTheFirstChestToTheRewardsQueueAndSpendsACharge) {
    std::vector<int> opened;
    GameEvents::OnCardsPackCollected =
        GameEvents::OnCardsPackCollected +
        Handler<int>::Closure(901, [&opened](int code) { opened.push_back(code); }, "Opened");
    bool completed = false;
    ChestsManager::AddLoseBonusChest([&completed] { completed = true; });
    EXPECT_TRUE(completed);
    // The queue grants it at once: its cards open as a pack of the chest's code.
    EXPECT_EQ(opened, std::vector<int>{1});
    EXPECT_TRUE(ShopStorage::Data().SavedRewardsQueue.empty());
    // The lose bonus timer holds two charges, so one is left.
    EXPECT_EQ(ChestsManager::LoseBonusRvTimer()->GetAvailableRvCount(), 1);
}

TEST_F(ChestOpening, AChestPaysOnceWhicheverPathOpensItAndAStaleCopyPaysNothing) {
    ChestsManager::AddNewChest(WOODEN);
    ChestsManager::AddNewChest(SILVER);
    std::vector<ChestData*> opened;
    GameEvents::OnChestOpened->Subscribe(
        Handler<ChestData*>::Closure(1, [&opened](ChestData* chest) { opened.push_back(chest); }, "opened"));

    const ChestData copy = Slots()[0];
    // Equal in its fields but not the object in the slots, so OpenChest must refuse it and leave
    // both chests where they are.
    ChestData stale = copy;
    EXPECT_TRUE(ChestsManager::OpenChest(stale).empty());
    EXPECT_EQ(Slots().size(), 2u);

    // Skipped at once (the price is the caller's): the chest leaves the slots and pays.
    ChestData& wooden = Slots()[0];
    const std::vector<GlobalRewardData> first = ChestsManager::OpenChest(wooden);
    EXPECT_EQ(CountOf(first, RewardType::Coins), DorvCalculator::GetRiseOfGold(0, 0));
    ASSERT_EQ(Slots().size(), 1u);
    EXPECT_EQ(Slots()[0].SettingsIndex, SILVER);
    EXPECT_EQ(opened.size(), 1u);
    // The same chest again, the stale copy again: nothing, and the silver chest stays.
    ChestData again = copy;
    EXPECT_TRUE(ChestsManager::OpenChest(again).empty());
    EXPECT_EQ(Slots().size(), 1u);
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(ChestOpening, AChestOpenedAsItsTimerEndsPaysOnce) {
    ChestData* chest = ChestsManager::AddNewChest(WOODEN);
    ChestsManager::StartOpen(*chest, 0);
    clock().Advance(3000);
    // The screen opens it when it sees it ready, in the updater's own frame.
    int paid = 0;
    // The handler takes the chest out of the slots while UpdateChests is still running, so the
    // updater must cope with the list shrinking under it. The count goes up by one for an opening
    // that returns rewards.
    GameEvents::OnChestReady->Subscribe(Handler<>::Closure(
        1, [&paid] { paid += static_cast<int>(!ChestsManager::OpenChest(Slots()[0]).empty()); }, "open"));
    ChestsManager::UpdateChests();
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(Slots().empty());
    ChestsManager::UpdateChests();
    EXPECT_EQ(paid, 1);

    // Opened first, then the updater runs: no ready chest appears.
    ChestData* next = ChestsManager::AddNewChest(WOODEN);
    ChestsManager::StartOpen(*next, 0);
    clock().Advance(3000);
    // The time is up but no update has run since, so the chest pays without having been marked
    // Ready first.
    EXPECT_FALSE(ChestsManager::OpenChest(*next).empty());
    ChestsManager::UpdateChests();
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(Slots().empty());
}

TEST_F(ChestOpening, AChestOpenedBeforeARestartIsGoneAfterItEvenWithoutAQuitsSave) {
    ChestData* chest = ChestsManager::AddNewChest(WOODEN);
    ChestsManager::StartOpen(*chest, 0);
    // Added after the first chest is started: a new entry can move the others in the vector, and
    // the earlier pointer would no longer be valid.
    ChestsManager::AddNewChest(SILVER);
    clock().Advance(3000);
    ChestsManager::UpdateChests();
    ASSERT_EQ(Slots()[0].ChestState, ChestState::Ready);
    // Nothing after this writes the queued saves, so the removal has to be on disk by the time
    // OpenChest returns.
    ASSERT_FALSE(ChestsManager::OpenChest(Slots()[0]).empty());

    // Killed: nothing more is written.
    Restart(false);
    GameInit();
    ASSERT_EQ(Slots().size(), 1u);
    EXPECT_EQ(Slots()[0].SettingsIndex, SILVER);
    ChestsManager::UpdateChests();
    EXPECT_EQ(Slots()[0].ChestState, ChestState::New);
}

}  // namespace
