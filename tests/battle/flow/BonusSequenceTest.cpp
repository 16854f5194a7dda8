// The bonus level: which chest the units go for, the coins a blow on the
// immortal chest and the break of a mortal one earn, when they fly to the
// counter, and the end of the level at its timer.
#include "battle/flow/BonusSequence.h"

#include "core/config/CastlesConfig.h"
#include "entities/mortal/CoinsChestObstacle.h"

#include "tests/battle/flow/BattleFlowWorld.h"
#include "tests/support/CoinsWallet.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace FlowTests;

namespace {

/// A wallet that records each flight of coins to the counter and when it landed.
class FlightsWallet : public Vantu::Testing::CoinsWallet {
public:
    // The time is read inside the wallet call, so it marks the moment the level sent the coins,
    // which the delay test compares with the moment of the break.
    struct Flight {
        int count;
        float time;
    };
    std::vector<Flight> flights;

    void AddAnimatedInLevelReward(RewardType rewardType, int count, Callback callback, Vector3 screenStartPosition,
                                  float offsetFactor) override {
        // These checks run on each flight in each test, so a wrong reward kind or offset fails
        // even where a test looks only at the counts.
        EXPECT_EQ(rewardType, RewardType::Coins);
        EXPECT_FLOAT_EQ(offsetFactor, Flow::BonusSequence::COINS_OFFSET_FACTOR);
        (void)screenStartPosition;
        flights.push_back({count, Time::time()});
        // The callback runs inside the call, so a flight counts as landed in the frame it was sent
        // and no test has to step through an animation.
        if (callback) callback();
    }

    std::vector<int> Counts() const {
        std::vector<int> counts;
        for (const Flight& flight : flights) counts.push_back(flight.count);
        return counts;
    }
};

// Puts a bonus level into the flow world with a one-castle config and a recording wallet. Tests
// drive it by raising game events directly, then read the wallet's flights, the recorded game
// calls and the level's own counters.
class BonusSequenceTest : public BattleFlowTest {
protected:
    void SetUp() override {
        BattleFlowTest::SetUp();
        castles = ScriptableObject::CreateInstance<Configs::CastlesConfig>();
        // SetBudget writes to entry 0, so the entry has to exist before the first call.
        castles->TutorialCastleDatas.resize(1);
        SetBudget(1000);
        Configs::Set<Configs::CastlesConfig>(castles.get());
        // The wallet and the config are in place before the sequence is made, so it can find them
        // from its first moment.
        Services::Provide<IWalletService>(&wallet);
        Managers::LevelsManager::SetLoadedSceneType(LevelType::Bonus);
        sequence = MakeSequence<Flow::BonusSequence>("BonusSequence", "");
        GameEvents::OnBonusLevelTimerEndTick->Subscribe(Handler<>::Closure(30, [this] { ++endTicks; }, "Recorder"));
    }

    // Both registrations point at members of this fixture, so they are withdrawn while those
    // members still exist.
    void TearDown() override {
        Services::Provide<IWalletService>(nullptr);
        Configs::Set<Configs::CastlesConfig>(nullptr);
        BattleFlowTest::TearDown();
    }

    /// A fresh level in place of the current one, whose listeners go with it.
    void Remake() {
        // The destruction takes effect during the step, so the old level is gone before its
        // successor is made. Recorded flights, game calls and endTicks stay as they were; a test
        // that loops over cases resets what it compares.
        Object::Destroy(sequence->gameObject());
        World::Step();
        sequence = MakeSequence<Flow::BonusSequence>("BonusSequence", "");
    }

    // Changes the config object already published, so a test may call it after SetUp: the 251
    // coins of the broken chest test come from a budget of 1002 set when the sequence already
    // existed.
    void SetBudget(int coins) { castles->TutorialCastleDatas[0].BonusLevelCoinsReward = coins; }

    /// A chest of `weight` at `position`, registered with the level as its take from the pool does.
    Entities::CoinsChestObstacle* Chest(float weight, bool immortal, Vector3 position) {
        // std::to_string writes six decimals, so 0.0006 goes in as 0.000600; a weight below
        // 0.0000005 would turn into zero.
        const std::string text = R"({"name": "Chest", "components": [{"type": "CoinsChestObstacle", "_coinsRewardWeight": )" +
                                 std::to_string(weight) + R"(, "_isImmortal": )" + (immortal ? "true" : "false") +
                                 "}]}";
        auto* chest = FromText<Entities::CoinsChestObstacle>(text, "Chest");
        chest->transform()->SetPosition(position);
        Managers::CharacterManager::DistributeEntity(chest, ArmyType::Neutral);
        chest->ResetEntity();
        sequence->RegisterCoinsChest(chest);
        return chest;
    }

    /// A blow on `chest` as the entity reports it.
    static void Strike(Entities::CoinsChestObstacle* chest, float damage) {
        // Only the event is raised and no hit points are taken here, so a chest can be struck any
        // number of times with any damage.
        Raise(GameEvents::OnMortalEntityDamageReceived, static_cast<MortalEntity*>(chest), damage);
    }

    // The flag falls before the event, so a listener that picks the next target during the event
    // already finds this chest dead.
    static void Break(Entities::CoinsChestObstacle* chest) {
        chest->EntityData.IsAlive = false;
        Raise(GameEvents::OnMortalEntityDied, static_cast<MortalEntity*>(chest));
    }

    std::unique_ptr<Configs::CastlesConfig> castles;
    FlightsWallet wallet;
    // Belongs to its game object, not to the fixture; Remake replaces it, so a pointer copied
    // before that call is stale.
    Flow::BonusSequence* sequence = nullptr;
    int endTicks = 0;
};

}  // namespace

TEST_F(BonusSequenceTest, UnitsGoForTheLivingChestOfSmallestZWhereverTheyStand) {
    auto* main = Chest(0.01f, true, Vector3(0, 0, 24));
    auto* high = Chest(1.0f, false, Vector3(6, 0, 14));
    auto* lowFirst = Chest(1.0f, false, Vector3(-5, 0, 2));
    auto* lowSecond = Chest(1.0f, false, Vector3(5, 0, 2));
    // The knight stands 1 away from the high chest, yet the expected target has z 2 against 14:
    // distance plays no part.
    Knight* knight = Place<Knight>(ArmyType::Player, Vector3(6, 0, 13));  // next to the high chest

    MortalEntity* target = nullptr;
    ASSERT_TRUE(sequence->TryGetNearTarget(knight, target));
    EXPECT_EQ(target, lowFirst) << "the lowest z, the first registered of a tie";
    Break(lowFirst);
    // The overload that takes a position follows the same rule, here from a point far from every
    // chest.
    ASSERT_TRUE(sequence->TryGetNearTarget(Vector3(100, 0, 100), target));
    EXPECT_EQ(target, lowSecond);
    Break(lowSecond);
    Break(high);
    ASSERT_TRUE(sequence->TryGetNearTarget(knight, target));
    EXPECT_EQ(target, main) << "the immortal chest is never broken";
    EXPECT_EQ(events.recalculateTargets, 3) << "every break turns the units to the next chest";
}

// The sum goes from 2 to 2 + 6 = 8, while the immortal weights 0.5 and 0.25 are left out.
TEST_F(BonusSequenceTest, OnlyMortalChestsWeighAndTheLastImmortalOneIsTheMain) {
    auto* first = Chest(0.5f, true, Vector3(0, 0, 20));
    Chest(2.0f, false, Vector3(0, 0, 2));
    EXPECT_FLOAT_EQ(sequence->SumOfWeights(), 2.0f);
    auto* second = Chest(0.25f, true, Vector3(0, 0, 22));
    Chest(6.0f, false, Vector3(0, 0, 4));
    // A repeated registration leaves the list at 4 chests but moves the main role back from the
    // second immortal chest to the first.
    sequence->RegisterCoinsChest(first);  // listed once, but the main chest again
    EXPECT_FLOAT_EQ(sequence->SumOfWeights(), 8.0f);
    EXPECT_EQ(sequence->CoinsChests().size(), 4u);
    EXPECT_EQ(sequence->MainCoinsChest(), first);
    (void)second;
}

TEST_F(BonusSequenceTest, BlowsOnTheImmortalChestFlyOnceTheyPassTheSendShare) {
    struct Case {
        const char* name;
        float damage;
        std::vector<int> flights;  // after each of four blows, the flights so far
        // Coins still waiting after the fourth blow: 0 + 10 in the first case, 0.5 + 11.5 in the
        // second.
        float pendingAfter;
    };
    // A weight of 0.01 of a 1000 budget: 10 coins a point of damage; the share is 25.
    const Case cases[] = {
        {"whole blows: the third passes 25 and flies all 30", 1.0f, {30}, 10.0f},
        {"rounded down: 34.5 flies 34, the half waits", 1.15f, {34}, 12.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wallet.flights.clear();
        // Without a fresh level the 10 coins left by the first case would carry over: 10 + 11.5 +
        // 11.5 = 33 would pass 25 on the second blow, one too early.
        Remake();
        auto* main = Chest(0.01f, true, Vector3(0, 0, 24));
        Strike(main, c.damage);
        Strike(main, c.damage);
        EXPECT_TRUE(wallet.flights.empty()) << "20 coins or so wait";
        Strike(main, c.damage);
        EXPECT_EQ(wallet.Counts(), c.flights);
        // The remainder of 0 or 0.5 plus one more blow stays under 25, so the list of flights must
        // not grow.
        Strike(main, c.damage);
        EXPECT_EQ(wallet.Counts(), c.flights);
        EXPECT_NEAR(sequence->PendingCoins(), c.pendingAfter, 0.01f);
    }
}

TEST_F(BonusSequenceTest, BlowsOnAMortalChestAndOnOthersEarnNothing) {
    auto* mortal = Chest(2.0f, false, Vector3(0, 0, 2));
    Knight* knight = Place<Knight>(ArmyType::Enemy, Vector3(0, 0, 5));
    // The amounts are large on purpose: at the immortal chest's rate one such blow would be worth
    // 2 * 100 * 1000 coins, so any earning would show at once.
    for (int i = 0; i < 10; ++i) {
        Strike(mortal, 100.0f);
        Raise(GameEvents::OnMortalEntityDamageReceived, static_cast<MortalEntity*>(knight), 100.0f);
    }
    Raise(GameEvents::OnMortalEntityDied, static_cast<MortalEntity*>(knight));
    EXPECT_FLOAT_EQ(sequence->PendingCoins(), 0.0f);
    EXPECT_TRUE(wallet.flights.empty());
}

TEST_F(BonusSequenceTest, ABrokenChestPaysItsShareOfTheBudgetRoundedUpATenthOfASecondLater) {
    // The chest holds 2 of the mortal weight 2 + 6, and a quarter of 1002 is 250.5, which shows
    // the rounding; 1000 would give an even 250.
    SetBudget(1002);
    Chest(0.01f, true, Vector3(0, 0, 24));
    auto* chest = Chest(2.0f, false, Vector3(0, 0, 2));
    Chest(6.0f, false, Vector3(0, 0, 6));

    Break(chest);
    const float broken = Time::time();
    EXPECT_TRUE(wallet.flights.empty()) << "the coins leave after the burst";
    EXPECT_FLOAT_EQ(sequence->PendingCoins(), 0.0f) << "taken off at once, 250.5 - 251 kept at 0";
    StepSeconds(0.2f);

    ASSERT_EQ(wallet.Counts(), std::vector<int>{251}) << "a quarter of 1002 rounded up";
    // The tolerance is there because coins can leave only on a frame, not at the exact end of the
    // delay.
    EXPECT_NEAR(wallet.flights[0].time - broken, Flow::BonusSequence::BROKEN_CHEST_SEND_DELAY, 0.02f);
}

TEST_F(BonusSequenceTest, TheTimerEndWinsAndFliesPendingCoinsOnlyWhenMoreThanOne) {
    struct Case {
        float weight;  // of the main chest: the pending coins of one blow of 1 on a 1000 budget
        std::vector<int> flights;
    };
    // One blow leaves 0.6 coins in the first case, not more than one, so nothing flies; the second
    // leaves 3.2, which flies as 4. Both are far below the send share, so the blow itself sends
    // nothing.
    for (const Case& c : {Case{0.0006f, {}}, Case{0.0032f, {4}}}) {
        SCOPED_TRACE(c.weight);
        wallet.flights.clear();
        // Clears the calls of the previous case, which would otherwise stand in front of this
        // one's in the comparison.
        game = RecordingGame{};
        Remake();
        Strike(Chest(c.weight, true, Vector3(0, 0, 24)), 1.0f);

        Raise(GameEvents::OnLevelTimerTick, 0);

        // The outer parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        EXPECT_EQ(game.calls, (std::vector<std::string>{"BattleOver(false)", "Victory"}));
        EXPECT_EQ(wallet.Counts(), c.flights) << "sent at once, rounded up";
    }
}

TEST_F(BonusSequenceTest, TheLastNineTicksCountDownAndOnlyZeroEndsTheLevel) {
    // Ticks 12, 11 and 10 pass silently and 9 down to 1 raise one end tick each, which makes nine;
    // zero then adds the tenth.
    for (int time = 12; time >= 1; --time) Raise(GameEvents::OnLevelTimerTick, time);
    EXPECT_EQ(endTicks, 9);
    EXPECT_TRUE(game.calls.empty());

    Raise(GameEvents::OnLevelTimerTick, 0);
    EXPECT_EQ(endTicks, 10);
    EXPECT_EQ(game.calls, (std::vector<std::string>{"BattleOver(false)", "Victory"}));
    EXPECT_EQ(game.result, GameOverResult::Victory);

    Raise(GameEvents::OnLevelTimerTick, 0);
    EXPECT_EQ(game.calls.size(), 2u) << "the level ends once";
}
