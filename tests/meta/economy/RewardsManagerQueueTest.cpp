// The rewards queue showing its batches through the shipped reward popups:
// one popup at a time in the order of the rewards' kinds, each reward
// granted when its popup grants it, batches that arrive meanwhile kept.
#include "tests/screens/rewards/RewardPopupsWorld.h"

#include "core/managers/RewardsManager.h"
#include "ui/framework/buttons/VAdsButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vantu::Testing {
namespace {

using Managers::RewardsManager;
using Strings = std::vector<std::string>;

// Adds unlocks and opened packs to the log in which the world's wallet writes its grants, so one
// list gives the order across kinds of reward.
class RewardsQueue : public RewardPopupsWorld {
protected:
    void SetUp() override {
        RewardPopupsWorld::SetUp();
        // The handler is added to those already on the event; assigning it alone would drop them.
        GameEvents::OnMortalEntityCardReceived =
            GameEvents::OnMortalEntityCardReceived +
            Handler<MortalEntityType>::Closure(
                900, [this](MortalEntityType type) { log.push_back(std::string("unlock ") + ToString(type)); }, "Unlocks");
        GameEvents::OnCardsPackCollected =
            GameEvents::OnCardsPackCollected +
            Handler<int>::Closure(901, [this](int code) { log.push_back("pack " + std::to_string(code)); }, "Packs");
    }

    // Reduces the saved queue to its kinds, keeping order and duplicates, so a test can compare
    // positions without knowing amounts.
    static std::vector<RewardType> SavedKinds() {
        std::vector<RewardType> kinds;
        for (const GlobalRewardData& reward : Saved()) kinds.push_back(reward.RewardType);
        return kinds;
    }
};

TEST_F(RewardsQueue, ABatchShowsOnePopupAtATimeInTheOrderOfItsKinds) {
    int completed = 0;
    // The batch is given out of order on purpose: coins come first here but are shown after the
    // cards. For a unit unlock the count carries the unit's type, not an amount.
    RewardsManager::ApplyRewards({Reward(RewardType::Coins, 50), Reward(RewardType::CardsPack, 1, 1),
                                  Reward(RewardType::NoAds, 1), Reward(RewardType::UnitUnlock, static_cast<int>(T::Archer)),
                                  Reward(RewardType::Chest, 1, 11)},
                                 [&] { ++completed; }, false);
    // The unlock and the chest need no popup; the chest's contents joined the
    // waiting rewards in key order, and the card pack is up.
    EXPECT_EQ(log, (Strings{"unlock Archer", "pack 1"}));
    EXPECT_EQ(Showing(), Cards());
    const std::vector<RewardType> waiting = SavedKinds();
    // Guards the begin() + 4 range and the index 3 used below.
    ASSERT_GE(waiting.size(), 4u);
    // The Cards entry comes from the chest. Of the two Coins, the batch's own 50 stand before the
    // chest's.
    EXPECT_EQ(std::vector<RewardType>(waiting.begin(), waiting.begin() + 4),
              (std::vector<RewardType>{RewardType::Cards, RewardType::NoAds, RewardType::Coins, RewardType::Coins}));
    // How many boosters the chest holds is left open; what matters is that they come behind
    // everything else.
    for (std::size_t i = 4; i < waiting.size(); ++i) EXPECT_TRUE(RewardsManager::IsBooster(waiting[i]));
    // The chest's amount is not written in the test, so it is taken from the queue now, before the
    // presses below empty it.
    const int chestCoins = Saved()[3].Count;

    ASSERT_TRUE(PressNext());
    EXPECT_EQ(log.back(), "pack 11");
    EXPECT_EQ(Showing(), Cards());
    // NoAds stood between the cards and the coins, yet a single press leads to the coins: it
    // passes without a popup of its own to close.
    ASSERT_TRUE(PressNext());
    EXPECT_EQ(log.back(), "Coins 50");
    EXPECT_EQ(Showing(), Items());
    ASSERT_TRUE(PressNext());
    EXPECT_EQ(log.back(), "Coins " + std::to_string(chestCoins));
    // The last coins are already granted, but the batch is not complete while a popup is up and
    // boosters wait.
    EXPECT_EQ(completed, 0);
    PressNextUntilClosed();

    EXPECT_EQ(completed, 1);
    EXPECT_EQ(ui.overlaps, 0);
    EXPECT_EQ(wallet.Amount(WalletType::Coins), 50 + chestCoins);
    EXPECT_TRUE(Saved().empty());
    EXPECT_FALSE(RewardsManager::HasRewardsInQueue());
    EXPECT_EQ(RewardsManager::LastShowedPopup(), Items());
}

// Coins and gems carry no code of their own and take the skip token's 31. Its tens digit is the
// tier, so the three popups share the Tier3 background, although the token itself is shown last.
TEST_F(RewardsQueue, TheOnlyExplicitPackCodeIsTheBackgroundOfTheWholeBatch) {
    RewardsManager::ApplyRewards({Reward(RewardType::Coins, 5), Reward(RewardType::Gems, 3), Reward(RewardType::Skipit, 1, 31)},
                                 nullptr, false);
    for (const GlobalRewardData& reward : Saved()) EXPECT_EQ(reward.CardPackCode, 31);
    for (const char* reward : {"coins", "gems", "skip token"}) {
        SCOPED_TRACE(reward);
        ASSERT_EQ(Showing(), Items());
        // Goes through the five variants to make sure the other four are off as well as Tier3
        // being on.
        for (const char* variant : {"Plain", "Tier0", "Tier1", "Tier2", "Tier3"}) {
            EXPECT_EQ(Active(Items(), std::string("Window/Backgrounds/") + variant), std::string(variant) == "Tier3") << variant;
        }
        ASSERT_TRUE(PressNext());
    }
    EXPECT_EQ(log, (Strings{"Coins 5", "Gems 3", "Skipit 1"}));
}

// Coins rank before boosters, so they get the first popup although a meteor leads the batch. The
// three boosters share the second, which makes two popups for four rewards.
TEST_F(RewardsQueue, TheBoostersAtTheEndOfABatchShowInOnePopup) {
    int completed = 0;
    RewardsManager::ApplyRewards({Reward(RewardType::BoosterMeteor, 1), Reward(RewardType::Coins, 10),
                                  Reward(RewardType::BoosterArrows, 2), Reward(RewardType::BoosterRage, 3)},
                                 [&] { ++completed; }, false);
    EXPECT_EQ(ItemCounts(), Strings{"+10"});
    ASSERT_TRUE(PressNext());
    // The booster whose turn came goes behind the others it takes along.
    EXPECT_EQ(ItemCounts(), (Strings{"+2", "+3", "+1"}));
    // The uses are in the inventory while the popup is still up, so closing it grants nothing
    // more. The queue is already empty, but completion waits for that last press.
    EXPECT_EQ(InventoryManager::GetSpellUsesCount(T::FireballConsumSpell), 1);
    EXPECT_EQ(InventoryManager::GetSpellUsesCount(T::ArrowsHeilSpell), 2);
    EXPECT_EQ(InventoryManager::GetSpellUsesCount(T::RageSpell), 3);
    EXPECT_FALSE(RewardsManager::HasRewardsInQueue());
    ASSERT_TRUE(PressNext());
    EXPECT_EQ(Showing(), nullptr);
    EXPECT_EQ(ui.shows, 2);
    EXPECT_EQ(completed, 1);
}

// The batch allows multiplying, yet boosters offer no such choice and are granted as they show.
// Which spells come is random, so the uses are added up over the three possible ones.
TEST_F(RewardsQueue, ARandomBoosterSetShowsOnTheBoosterPackWithoutMultiplier) {
    RewardsManager::ApplyRewards({Reward(RewardType::SomeBooster, 2)}, nullptr, true);
    ASSERT_EQ(Showing(), Items());
    EXPECT_TRUE(Active(Items(), "Window/Backgrounds/Tier2"));
    EXPECT_FALSE(Active(Items(), "Window/MultiplyContainer"));
    int uses = 0;
    for (T spell : {T::FireballConsumSpell, T::ArrowsHeilSpell, T::RageSpell}) uses += InventoryManager::GetSpellUsesCount(spell);
    EXPECT_EQ(uses, 2);
    EXPECT_TRUE(Saved().empty());
}

TEST_F(RewardsQueue, AChestAloneShowsItsContentsAsABatchOfItsOwn) {
    int completed = 0;
    // The chest is opened without a popup, and its cards are the first thing the player sees.
    // Multiplying is allowed for this batch, but the contents do not inherit that.
    RewardsManager::ApplyRewards({Reward(RewardType::Chest, 1, 11)}, [&] { ++completed; }, true);
    EXPECT_EQ(log, Strings{"pack 11"});
    EXPECT_EQ(Showing(), Cards());
    // Its contents wait saved, on the chest's pack and without the multiplier.
    ASSERT_FALSE(Saved().empty());
    for (const GlobalRewardData& content : Saved()) {
        EXPECT_EQ(content.CardPackCode, 11);
        EXPECT_FALSE(content.CanBeMultiplied);
    }
    ASSERT_TRUE(PressNext());
    EXPECT_EQ(Showing(), Items());
    EXPECT_FALSE(Active(Items(), "Window/MultiplyContainer"));
    // The callback given for the chest belongs to its contents too: it waits for the last of their
    // popups.
    EXPECT_EQ(completed, 0);
    PressNextUntilClosed();
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(Saved().empty());
}

// The callback must run even though there is nothing to show, or a caller waiting on it would
// hang. The menu opening afterwards does not run it again.
TEST_F(RewardsQueue, WithNothingSavedTheMissingRewardsOnlyRunTheCallback) {
    int completed = 0;
    RewardsManager::TryApplyMissingRewards([&] { ++completed; });
    ShowMenu();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(ui.shows, 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(RewardsQueue, ABatchArrivingWhileOneShowsWaitsItsTurnAndNothingIsShownTwice) {
    std::vector<int> completed;
    RewardsManager::ApplyRewards({Reward(RewardType::Coins, 5), Reward(RewardType::Gems, 1)},
                                 [&] { completed.push_back(1); }, false);
    ASSERT_EQ(log, Strings{"Coins 5"});
    // The new rewards are sorted in with those still waiting, not put behind them: the card pack
    // goes ahead of the first batch's gems, while the coins popup that is up stays.
    RewardsManager::ApplyRewards({Reward(RewardType::Skipit, 2), Reward(RewardType::CardsPack, 1, 1)},
                                 [&] { completed.push_back(2); }, false);
    // The menu asking for the saved rewards meanwhile finds them the
    // chain's own: nothing is shown twice.
    ShowMenu();
    RewardsManager::TryApplyMissingRewards([&] { completed.push_back(3); });
    // Still the first coins popup: neither the new batch nor the menu opened another over it.
    EXPECT_EQ(ui.shows, 1);
    EXPECT_EQ(SavedKinds(), (std::vector<RewardType>{RewardType::CardsPack, RewardType::Gems, RewardType::Skipit}));
    EXPECT_TRUE(completed.empty());

    PressNextUntilClosed();
    EXPECT_EQ(log, (Strings{"Coins 5", "pack 1", "Gems 1", "Skipit 2"}));
    // Callbacks run in the order of the requests, although the rewards of the two batches were
    // mixed.
    EXPECT_EQ(completed, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ui.overlaps, 0);
    EXPECT_TRUE(Saved().empty());
}

TEST_F(RewardsQueue, AMultipliableRewardStaysSavedUntilItsChoiceGrantsIt) {
    RewardsManager::ApplyRewards({Reward(RewardType::Coins, 101), Reward(RewardType::Gems, 4)}, nullptr, true);
    ASSERT_EQ(Showing(), Items());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(SavedKinds(), (std::vector<RewardType>{RewardType::Coins, RewardType::Gems}));
    // Next stays hidden until the player has chosen, so the popup cannot be left with the coins
    // ungranted.
    EXPECT_FALSE(Active(Items(), "Window/NextButton"));

    // A failed multiplication grants nothing and leaves the choice open.
    Items()->MultiplyRewards(false);
    EXPECT_TRUE(log.empty());
    auto* multiply = In(Items(), "Window/MultiplyContainer/MultiplyButton")->GetComponent<UI::VAdsButton>();
    // Raising the button's callback with true takes the place of a watched advertisement: 101
    // coins become 303.
    multiply->OnAdsShowOrSkipItUsedCallback.Invoke(true);
    EXPECT_EQ(log, Strings{"Coins 303"});
    // Listed while it was granted, gone in the same step.
    EXPECT_EQ(wallet.savedAtGrant, std::vector<std::size_t>{2});
    EXPECT_EQ(SavedKinds(), std::vector<RewardType>{RewardType::Gems});

    ASSERT_TRUE(PressNext());
    // Claiming is the other way out of the choice and grants the plain amount, 4 gems.
    ASSERT_TRUE(Press(Items(), "Window/MultiplyContainer/ClaimButton"));
    EXPECT_EQ(log, (Strings{"Coins 303", "Gems 4"}));
    PressNextUntilClosed();
    EXPECT_EQ(wallet.Amount(WalletType::Coins), 303);
    EXPECT_TRUE(Saved().empty());
}

}  // namespace
}  // namespace Vantu::Testing
