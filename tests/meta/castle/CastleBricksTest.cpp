#include "core/storage/Storages.h"
#include "meta/config/InvasionsConfig.h"

#include "tests/meta/castle/CastlesWorld.h"

#include <engine/resources/ScriptableObject.h>

#include <gtest/gtest.h>

#include <memory>

namespace Vantu::Testing {
namespace {

class CastleBricksTest : public CastlesWorld {
protected:
    void SetUp() override {
        CastlesWorld::SetUp();
        _invasions = ScriptableObject::CreateInstance<InvasionsConfig>();
        _invasions->MaxInvasionsCount = 3;
        Configs::Set<InvasionsConfig>(_invasions.get());
        wallet->AddWallet(WalletType::Bricks, CurrencyFlowReason::Progression, CurrencyFlowPlace::BuildingPhase,
                          1000, true);
    }

    /// The current castle with `spent` bricks built and the raid flag set.
    CastlesStorage::CastleSave& DamagedCastle(int spent) {
        auto& castle = Castles::GetCurrentCastleSave();
        castle.SpendedBricksCount = spent;
        castle.IsDamagedByInvasion = true;
        return castle;
    }

    std::unique_ptr<InvasionsConfig> _invasions;
};

TEST_F(CastleBricksTest, SpendingMovesBricksBetweenWalletAndCastle) {
    const struct {
        int spentBefore;
        int spend;
        int spentAfter;
        int walletChange;
        int attempts;
        bool damaged;
    } cases[] = {
        {300, 200, 500, -200, 1, false},
        // A first spend of nothing marks the castle begun, at no cost.
        {0, 0, 1, 0, 0, true},
        // Taking out more than was built leaves 1 brick and returns only the 299 taken.
        {300, -500, 1, 299, 0, true},
        {300, -100, 200, 100, 0, true},
        // The floor brick of a castle begun with nothing is never paid out.
        {1, -50, 1, 0, 0, true},
    };
    for (const auto& c : cases) {
        auto& castle = DamagedCastle(c.spentBefore);
        castle.BuildAttempts = 0;
        const int walletBefore = bricks();
        Castles::SpendBricks(c.spend);
        EXPECT_EQ(c.spentAfter, castle.SpendedBricksCount) << "spend " << c.spend << " on " << c.spentBefore;
        EXPECT_EQ(c.walletChange, bricks() - walletBefore) << "spend " << c.spend << " on " << c.spentBefore;
        EXPECT_EQ(c.attempts, castle.BuildAttempts) << "spend " << c.spend << " on " << c.spentBefore;
        EXPECT_EQ(c.damaged, Castles::IsDamagedByInvasion()) << "spend " << c.spend << " on " << c.spentBefore;
    }
}

TEST_F(CastleBricksTest, RepeatedRaidLossesNeverCreateBricks) {
    DamagedCastle(0);
    Castles::SpendBricks(250);
    for (int i = 0; i < 4; ++i) Castles::SpendBricks(-100);
    EXPECT_EQ(1, Castles::GetCurrentCastleSave().SpendedBricksCount);
    // 1000 in the wallet, 250 built, 249 of them returned: one brick stays in the castle.
    EXPECT_EQ(999, bricks());
}

TEST_F(CastleBricksTest, SpendSurvivesARestartWithTheWallet) {
    Castles::SpendBricks(400);
    EXPECT_TRUE(Storages::IsQueued<CastlesStorage>());

    RestartWithCastles();
    EXPECT_EQ(400, Castles::GetCurrentCastleSave().SpendedBricksCount);
    EXPECT_EQ(1, Castles::GetCurrentCastleSave().BuildAttempts);
    EXPECT_EQ(600, bricks());
    ASSERT_EQ(1u, saves().size());
}

TEST_F(CastleBricksTest, RaidFlagCountsOnlyWhileRaidsAreOn) {
    Castles::SetIsDamagedByInvasion(true);
    EXPECT_TRUE(Storages::IsQueued<CastlesStorage>());
    EXPECT_TRUE(Castles::IsDamagedByInvasion());

    _invasions->MaxInvasionsCount = 0;
    EXPECT_FALSE(Castles::IsDamagedByInvasion());
    EXPECT_TRUE(Castles::GetCurrentCastleSave().IsDamagedByInvasion);

    _invasions->MaxInvasionsCount = 3;
    Castles::SetIsDamagedByInvasion(false);
    EXPECT_FALSE(Castles::IsDamagedByInvasion());
}

}  // namespace
}  // namespace Vantu::Testing
