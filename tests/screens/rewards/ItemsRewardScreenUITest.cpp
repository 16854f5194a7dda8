// The items reward popup on its own: what it shows, when and where it
// grants, the multiplier choice and the pack backgrounds.
#include "tests/screens/rewards/RewardPopupsWorld.h"

#include "ui/framework/buttons/VAdsButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vantu::Testing {
namespace {

using Strings = std::vector<std::string>;

// Checks when the items popup grants its rewards, whom it tells and what it shows. Show sets the
// grant handler before Init, because a reward without a multiplier is granted inside Init. With a
// multiplier the grant waits for the claim button or a watched ad. The wallet writes its grants to
// the log, which the tests compare with the row texts and with the granted and closed counters.
class ItemsRewardScreen : public RewardPopupsWorld {
protected:
    /// Shows the popup as the rewards queue does, counting grants and closes.
    UI::ItemsRewardScreenUI* Show() {
        ui.ShowPopup(PanelKind::ItemsRewardScreen, [this] { ++closed; });
        Items()->SetOnGranted([this] { ++granted; });
        return Items();
    }
    void WatchAd() {
        // Invokes the button's callback directly with success, so no ad plays and it works while
        // the button is hidden. That is how a late ad is imitated.
        In(Items(), "Window/MultiplyContainer/MultiplyButton")->GetComponent<UI::VAdsButton>()->OnAdsShowOrSkipItUsedCallback.Invoke(true);
    }

    int granted = 0;
    int closed = 0;
};

TEST_F(ItemsRewardScreen, ARewardWithoutMultiplierIsGrantedOnceAsItShows) {
    Show()->Init(RewardData{RewardType::Coins, 1234}, CurrencyFlowReason::IAP, CurrencyFlowPlace::IAPShop, 1, false);
    EXPECT_EQ(log, Strings{"Coins 1234"});
    EXPECT_EQ(wallet.lastReason, CurrencyFlowReason::IAP);
    EXPECT_EQ(wallet.lastPlace, CurrencyFlowPlace::IAPShop);
    EXPECT_EQ(ItemCounts(), Strings{"+1,234"});
    EXPECT_EQ(granted, 1);
    EXPECT_FALSE(Active(Items(), "Window/MultiplyContainer"));
    EXPECT_TRUE(Active(Items(), "Window/NextButton"));

    // Neither a second claim nor a late advertisement grants again.
    Items()->ClaimRewards();
    WatchAd();
    EXPECT_EQ(log, Strings{"Coins 1234"});
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(closed, 0);
    ASSERT_TRUE(PressNext());
    EXPECT_FALSE(Items()->IsShowed());
    EXPECT_EQ(closed, 1);
}

TEST_F(ItemsRewardScreen, AMultipliableRewardWaitsForThePlayersChoice) {
    struct Case {
        const char* choice;
        bool watchAd;
        const char* granted;
        const char* shown;
    };
    for (const Case& c : {Case{"claim", false, "Coins 101", "+101"}, Case{"advertisement", true, "Coins 303", "+303"}}) {
        SCOPED_TRACE(c.choice);
        // Both passes share the log and the grant counter, so they are cleared before the reward
        // is set up.
        log.clear();
        granted = 0;
        Show()->Init(RewardData{RewardType::Coins, 101}, CurrencyFlowReason::Progression, CurrencyFlowPlace::LevelReward,
                     1, true);
        EXPECT_TRUE(Active(Items(), "Window/MultiplyContainer"));
        EXPECT_FALSE(Active(Items(), "Window/NextButton"));
        // An advertisement closed early leaves the choice open.
        Items()->MultiplyRewards(false);
        EXPECT_TRUE(log.empty());
        EXPECT_EQ(granted, 0);
        EXPECT_TRUE(Active(Items(), "Window/MultiplyContainer"));

        if (c.watchAd) {
            WatchAd();
        } else {
            ASSERT_TRUE(Press(Items(), "Window/MultiplyContainer/ClaimButton"));
        }
        // Claiming grants the plain 101 and the ad grants 101 * 3 = 303; the row must show the
        // amount that was granted.
        EXPECT_EQ(log, Strings{c.granted});
        EXPECT_EQ(ItemCounts(), Strings{c.shown});
        EXPECT_EQ(granted, 1);
        EXPECT_FALSE(Active(Items(), "Window/MultiplyContainer"));
        ASSERT_TRUE(PressNext());
    }
}

TEST_F(ItemsRewardScreen, EachKindIsGrantedWhereItBelongs) {
    const std::vector<RewardData> rewards{{RewardType::Coins, 10},       {RewardType::Gems, 2},
                                          {RewardType::Skipit, 3},       {RewardType::Bricks, 40},
                                          {RewardType::PvpTickets, 5},   {RewardType::RaidPoint, 6},
                                          {RewardType::BoosterMeteor, 1}, {RewardType::BoosterArrows, 2},
                                          {RewardType::BoosterRage, 3},  {RewardType::Shield, 1}};
    Show()->Init(rewards, CurrencyFlowReason::Other, CurrencyFlowPlace::Other, 1, false);
    EXPECT_EQ(ItemCounts().size(), rewards.size());
    // The handler runs once for the whole batch of ten rewards, not once per reward.
    EXPECT_EQ(granted, 1);
    for (auto [type, amount] : {std::pair{WalletType::Coins, 10}, std::pair{WalletType::Gems, 2},
                                std::pair{WalletType::Skipit, 3}, std::pair{WalletType::Bricks, 40},
                                std::pair{WalletType::PvpTickets, 5}, std::pair{WalletType::RaidPoint, 6}}) {
        // The test wallet's RewardToWalletType maps PvpTickets and RaidPoint to Coins. Had the
        // grant gone through it, coins would read 10 + 5 + 6 = 21 instead of 10.
        EXPECT_EQ(wallet.Amount(type), amount) << ToString(type);
    }
    // Boosters are counted as spell uses in the inventory, not in the wallet, so they add no line
    // to the log.
    for (auto [spell, uses] : {std::pair{T::FireballConsumSpell, 1}, std::pair{T::ArrowsHeilSpell, 2},
                               std::pair{T::RageSpell, 3}}) {
        EXPECT_EQ(InventoryManager::GetSpellUsesCount(spell), uses) << ToString(spell);
    }
    // Six currencies; nothing keeps shields yet.
    EXPECT_EQ(log.size(), 6u);
    EXPECT_TRUE(Active(Items(), "Window/NextButton"));
}

TEST_F(ItemsRewardScreen, ThePackCodePicksTheBackground) {
    struct Case {
        int packCode;
        const char* variant;
    };
    // Index 0 has its own look; a tier without one falls back to the second.
    for (const Case& c : {Case{0, "Plain"}, Case{10, "Plain"}, Case{1, "Tier0"}, Case{21, "Tier2"}, Case{31, "Tier3"},
                          Case{91, "Tier0"}}) {
        // In these cases the code reads as tier * 10 + index. 21 is tier 2, index 1, and gives
        // Tier2; 10 has index 0 and gives Plain; 91 is tier 9, which has no background, and gives
        // Tier0.
        SCOPED_TRACE(c.packCode);
        Show()->Init(RewardData{RewardType::Gems, 1}, CurrencyFlowReason::Other, CurrencyFlowPlace::Other, c.packCode, false);
        for (const char* variant : {"Plain", "Tier0", "Tier1", "Tier2", "Tier3"}) {
            EXPECT_EQ(Active(Items(), std::string("Window/Backgrounds/") + variant), std::string(variant) == c.variant)
                << variant;
        }
        ASSERT_TRUE(PressNext());
    }
}

TEST_F(ItemsRewardScreen, HiddenBeforeTheClaimItGrantsNothingAndForgetsWhomToTell) {
    Show()->Init(RewardData{RewardType::Gems, 9}, CurrencyFlowReason::Other, CurrencyFlowPlace::Other, 1, true);
    // The multiplier flag has held the grant back, so hiding drops the 9 gems ungranted, while the
    // close callback still runs.
    Items()->Hide(false);
    EXPECT_EQ(closed, 1);
    // Goes through ui because Show would set the grant handler again. The 2 gems are granted yet
    // the counter stays 0, which proves the earlier handler was dropped.
    ui.ShowPopup(PanelKind::ItemsRewardScreen, nullptr);
    Items()->Init(RewardData{RewardType::Gems, 2}, CurrencyFlowReason::Other, CurrencyFlowPlace::Other, 1, false);
    EXPECT_EQ(log, Strings{"Gems 2"});
    EXPECT_EQ(granted, 0);
}

}  // namespace
}  // namespace Vantu::Testing
