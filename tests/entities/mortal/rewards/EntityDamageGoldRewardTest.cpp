/*
 * Strikes a neutral chest and checks how many coins the player is paid, in what batches and for
 * whose damage. MakeChest builds the chest with the reward component, Strike lands blows for
 * either side, and FlightsWallet records each batch of coins sent. Coins leave in a later frame
 * than the blow, so a test calls Settle before it reads the wallet. The fixture's castle makes a
 * chest worth 100 coins by default, the same number as its health, so one point of player damage
 * stands for one coin.
 */
#include "entities/mortal/EntityDamageGoldReward.h"

#include "core/config/CastlesConfig.h"
#include "core/services/tweens/TweensHost.h"
#include "core/storage/StorageTypes.h"
#include "entities/combat/AttackCommand.h"
#include "entities/mortal/RewardTypes.h"
#include "entities/units/Knight.h"

#include "tests/entities/mortal/MortalTestWorld.h"
#include "tests/support/CoinsWallet.h"

#include <engine/serialization/Instantiate.h>
#include <engine/serialization/JsonValue.h>
#include <engine/serialization/TemplateLoader.h>

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <string>
#include <vector>

using namespace MortalTests;

namespace {

/// Keeps every coin flight it is asked for.
class FlightsWallet : public Testing::CoinsWallet {
public:
    struct Flight {
        RewardType type;
        int count;
        float offsetFactor;
    };
    void AddAnimatedInLevelReward(RewardType type, int count, std::function<void()> callback, Vector3 start,
                                  float offsetFactor) override {
        // Recorded first and then passed on, so that keeping the list swallows neither the reward
        // nor its callback.
        flights.push_back({type, count, offsetFactor});
        IWalletService::AddAnimatedInLevelReward(type, count, std::move(callback), start, offsetFactor);
    }
    // Adds up the batches of every reward type; with no flights it is 0.
    int Paid() const {
        return std::accumulate(flights.begin(), flights.end(), 0, [](int sum, const Flight& f) { return sum + f.count; });
    }
    // Batch sizes in the order they were sent, for tests where the split matters and not just the
    // total.
    std::vector<int> Counts() const {
        std::vector<int> counts;
        for (const Flight& flight : flights) counts.push_back(flight.count);
        return counts;
    }
    // The wallet lasts for the whole test, so tests with several cases clear this before each one;
    // otherwise Paid would add the earlier chests.
    std::vector<Flight> flights;
};

class EntityDamageGoldRewardTest : public MortalWorldTest {
protected:
    static constexpr float CHEST_HEALTH = 100.0f;

    void SetUp() override {
        MortalWorldTest::SetUp();
        RegisterStorageTypes();
        Entities::RegisterRewardTypes();
        _castles = ScriptableObject::CreateInstance<Configs::CastlesConfig>();
        Configs::CastleData castle;
        // Two different sums, so that the worth of a chest shows which bunch was read, or that
        // both were.
        castle.Rewards.CoinsSmallBunch = 100;
        castle.Rewards.CoinsBigBunch = 250;
        _castles->TutorialCastleDatas.push_back(castle);
        // The config is registered by plain pointer and stays owned by `_castles`, which therefore
        // has to live as long as the tests read it.
        Configs::Set<Configs::CastlesConfig>(_castles.get());
        Services::Provide<IWalletService>(&wallet);
        GameObject::Create("TweensHost")->AddComponent<TweensHost>();
        player = Place<Knight>(ArmyType::Player, Vector3(0, 0, 5));
        enemy = Place<Knight>(ArmyType::Enemy, Vector3(0, 0, -5));
    }

    /// A neutral chest of CHEST_HEALTH with the coin reward.
    Knight* MakeChest(bool earnByHit, int goldReward = 0) {
        const std::string json = R"({"name": "Chest", "components": [{"type": "Knight"},
            {"type": "EntityDamageGoldReward", "_goldReward": )" +
                                 std::to_string(goldReward) + R"(, "_earnByHit": )" + (earnByHit ? "true" : "false") +
                                 "}]}";
        std::string error;
        // The loaded object serves as the original and the chest is a copy of it, so each call
        // gives a chest with a reward tally of its own.
        GameObject* original = TemplateLoader::Load(*JsonValue::Parse(json), "Test/Chest", "Chest.json", "Chest", error);
        EXPECT_NE(original, nullptr) << error;
        auto* chest = Instantiate(original)->GetComponent<Knight>();
        chest->InitStats(FighterStats(CHEST_HEALTH));
        Managers::CharacterManager::DistributeEntity(chest, ArmyType::Neutral);
        return chest;
    }

    /// Lets the coins sent so far land: their flight waits on the tweens host.
    static void Settle() {
        // Several frames, because the coins are first sent in the frame after the blow and then
        // still have to land.
        for (int frame = 0; frame < 8; ++frame) World::Step();
    }

    static void Strike(MortalEntity* target, MortalEntity* sender, float damage) {
        // The command is made and landed in one go, so the sender's side cannot change in between.
        // The last test builds its blow by hand to separate the two.
        auto blow = std::make_shared<AttackCommand>(sender, 1.0f, damage);
        target->Hit(*blow);
    }

    FlightsWallet wallet;
    Knight* player = nullptr;
    Knight* enemy = nullptr;
    std::unique_ptr<Configs::CastlesConfig> _castles;
};

}  // namespace

TEST_F(EntityDamageGoldRewardTest, CoinsFlyInBatchesAboveFivePercentAndTheKillSendsTheRestNextFrame) {
    Knight* chest = MakeChest(true);
    Strike(chest, player, 5.0f);
    Settle();
    EXPECT_TRUE(wallet.flights.empty()) << "5 coins pending is not more than 5 % of 100";

    // Brings the pending coins to 5 + 1 = 6, above the limit of 5, and they leave as a single
    // batch.
    Strike(chest, player, 1.0f);
    EXPECT_TRUE(wallet.flights.empty()) << "the coins fly in the next frame, not during the blow";
    Settle();
    ASSERT_EQ(wallet.Counts(), std::vector<int>({6}));
    EXPECT_EQ(wallet.flights[0].type, RewardType::Coins);
    EXPECT_EQ(wallet.flights[0].offsetFactor, 25.0f);

    Strike(chest, player, 2.5f);  // pending 2.5: waits
    Strike(chest, player, 500.0f);  // the last hit takes the 91.5 left
    Settle();
    // The kill adds the 91.5 health that was left to the 2.5 pending, which makes 94. The rest of
    // the 500 damage earns nothing.
    EXPECT_EQ(wallet.Counts(), std::vector<int>({6, 94}));
    EXPECT_EQ(wallet.rewards[RewardType::Coins], 100);
}

TEST_F(EntityDamageGoldRewardTest, AChestBrokenByThePlayerAlonePaysExactlyItsWorthWhateverTheHits) {
    // About 14.2857, which a float cannot hold exactly, so seven such hits need not add up to
    // exactly 100.
    const float seventh = CHEST_HEALTH / 7.0f;
    struct Case {
        const char* name;
        std::vector<float> hits;  // then a blow of 1000 if it still stands
    } cases[] = {
        {"one blow", {1000.0f}},
        {"sevenths", std::vector<float>(7, seventh)},
        {"many small ones", std::vector<float>(300, CHEST_HEALTH / 300.0f)},
        // Their float sum falls a hair short of the whole health.
        {"uneven", {11.662f, 11.551f, 10.947f, 22.986f, 14.496f, 1.084f}},
        {"tenths of a coin", std::vector<float>(1000, 0.1f)},
    };
    for (bool earnByHit : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (earnByHit ? " by hit" : " by death"));
            wallet.flights.clear();
            Knight* chest = MakeChest(earnByHit);
            // The blows land with no frame between them. In the last case each is worth a tenth of
            // a coin, so rounding every hit on its own would lose the whole payment.
            for (float hit : c.hits) Strike(chest, player, hit);
            // Finishes a chest that its hits did not break. The uneven hits add up to 72.726, so
            // this blow takes the last 27.274 and the total must still be 100.
            if (chest->IsAlive()) Strike(chest, player, 1000.0f);
            ASSERT_FALSE(chest->IsAlive());
            Settle();
            EXPECT_EQ(wallet.Paid(), 100);
            if (!earnByHit) EXPECT_EQ(wallet.flights.size(), 1u) << "without earn-by-hit only the kill pays";
        }
    }
}

TEST_F(EntityDamageGoldRewardTest, OnlyThePlayersShareOfTheDamagePays) {
    struct Case {
        const char* name;
        bool earnByHit;
        // Paid in proportion to the chest's worth: 50 of 100 health gives 50 coins, and a third
        // gives 33.33, paid as 33.
        float playerDamage;  // then the enemy kills it
        int paid;
    } cases[] = {
        {"enemy only, by hit", true, 0.0f, 0},
        {"enemy only, by death", false, 0.0f, 0},
        {"half by the player, by death", false, 50.0f, 50},
        {"half by the player, by hit", true, 50.0f, 50},
        {"a third by the player, by death", false, CHEST_HEALTH / 3.0f, 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wallet.flights.clear();
        Knight* chest = MakeChest(c.earnByHit);
        if (c.playerDamage > 0.0f) Strike(chest, player, c.playerDamage);
        // Skipped for earn-by-hit chests, where 50 pending coins are over the limit and may
        // rightly fly before the death.
        if (!c.earnByHit) {
            Settle();
            EXPECT_EQ(wallet.Paid(), 0) << "nothing before the death";
        }
        // The enemy takes whatever health is left, and that part must add no coins in either mode.
        Strike(chest, enemy, 1000.0f);
        ASSERT_FALSE(chest->IsAlive());
        Settle();
        EXPECT_EQ(wallet.Paid(), c.paid);
    }
}

TEST_F(EntityDamageGoldRewardTest, TheWorthFollowsTheRewardTypeOfTheCurrentCastle) {
    struct Case {
        int goldReward;
        int worth;
    } cases[] = {{0, 100}, {1, 250}, {2, 350}};
    // Type 2 is worth both bunches together: 100 + 250 = 350.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goldReward);
        Knight* chest = MakeChest(false, c.goldReward);
        EXPECT_EQ(chest->GetComponent<EntityDamageGoldReward>()->CurrentGoldReward(), static_cast<float>(c.worth));
    }
}

TEST_F(EntityDamageGoldRewardTest, ABlowCountsForTheSideItWasStruckForAndANewUseStartsAfresh) {
    Knight* chest = MakeChest(false);
    // The blow is made for the player; before it lands its sender dies and
    // its object comes back on the enemy's side.
    auto blow = std::make_shared<AttackCommand>(player, 1.0f, 50.0f);
    Strike(player, enemy, 1000.0f);
    // If the side were read when the blow lands, the player's 50 damage would now count for the
    // enemy and the chest would pay 0.
    Managers::CharacterManager::DistributeEntity(player, ArmyType::Enemy);
    chest->Hit(*blow);
    // The enemy takes the other 50 health, so the 50 coins paid come from the earlier blow alone.
    Strike(chest, enemy, 1000.0f);
    Settle();
    EXPECT_EQ(wallet.Paid(), 50);

    // The same object's next use: nothing of the first one carries over.
    chest->InitStats(FighterStats(CHEST_HEALTH));
    // The reset has to clear the damage tally along with the sent coins, since the reward
    // component stays on the same object.
    chest->ResetEntity();
    auto* reward = chest->GetComponent<EntityDamageGoldReward>();
    EXPECT_EQ(reward->SentCoins(), 0);
    Strike(chest, enemy, 1000.0f);
    Settle();
    // The wallet was not cleared, so 50 is still the first use's payment. Player damage carried
    // over from that use would have raised it.
    EXPECT_EQ(wallet.Paid(), 50) << "an enemy kill of the new use pays nothing";
}
