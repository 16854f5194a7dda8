// The debug routine's cheat keys in a battle scene.

#include "GameServiceFixture.h"

#include "core/config/CastlesConfig.h"

#include "tests/support/CoinsWallet.h"

#include <engine/input/KeyCode.h>
#include <engine/input/ScriptedInput.h>

namespace GameServiceTests {
namespace {

class GameServiceDebug : public GameServiceTest {
protected:
    bool DebugBuild() const override { return true; }

    void SetUp() override {
        GameServiceTest::SetUp();
        input = std::make_unique<ScriptedInput>();
        Services::Provide<IWalletService>(&wallet);
        _castles = ScriptableObject::CreateInstance<Configs::CastlesConfig>();
        Configs::CastleData castle;
        castle.Rewards.CoinsWin = 100;
        castle.Rewards.CoinsSmallBunch = 20;
        castle.Rewards.CoinsBigBunch = 3;
        _castles->TutorialCastleDatas = {castle};
        Configs::Set<Configs::CastlesConfig>(_castles.get());
    }

    /// The routine reads the keys every other frame (it waits a frame after
    /// each pass), so the key goes down on an odd and on an even frame.
    void PressOnBothPhases(KeyCode key) {
        input->PressKey(key);
        World::StepFrames(3);
        input->PressKey(key);
        World::StepFrames(2);
    }

    std::unique_ptr<ScriptedInput> input;
    Vantu::Testing::CoinsWallet wallet;

private:
    std::unique_ptr<Configs::CastlesConfig> _castles;
};

TEST_F(GameServiceDebug, TheWinKeyWinsAStartedBattleWithTheCastlesCoinsAndAPack) {
    PressOnBothPhases(KeyCode::S);
    EXPECT_FALSE(service->IsGameOver());

    service->StartGame();
    PressOnBothPhases(KeyCode::S);
    EXPECT_TRUE(service->IsVictory());
    EXPECT_EQ(wallet.rewards[RewardType::Coins], 123);
    EXPECT_EQ(wallet.rewards[RewardType::CardsPack], 101) << "pack 1 behind the leading 1";
}

TEST_F(GameServiceDebug, TheLoseKeyLosesOnlyWhileTheBattleRuns) {
    service->StartGame();
    service->BattleOver(false);
    input->KeyDown(KeyCode::F);
    World::StepFrames(3);
    EXPECT_FALSE(service->IsGameOver());

    service->Init();
    World::StepFrames(3);
    EXPECT_TRUE(service->IsGameOver());
    EXPECT_FALSE(service->IsVictory());
}

}  // namespace
}  // namespace GameServiceTests
