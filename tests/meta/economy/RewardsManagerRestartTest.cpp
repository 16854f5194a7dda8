// The rewards queue across a quit in the middle of a batch: whatever popup
// is up when the app ends, after the restart the menu shows the rest and
// every reward is in the wallet or the inventory exactly once.
#include "tests/screens/rewards/RewardPopupsWorld.h"

#include "core/managers/RewardsManager.h"
#include "ui/framework/buttons/VAdsButton.h"

#include <gtest/gtest.h>

#include <string>

namespace Vantu::Testing {
namespace {

using Managers::RewardsManager;

struct QuitPoint {
    const char* name;
    int nextPresses;      // presses of next before the quit
    bool coinsWatched;    // the coins' advertisement was watched before the quit
    int coins;            // coins held in the end
    int popupsAfter;      // reward popups shown after the restart
};

class RewardsQueueRestart : public RewardPopupsWorld, public ::testing::WithParamInterface<QuitPoint> {
protected:
    /// Claims whatever the popup in front offers, then presses next, until none is up.
    void ClaimAll() {
        for (int guard = 0; guard < 20 && Showing() != nullptr; ++guard) {
            Press(Showing(), "Window/MultiplyContainer/ClaimButton");
            ASSERT_TRUE(PressNext());
        }
        EXPECT_EQ(Showing(), nullptr);
    }
};

TEST_P(RewardsQueueRestart, EveryRewardIsGrantedExactlyOnce) {
    const QuitPoint& quit = GetParam();
    RewardsManager::ApplyRewards({Reward(RewardType::CardsPack, 1, 1), Reward(RewardType::Coins, 100),
                                  Reward(RewardType::Gems, 7), Reward(RewardType::BoosterArrows, 2)},
                                 nullptr, true);
    // The pack's cards are the inventory's as soon as its popup is up.
    const int cards = CardsHeld();
    ASSERT_GT(cards, 0);
    for (int i = 0; i < quit.nextPresses; ++i) ASSERT_TRUE(PressNext());
    if (quit.coinsWatched) {
        In(Items(), "Window/MultiplyContainer/MultiplyButton")->GetComponent<UI::VAdsButton>()->OnAdsShowOrSkipItUsedCallback.Invoke(true);
    }
    ASSERT_NE(Showing(), nullptr);

    Restart(true);
    ShowMenu();
    // Shown again without the multiplier: claimed as they show.
    EXPECT_FALSE(Active(Items(), "Window/MultiplyContainer"));
    ClaimAll();
    EXPECT_EQ(ui.shows, quit.popupsAfter);

    EXPECT_EQ(CardsHeld(), cards);
    EXPECT_EQ(wallet.Amount(WalletType::Coins), quit.coins);
    EXPECT_EQ(wallet.Amount(WalletType::Gems), 7);
    EXPECT_EQ(InventoryManager::GetSpellUsesCount(T::ArrowsHeilSpell), 2);
    EXPECT_TRUE(Saved().empty());

    // A later start finds nothing left to show.
    Restart(true);
    ShowMenu();
    EXPECT_EQ(ui.shows, 0);
    EXPECT_EQ(wallet.Amount(WalletType::Coins), quit.coins);
}

INSTANTIATE_TEST_SUITE_P(
    QuitPoints, RewardsQueueRestart,
    ::testing::Values(QuitPoint{"CardsPopupUp", 0, false, 100, 3}, QuitPoint{"CoinsChoiceOpen", 1, false, 100, 3},
                      QuitPoint{"CoinsTripledNotClosed", 1, true, 300, 2}),
    [](const ::testing::TestParamInfo<QuitPoint>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Vantu::Testing
