/*
 * Takes a revenge from its price to its result. StartRevenge charges coins unless it is free,
 * hands the raider's name to the raid game and sets a reward factor that depends on how the raid
 * ended. The revenge then stays in progress until FinishRevenge or the next level's load event,
 * and a victory by then turns the raid into RevengedNew. The tests share one batch, a succeeded
 * raid at index 0 and a failed one at index 1.
 */
#include "core/events/ServicesEvents.h"
#include "core/managers/AvatarsManager.h"

#include "tests/meta/castle/InvasionsWorld.h"

#include <gtest/gtest.h>

namespace Vantu::Testing {
namespace {

class InvasionsRevengeTest : public InvasionsWorld {
protected:
    void SetUp() override {
        InvasionsWorld::SetUp();
        SetBatch({Raid(7, InvadeResult::Succeeded, 80), Raid(8, InvadeResult::Failed, 0)});
        // Both raids count as already shown, so a later state change can only come from the
        // revenge.
        for (auto& raid : data().Invasions) raid.InvasionState = InvasionState::Presented;
        // Revenges start from the raids screen, in the menu.
        scene.gameScene = false;
        Invasions::Init();
    }
    int coins() { return wallet->GetWallet(WalletType::Coins, false); }
};

// Revenge on a succeeded raid costs 100 coins and on a failed one 50. With 99 coins the first does
// not start: nothing is charged and the factor stays at the neutral 1.
TEST_F(InvasionsRevengeTest, ARevengeIsFoughtAgainstTheRaiderAndPaidInCoins) {
    const struct {
        const char* name;
        int raid;
        bool free;
        int coinsBefore;
        bool starts;
        int paid;
        float factor;
    } cases[] = {
        {"a succeeded raid", 0, false, 300, true, 100, 1.5f},
        {"a failed raid", 1, false, 300, true, 50, 0.5f},
        {"too few coins", 0, false, 99, false, 0, 1.0f},
        {"free, with too few coins", 0, true, 10, true, 0, 1.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied per case, so that the size check below counts only this case's revenge.
        raidGame.revenges.clear();
        // Adds the difference to reach the wanted balance, which may be negative: the second case
        // leaves 250 coins, so the third adds 99 - 250 = -151.
        wallet->AddWallet(WalletType::Coins, CurrencyFlowReason::Silent, CurrencyFlowPlace::Invasion,
                          c.coinsBefore - coins(), true);
        const InvasionData raid = data().Invasions[static_cast<std::size_t>(c.raid)];
        Invasions::StartRevenge(raid, c.free);
        EXPECT_EQ(c.starts, Invasions::IsRevengeInProgress());
        EXPECT_EQ(c.coinsBefore - c.paid, coins());
        EXPECT_FLOAT_EQ(c.factor, Invasions::GetCurrentRevengeRewardFactor());
        if (c.starts) {
            ASSERT_EQ(1u, raidGame.revenges.size());
            // The opponent's name comes from the same seed as the raider's avatar, so the player
            // fights the raider they saw.
            EXPECT_EQ(Managers::AvatarsManager::GetAvatarBySeed(raid.InvaderAvatarSeed).Name, raidGame.revenges[0]);
            ASSERT_NE(nullptr, Invasions::GetCurrentRevenge());
            EXPECT_EQ(raid.InvaderAvatarSeed, Invasions::GetCurrentRevenge()->InvaderAvatarSeed);
        } else {
            EXPECT_TRUE(raidGame.revenges.empty());
        }
        // Ends the revenge before the next case, which would otherwise find one still in progress.
        Invasions::FinishRevenge();
    }
}

TEST_F(InvasionsRevengeTest, TheNextLevelEndsTheRevengeAndAWinMarksTheRaid) {
    // Defeat goes first because it leaves the raid Presented, and so ready for the second revenge;
    // a victory changes its state.
    for (GameOverResult result : {GameOverResult::Defeat, GameOverResult::Victory}) {
        SCOPED_TRACE(static_cast<int>(result));
        Invasions::StartRevenge(data().Invasions[0], true);
        // Set before the event, as the outcome is judged when the next level loads.
        raidGame.result = result;
        Raise(ServicesEvents::OnNextLevelLoaded);
        EXPECT_FALSE(Invasions::IsRevengeInProgress());
        EXPECT_EQ(nullptr, Invasions::GetCurrentRevenge());
        EXPECT_FLOAT_EQ(1.0f, Invasions::GetCurrentRevengeRewardFactor());
        const bool won = result == GameOverResult::Victory;
        EXPECT_EQ(won ? InvasionState::RevengedNew : InvasionState::Presented, data().Invasions[0].InvasionState);
        EXPECT_EQ(InvasionState::Presented, data().Invasions[1].InvasionState);
        EXPECT_EQ(won, Invasions::HasRevengedNowInvasion());
    }
    // A won revenge opens the raids screen's list of revenged raids.
    EXPECT_EQ(1u, Invasions::GetRevengedNowInvasions().size());
    EXPECT_EQ(1u, Invasions::GetNotRevengedInvasions().size());
    // Presenting the list does not collect the raid: one raid is still uncollected, and one now
    // counts as revenged.
    Invasions::RevengedNowPresented();
    EXPECT_EQ(1u, Invasions::GetNotCollectedInvasions().size());
    EXPECT_EQ(1u, Invasions::GetRevengedInvasions().size());
}

}  // namespace
}  // namespace Vantu::Testing
