#include "core/storage/Storages.h"

#include "tests/meta/castle/InvasionsWorld.h"

#include <gtest/gtest.h>

namespace Vantu::Testing {
namespace {

using InvasionsApplyTest = InvasionsWorld;

TEST_F(InvasionsApplyTest, ARaidTakesItsBricksFromTheCastleDownToItsFloor) {
    const struct {
        const char* name;
        int seed;
        int builtBefore;
        int steal;
        int taken;
    } cases[] = {
        {"a steal within the castle", 7, BUILT, 80, 80},
        {"a steal larger than the castle's spend", 8, 30, 100, 29},
        {"a castle at its floor", 9, 1, 50, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        saves()[2].SpendedBricksCount = c.builtBefore;
        saves()[2].IsDamagedByInvasion = false;
        SetBatch({Raid(c.seed, InvadeResult::Succeeded, c.steal)});
        const int walletBefore = bricks();
        InvasionData shown = data().Invasions[0];
        EXPECT_EQ(c.taken, Invasions::ApplyInvasion(shown));
        EXPECT_EQ(c.builtBefore - c.taken, spent());
        EXPECT_GE(spent(), 1);
        // The loss ends up in the castle; the wallet is as before.
        EXPECT_EQ(walletBefore, bricks());
        EXPECT_TRUE(Castles::IsDamagedByInvasion());
        EXPECT_TRUE(Storages::IsQueued<CastlesStorage>());
    }
}

TEST_F(InvasionsApplyTest, AShieldBreaksInsteadOfBricks) {
    data().ShildsCount = 2;
    SetBatch({Raid(7, InvadeResult::Succeeded, 80), Raid(8, InvadeResult::Failed, 0)});
    InvasionData shown = data().Invasions[0];
    EXPECT_EQ(0, Invasions::ApplyInvasion(shown));
    EXPECT_EQ(InvadeResult::ShieldBroke, shown.InvadeResult);
    EXPECT_EQ(InvadeResult::ShieldBroke, data().Invasions[0].InvadeResult);
    EXPECT_EQ(1, Invasions::GetCurrentShieldsCount());
    EXPECT_EQ(BUILT, spent());
    EXPECT_FALSE(Castles::IsDamagedByInvasion());

    // Shown again, the broken shield stays the only one lost; a failed raid takes nothing.
    Invasions::ApplyInvasion(shown);
    InvasionData failed = data().Invasions[1];
    EXPECT_EQ(0, Invasions::ApplyInvasion(failed));
    EXPECT_EQ(1, Invasions::GetCurrentShieldsCount());
    EXPECT_EQ(BUILT, spent());
}

TEST_F(InvasionsApplyTest, ARaidShownAgainAfterARestartTakesItsBricksOnce) {
    SetBatch({Raid(7, InvadeResult::Succeeded, 80), Raid(9, InvadeResult::Succeeded, 40)});
    InvasionData first = data().Invasions[0];
    Invasions::ApplyInvasion(first);
    // The app quits before the raids screen marks the raids presented.
    Restart();
    EXPECT_TRUE(Invasions::HasNotShowedInvasions());
    for (InvasionData raid : Invasions::GetNotShowedInvasions()) Invasions::ApplyInvasion(raid);
    Invasions::NewInvasionsPresented();
    EXPECT_EQ(BUILT - 80 - 40, spent());

    // Presented and restarted again: nothing is shown or taken any more.
    Restart();
    EXPECT_FALSE(Invasions::HasNotShowedInvasions());
    for (InvasionData raid : Invasions::GetShowedInvasions()) Invasions::ApplyInvasion(raid);
    EXPECT_EQ(BUILT - 120, spent());
}

TEST_F(InvasionsApplyTest, ANewBatchCanRaidTheCastleAgain) {
    SetBatch({Raid(7, InvadeResult::Succeeded, 80)});
    InvasionData raid = data().Invasions[0];
    Invasions::ApplyInvasion(raid);
    SetBatch({Raid(11, InvadeResult::Succeeded, 20)});
    InvasionData next = data().Invasions[0];
    EXPECT_EQ(20, Invasions::ApplyInvasion(next));
    EXPECT_EQ(BUILT - 100, spent());
    // Only the current batch's raids are remembered with the castle.
    EXPECT_EQ(std::vector<int>{11}, Castles::GetCurrentCastleSave().InvasionsTaken);
}

TEST_F(InvasionsApplyTest, ShieldsStopAtThree) {
    for (int k = 0; k < 4; ++k) Invasions::AddShield();
    EXPECT_EQ(3, Invasions::GetCurrentShieldsCount());
    // The fourth is not even counted as new.
    EXPECT_EQ(3, Invasions::GetNewShieldsCount());
    EXPECT_TRUE(Invasions::IsMaxShieldsCount());

    // The shields are kept; which of them are new lasts for the run.
    Restart();
    EXPECT_EQ(3, Invasions::GetCurrentShieldsCount());
    EXPECT_FALSE(Invasions::HasNewShields());
    Invasions::RemoveShield();
    EXPECT_FALSE(Invasions::IsMaxShieldsCount());
}

}  // namespace
}  // namespace Vantu::Testing
