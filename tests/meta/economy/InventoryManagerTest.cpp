/*
 * Runs the static operations of InventoryManager against storages in memory and a config that each
 * test fills: availability, start levels, upgrade prices and payment, card counts, deck and hand,
 * unlocks and spell uses. AddUnit and SetUpgrade write the config and Save writes the card
 * records; the tests then read the outcome back from the records, the events and the queue of
 * storages waiting to be saved. The saved deck and the hand are separate lists: the hand is built
 * from the deck and the available units, so it has to be rebuilt when either changes. Prices and
 * start levels are worked out from the record and the config on request.
 */
#include "core/managers/InventoryManager.h"

#include "core/app/Services.h"
#include "core/events/EventsService.h"
#include "core/events/GameEvents.h"
#include "core/storage/InventoryStorage.h"
#include "core/storage/StatisticStorage.h"

#include "core/config/Configs.h"
#include "meta/config/MetaConfig.h"
#include "core/config/remote/RemoteVersionConfigs.h"
#include "core/storage/CastlesStorage.h"
#include "core/storage/GameStorage.h"
#include "core/storage/StorageTypes.h"
#include "core/storage/Storages.h"
#include "core/managers/BotsManager.h"
#include "core/managers/DifficultyManager.h"
#include "entities/units/StatsExtensions.h"
#include "entities/units/StatsManager.h"
#include "entities/units/UnitsStatsTypes.h"

#include "tests/meta/castle/CastlePartsBuilt.h"
#include "tests/support/CoinsWallet.h"
#include "tests/support/ScenarioTest.h"

#include <engine/resources/Resources.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace Vantu;
using Vantu::Managers::InventoryManager;
using T = MortalEntityType;
using Progression = MetaConfig::UnlockVariant::ProgressionType;

namespace {

/// A coins wallet whose purchases go through when the coins cover them.
class PayingWallet : public Testing::CoinsWallet {
public:
    // A price equal to the balance is accepted. A refusal leaves the balance as it was, which the
    // tests for failed upgrades depend on.
    bool TryBuy(WalletType type, CurrencyFlowReason, CurrencyFlowPlace, int price) override {
        if (type != WalletType::Coins || price > coins) return false;
        coins -= price;
        return true;
    }
};

// The config starts without units, so the position of a unit in the unlock list is the order of
// the AddUnit calls; some tests use that position to change an entry.
class InventoryManagerTest : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        EventsService::CollectEvents();
        RegisterStorageTypes();
        Configs::Set<Remote::RemoteVersionConfigs>(_versions.get());
        Configs::Set<MetaConfig>(_meta.get());
        // The player stands in castle 1.
        CastlesStorage::Data().CastleSaves = {CastlesStorage::CastleSave(0), CastlesStorage::CastleSave(1)};
        parts.Install();
    }

    // For ByCastlesProgression the base is the castle and the index is the number of parts to
    // build there. For ByLevelsProgression the index is the level and the tests pass 0 as the
    // base.
    void AddUnit(T type, Progression progression, int unlockBase, int unlockIndex) {
        _meta->AllUnits.push_back(type);
        MetaConfig::UnitUnlockData data;
        data.EntityType = type;
        data.UnlockInfo.ProgressionVariant = progression;
        data.UnlockInfo.UnlockBase = unlockBase;
        data.UnlockInfo.UnlockIndex = unlockIndex;
        _meta->UnitUnlockDatas.push_back(data);
    }

    // Loads the real unit settings from the data folder of the source tree, with the data root and
    // the stats types in place before Init. Tests that read or change a unit's Stats need this
    // first.
    static void LoadStats() {
        Resources::SetDataRoot(std::string(VANTU_SOURCE_DIR) + "/data");
        RegisterUnitsStatsTypes();
        Managers::StatsManager::Init();
    }

    /// The unit upgrades from level 1 for `cards` cards and `coins` coins.
    void SetUpgrade(T type, int cards, int coins) {
        MetaConfig::UnitUpgradeData upgrade;
        upgrade.EntityType = type;
        // The costs are indexed by the current level: entry 1 pays for the step from level 1 to
        // level 2, and entry 0 only fills the place of level 0.
        upgrade.CostInCards = {0, cards, cards * 2};
        upgrade.CostInCoins = {0, coins, coins * 2};
        // This appends. A test that sets a new price for the same unit has to clear the list
        // first.
        _meta->UnitUpgradeDatas.push_back(upgrade);
    }

    /// Records of their own for the units, so the first-unit defaults of a
    /// new record do not decide a case.
    static void Save(T type, bool unlocked, int level) {
        InventoryStorage::MortalEntitySave& save = InventoryManager::GetEntitySave(type);
        save.IsUnlocked = unlocked;
        save.UpgradeLevel = level;
    }

    // Configs is given plain pointers, so the fixture keeps both objects alive for the length of
    // the test.
    std::unique_ptr<Remote::RemoteVersionConfigs> _versions =
        ScriptableObject::CreateInstance<Remote::RemoteVersionConfigs>();
    std::unique_ptr<MetaConfig> _meta = ScriptableObject::CreateInstance<MetaConfig>();
    Testing::CastlePartsBuilt parts;
};

}  // namespace

TEST_F(InventoryManagerTest, AMissingCardRecordIsAppendedOnceWithoutSavingAndMiniBreadReadsBread) {
    // Starting from an empty list makes the size and positions below depend on this test's calls
    // alone.
    InventoryStorage::Data().EntitySaves.clear();

    InventoryManager::GetEntitySave(T::Bread).CardsCount = 7;
    // The mini bread has no record of its own: the request is answered with the bread's, so the 7
    // cards show up here and the list does not grow.
    EXPECT_EQ(InventoryManager::GetEntitySave(T::MiniBread).CardsCount, 7);
    InventoryManager::GetEntitySave(T::Wolf);

    ASSERT_EQ(InventoryStorage::Data().EntitySaves.size(), 2u);
    EXPECT_EQ(InventoryStorage::Data().EntitySaves[0].EntityType, T::Bread);
    EXPECT_EQ(InventoryStorage::Data().EntitySaves[1].EntityType, T::Wolf);
    // Looking up a record may append it but does not queue a save. Code that needs the record kept
    // has to queue one itself.
    EXPECT_FALSE(Storages::IsQueued<InventoryStorage>());
}

TEST_F(InventoryManagerTest, AvailabilityFollowsTheUnlockProgressionAtTheLevelBefore) {
    GameStorage::Data().Level = 6;  // availability is judged at level 5
    // Two parts are built in castle 1, which is just enough for the wasp (index 2) and one short
    // for the wolf (index 3).
    parts.Set(2);
    AddUnit(T::Knight, Progression::ByCastlesProgression, 0, 9);  // an earlier castle
    AddUnit(T::Archer, Progression::ByCastlesProgression, 2, 0);  // a later castle
    AddUnit(T::Wasp, Progression::ByCastlesProgression, 1, 2);    // this castle, parts built reach it
    AddUnit(T::Wolf, Progression::ByCastlesProgression, 1, 3);    // this castle, not yet
    AddUnit(T::Ninja, Progression::ByLevelsProgression, 0, 5);
    AddUnit(T::Bomb, Progression::ByLevelsProgression, 0, 6);
    struct Case {
        T type;
        bool available;
    };
    // The level boundary lies between the ninja and the bomb: 5 is reached at level 5, 6 is not.
    // The mammoth has no unlock entry at all and counts as not available.
    for (const Case& c : {Case{T::Knight, true}, Case{T::Archer, false}, Case{T::Wasp, true}, Case{T::Wolf, false},
                          Case{T::Ninja, true}, Case{T::Bomb, false}, Case{T::Mammoth, false}}) {
        SCOPED_TRACE(ToString(c.type));
        // The record is locked explicitly, because an unlocked one is available regardless of
        // progression and would hide the rule under test.
        Save(c.type, false, 1);
        EXPECT_EQ(InventoryManager::IsUnitAvailable(c.type), c.available);
    }
    // An unlocked card is available whatever its progression says.
    Save(T::Archer, true, 1);
    EXPECT_TRUE(InventoryManager::IsUnitAvailable(T::Archer));
    // The list follows the order in which the units were added, not the order in which they became
    // available.
    EXPECT_EQ(InventoryManager::AvailableUnits(), (std::vector<T>{T::Knight, T::Archer, T::Wasp, T::Ninja}));
}

TEST_F(InventoryManagerTest, ALockedCardStartsAtItsUnlockLevelCappedByTheBestAvailableLevel) {
    Resources::SetDataRoot(std::string(VANTU_SOURCE_DIR) + "/data");
    RegisterUnitsStatsTypes();
    Managers::StatsManager::Init();
    GameStorage::Data().Level = 1;
    AddUnit(T::Knight, Progression::ByLevelsProgression, 0, 0);
    AddUnit(T::Archer, Progression::ByLevelsProgression, 0, 0);
    AddUnit(T::Wolf, Progression::ByLevelsProgression, 0, 50);  // not available: its level does not count
    // This is the best level among the available units and so the cap for a new card.
    Save(T::Knight, true, 5);
    // Locked, but available from level 0, so its level takes part in the comparison; at 2 it loses
    // to the knight's 5.
    Save(T::Archer, false, 2);
    Save(T::Wolf, false, 9);

    // A reference into the shared settings: each assignment in the loop changes what
    // GetUnitStartLevel reads next.
    int& unlockLevel = Managers::StatsManager::GetSettings(T::Mammoth)->Stats.UnlockLevel;
    struct Case {
        int unlockLevel;
        int startLevel;
    };
    // The result is the unlock level held between 1 and the best available level: 0 and −3 become
    // 1, 3 stays 3, and 7 is cut to 5.
    for (const Case& c : {Case{0, 1}, Case{-3, 1}, Case{3, 3}, Case{7, 5}}) {
        SCOPED_TRACE("unlock level " + std::to_string(c.unlockLevel));
        unlockLevel = c.unlockLevel;
        EXPECT_EQ(InventoryManager::GetUnitStartLevel(T::Mammoth), c.startLevel);
    }
}

TEST_F(InventoryManagerTest, AnUpgradeCostLosesItsDiscountAndRoundsUpByTens_OrHundredsPastAThousand) {
    MetaConfig::UnitUpgradeData upgrade;
    upgrade.EntityType = T::Knight;
    upgrade.CostInCards = {0, 10};
    upgrade.CostInCoins = {0, 1234};
    _meta->UnitUpgradeDatas = {upgrade};
    AddUnit(T::Knight, Progression::ByLevelsProgression, 0, 0);
    Save(T::Knight, true, 1);
    InventoryManager::GetEntitySave(T::Knight).CurrentUpgradeDiscount = 300;

    // With the discount: 1234 − 300 = 934, rounded up to the next ten. Without it, 1234 is above a
    // thousand and goes up to the next hundred, 1300.
    EXPECT_EQ(InventoryManager::GetUnitUpgradeCost(T::Knight, true), 940);
    EXPECT_EQ(InventoryManager::GetUnitUpgradeCost(T::Knight, false), 1300);

    InventoryManager::GetEntitySave(T::Knight).CardsCount = 10;
    // One coin below the discounted price. The check must use 940, not the full 1300, or the next
    // case with exactly 940 coins would fail.
    GameStorage::Data().Coins = 939;
    EXPECT_FALSE(InventoryManager::HasAnyAvailableUpgrade());
    GameStorage::Data().Coins = 940;
    EXPECT_TRUE(InventoryManager::HasAnyAvailableUpgrade());
    // Coins alone are not enough: with 9 of the 10 cards the upgrade is not offered.
    InventoryManager::GetEntitySave(T::Knight).CardsCount = 9;
    EXPECT_FALSE(InventoryManager::HasAnyAvailableUpgrade());
}

TEST_F(InventoryManagerTest, DeckPowersSumTheUnlockedDeckAndTheBotsPredictedCardsAtTheirLevels) {
    Resources::SetDataRoot(std::string(VANTU_SOURCE_DIR) + "/data");
    RegisterUnitsStatsTypes();
    Managers::StatsManager::Init();
    const auto powerAt = [](T type, int level) {
        // A copy of the stats, so applying a level here leaves the shared settings as they were
        // for the manager's own calculation.
        MortalEntityStats stats = Managers::StatsManager::GetSettings(type)->Stats;
        return StatsExtensions::ApplyUpgradeLevel(StatsExtensions::SetUpgradeLevel(stats, level)).PowerRating;
    };
    // An empty slot in the deck adds nothing to the sum; the bot's cards below contain one too.
    InventoryManager::GetDeckUnits() = {T::Knight, T::None, T::Archer, T::Mammoth};
    Save(T::Knight, true, 3);
    Save(T::Archer, false, 5);  // locked: no power
    Save(T::Mammoth, true, 1);
    Managers::BotsManager::SetPredictedSmartBotCards({T::Wolf, T::None});
    Save(T::Wolf, false, 4);  // not in the deck: the bot's card levels follow the player's

    InventoryManager::UpdateDeckPowers();

    EXPECT_EQ(InventoryManager::GetUserDeckPower(), powerAt(T::Knight, 3) + powerAt(T::Mammoth, 1));
    EXPECT_EQ(InventoryManager::GetBotDeckPower(), powerAt(T::Wolf, 4));
    // Shows that the level really changes the rating. If it did not, the sums above would also
    // match with the wrong levels.
    EXPECT_GT(powerAt(T::Knight, 3), powerAt(T::Knight, 1));
}

TEST_F(InventoryManagerTest, TheUpgradeCostRoundsUpToTensUpToAThousandAndToHundredsAbove) {
    AddUnit(T::Knight, Progression::ByLevelsProgression, 0, 0);
    Save(T::Knight, true, 1);
    struct Case {
        int coins;
        int discount;
        int cost;
    };
    // The step is chosen after the discount: 1234 − 234 = 1000 still rounds by tens and stays
    // 1000, while 1001 goes to 1100. A discount above the price, 200 − 500, gives 0 and not a
    // negative cost.
    for (const Case& c : {Case{1000, 0, 1000}, Case{1001, 0, 1100}, Case{995, 0, 1000}, Case{0, 0, 0},
                          Case{1234, 300, 940}, Case{1234, 234, 1000}, Case{200, 500, 0}, Case{1, 0, 10}}) {
        SCOPED_TRACE(std::to_string(c.coins) + " less " + std::to_string(c.discount));
        _meta->UnitUpgradeDatas.clear();
        SetUpgrade(T::Knight, 10, c.coins);
        InventoryManager::GetEntitySave(T::Knight).CurrentUpgradeDiscount = c.discount;
        EXPECT_EQ(InventoryManager::GetUnitUpgradeCost(T::Knight, true), c.cost);
    }
}

TEST_F(InventoryManagerTest, APaidUpgradeSpendsCoinsCardsAndDiscountTogetherInOneSave) {
    LoadStats();
    PayingWallet wallet;
    wallet.coins = 1000;
    Services::Provide<IWalletService>(&wallet);
    AddUnit(T::Knight, Progression::ByLevelsProgression, 0, 0);
    // With the discount of 300 set below, the price is 10 cards and 940 coins.
    SetUpgrade(T::Knight, 10, 1234);
    Save(T::Knight, true, 1);
    InventoryManager::GetEntitySave(T::Knight).CardsCount = 15;
    InventoryManager::GetEntitySave(T::Knight).CurrentUpgradeDiscount = 300;

    // A listener that writes the save while the upgrade is announced (the
    // app sent to the background, say) must find the whole upgrade in it.
    std::vector<std::pair<T, int>> spent;
    std::string savedMeanwhile;
    GameEvents::OnUnitUpgradeCoinsSpended =
        GameEvents::OnUnitUpgradeCoinsSpended + Handler<T, int>::Closure(1, [&](T type, int coins) {
            spent.emplace_back(type, coins);
            // The storage is written out during the event, so the text shows the record exactly as
            // a save at that moment would.
            savedMeanwhile = Storages::Get<InventoryStorage>().ToJson();
        }, "test");
    int upgraded = 0;
    GameEvents::OnUnitUpgraded = GameEvents::OnUnitUpgraded +
        Handler<T, CurrencyFlowReason>::Closure(1, [&](T, CurrencyFlowReason) { ++upgraded; }, "test");

    // The last argument, false, makes the manager take the coins from the wallet; with true they
    // count as already paid by the caller.
    ASSERT_TRUE(InventoryManager::UpgradeUnit(T::Knight, CurrencyFlowReason::UnitUpgraded, false));

    const InventoryStorage::MortalEntitySave& knight = InventoryManager::GetEntitySave(T::Knight);
    EXPECT_EQ(wallet.coins, 60);
    EXPECT_EQ(knight.UpgradeLevel, 2);
    EXPECT_EQ(knight.CardsCount, 5);
    // The last count becomes the number of cards before the spending, 15, while the current count
    // drops by 10 to 5.
    EXPECT_EQ(knight.LastCardsCount, 15);
    EXPECT_EQ(knight.CurrentUpgradeDiscount, 0);
    EXPECT_TRUE(Storages::IsQueued<InventoryStorage>());
    // The event carries the price really paid, after discount and rounding, not the 1234 from the
    // config.
    EXPECT_EQ(spent, (std::vector<std::pair<T, int>>{{T::Knight, 940}}));
    EXPECT_EQ(upgraded, 1);

    // The snapshot is read into a separate storage object, so the live records, which are complete
    // by now, cannot mask a half-done upgrade.
    InventoryStorage written;
    ASSERT_TRUE(written.FromJson(savedMeanwhile));
    ASSERT_FALSE(written.data.EntitySaves.empty());
    EXPECT_EQ(written.data.EntitySaves[0].EntityType, T::Knight);
    EXPECT_EQ(written.data.EntitySaves[0].CardsCount, 5);
    EXPECT_EQ(written.data.EntitySaves[0].UpgradeLevel, 2);
    // The wallet is a local variable. Services must drop its pointer before the function ends, or
    // later calls would reach a destroyed object.
    Services::Provide<IWalletService>(nullptr);
}

TEST_F(InventoryManagerTest, AnUpgradeThatCannotBePaidInFullSpendsNothing) {
    PayingWallet wallet;
    Services::Provide<IWalletService>(&wallet);
    AddUnit(T::Knight, Progression::ByLevelsProgression, 0, 0);
    SetUpgrade(T::Knight, 10, 500);
    Save(T::Knight, true, 1);
    int upgraded = 0;
    GameEvents::OnUnitUpgraded = GameEvents::OnUnitUpgraded +
        Handler<T, CurrencyFlowReason>::Closure(1, [&](T, CurrencyFlowReason) { ++upgraded; }, "test");
    struct Case {
        const char* name;
        int coins;
        int cards;
        bool freeBuy;
    };
    // The price is 500 − 20 = 480 coins and 10 cards. The first case is one coin short, the other
    // two one card short; the last shows that a purchase already paid in coins still needs its
    // cards.
    for (const Case& c : {Case{"coins short", 479, 10, false}, Case{"cards short, paid", 500, 9, false},
                          Case{"cards short, coins taken by the caller", 500, 9, true}}) {
        SCOPED_TRACE(c.name);
        wallet.coins = c.coins;
        // A copy that is changed and written back whole, so each case starts from the same record
        // whatever the one before did.
        InventoryStorage::MortalEntitySave knight = InventoryManager::GetEntitySave(T::Knight);
        knight.CardsCount = c.cards;
        knight.LastCardsCount = 3;
        knight.CurrentUpgradeDiscount = 20;
        InventoryManager::GetEntitySave(T::Knight) = knight;

        EXPECT_FALSE(InventoryManager::UpgradeUnit(T::Knight, CurrencyFlowReason::UnitUpgraded, c.freeBuy));

        // Read again, because the local copy would not show a change made by the failed upgrade.
        knight = InventoryManager::GetEntitySave(T::Knight);
        // In the second case the wallet could pay, so unchanged coins mean that missing cards stop
        // the upgrade without costing coins.
        EXPECT_EQ(wallet.coins, c.coins);
        EXPECT_EQ(knight.CardsCount, c.cards);
        EXPECT_EQ(knight.LastCardsCount, 3);
        EXPECT_EQ(knight.CurrentUpgradeDiscount, 20);
        EXPECT_EQ(knight.UpgradeLevel, 1);
        EXPECT_FALSE(Storages::IsQueued<InventoryStorage>());
    }
    // Checked once after the loop: none of the three refusals announced an upgrade.
    EXPECT_EQ(upgraded, 0);
    Services::Provide<IWalletService>(nullptr);
}

TEST_F(InventoryManagerTest, AddedCardsRiseFromTheLastCountAndCountTowardsAllReceived) {
    InventoryStorage::MortalEntitySave& wolf = InventoryManager::GetEntitySave(T::Wolf);
    wolf.CardsCount = 4;
    wolf.LastCardsCount = 1;
    wolf.AllReceivedCardsCount = 10;
    std::vector<int> announced;
    GameEvents::OnCardsCollectedFromGameStart = GameEvents::OnCardsCollectedFromGameStart +
        Handler<T, int>::Closure(1, [&](T, int all) { announced.push_back(all); }, "test");

    InventoryManager::AddCards(T::Wolf, CurrencyFlowReason::Progression, CurrencyFlowPlace::Other, 6);
    // The last count takes the value from before this addition, 4, replacing the old 1. The second
    // call moves it on to 10 in the same way, so it covers only the latest addition.
    EXPECT_EQ(InventoryManager::GetUnitCardsLastCount(T::Wolf), 4);
    EXPECT_EQ(InventoryManager::GetUnitCardsCurrentCount(T::Wolf), 10);
    InventoryManager::AddCards(T::Wolf, CurrencyFlowReason::Progression, CurrencyFlowPlace::Other, 2);
    EXPECT_EQ(InventoryManager::GetUnitCardsLastCount(T::Wolf), 10);
    EXPECT_EQ(InventoryManager::GetUnitCardsCurrentCount(T::Wolf), 12);
    EXPECT_EQ(InventoryManager::GetUnitAllReceivedCardsCount(T::Wolf), 18);
    // The event reports the running total of all cards received, 10 + 6 = 16 and then 18, not the
    // size of the addition.
    EXPECT_EQ(announced, (std::vector<int>{16, 18}));
    EXPECT_TRUE(Storages::IsQueued<InventoryStorage>());
}

TEST_F(InventoryManagerTest, ADeckOfOtherThanFourCardsIsReplacedAndOnlyItsAvailableUnitsReachTheHand) {
    LoadStats();
    GameStorage::Data().Level = 3;
    _meta->DeckSelectAvailable = true;
    for (T type : {T::Knight, T::Archer, T::Mammoth, T::Catapult, T::Wolf}) {
        AddUnit(type, Progression::ByLevelsProgression, 0, 0);
    }
    // Entry 2 is the third unit added. Raising its level index to 50 makes the mammoth the one
    // deck card that cannot reach the hand.
    _meta->UnitUnlockDatas[2].UnlockInfo.UnlockIndex = 50;  // the mammoth is not reached yet
    for (T type : {T::Knight, T::Archer, T::Catapult, T::Wolf}) Save(type, true, 1);
    Save(T::Mammoth, false, 1);
    // The default deck without the mammoth.
    const std::vector<T> defaultHand{T::Knight, T::Archer, T::Catapult};
    struct Case {
        std::vector<T> deck;
        std::vector<T> savedDeck;
        std::vector<T> hand;
    };
    // Three, five and no cards are all replaced by the default deck. Four cards are kept as saved,
    // even with an unavailable unit among them; that unit is left out of the hand but not removed
    // from the deck.
    for (const Case& c : {Case{{T::Wolf, T::Knight, T::Archer}, InventoryManager::DefaultDeck(), defaultHand},
                          Case{{T::Wolf, T::Knight, T::Archer, T::Catapult, T::Mammoth},
                               InventoryManager::DefaultDeck(), defaultHand},
                          Case{{}, InventoryManager::DefaultDeck(), defaultHand},
                          Case{{T::Wolf, T::Mammoth, T::Archer, T::Knight}, {T::Wolf, T::Mammoth, T::Archer, T::Knight},
                               {T::Wolf, T::Archer, T::Knight}}}) {
        SCOPED_TRACE(std::to_string(c.deck.size()) + " cards");
        InventoryManager::GetDeckUnits() = c.deck;
        // A leftover card in the hand shows that the update replaces the old hand instead of
        // adding to it.
        InventoryManager::GetPlayerHandUnits() = {T::Ninja};
        InventoryManager::UpdatePlayerCards();
        EXPECT_EQ(InventoryManager::GetDeckUnits(), c.savedDeck);
        EXPECT_EQ(InventoryManager::GetPlayerHandUnits(), c.hand);
    }

    // A swap keeps the deck's order and rebuilds the hand.
    InventoryManager::ChangeDeckCard(T::Mammoth, T::Catapult);
    EXPECT_EQ(InventoryManager::GetDeckUnits(), (std::vector<T>{T::Wolf, T::Catapult, T::Archer, T::Knight}));
    // The catapult takes the mammoth's slot and is available, so for the first time here all four
    // deck cards reach the hand.
    EXPECT_EQ(InventoryManager::GetPlayerHandUnits(), (std::vector<T>{T::Wolf, T::Catapult, T::Archer, T::Knight}));
    EXPECT_TRUE(Storages::IsQueued<InventoryStorage>());

    // Without deck selection the hand is left to the card selection.
    _meta->DeckSelectAvailable = false;
    InventoryManager::UpdatePlayerCards();
    EXPECT_TRUE(InventoryManager::GetPlayerHandUnits().empty());
}

TEST_F(InventoryManagerTest, AnUnlockStartsTheUnitAtItsStartLevelAndRebuildsTheHand) {
    LoadStats();
    InventoryManager::Init();
    GameStorage::Data().Level = 7;
    _meta->DeckSelectAvailable = true;
    for (T type : {T::Knight, T::Archer, T::Mammoth, T::Catapult}) AddUnit(type, Progression::ByLevelsProgression, 0, 0);
    // Entry 3 is the catapult. At level 7 its progression is far from reached, so only the unlock
    // itself can make it available.
    _meta->UnitUnlockDatas[3].UnlockInfo.UnlockIndex = 50;
    Save(T::Knight, true, 4);
    Save(T::Archer, true, 2);
    Save(T::Mammoth, true, 3);
    Save(T::Catapult, false, 1);
    InventoryManager::GetDeckUnits() = InventoryManager::DefaultDeck();
    Managers::StatsManager::GetSettings(T::Catapult)->Stats.UnlockLevel = 9;
    InventoryManager::UpdatePlayerCards();
    // The state before: the catapult is in the deck but missing from the hand.
    ASSERT_EQ(InventoryManager::GetPlayerHandUnits(), (std::vector<T>{T::Knight, T::Archer, T::Mammoth}));

    // No update call follows, so the unlock has to refresh the hand and the available units by
    // itself.
    InventoryManager::UnlockUnit(T::Catapult);

    const InventoryStorage::MortalEntitySave& catapult = InventoryManager::GetEntitySave(T::Catapult);
    EXPECT_TRUE(catapult.IsUnlocked);
    // The level of the player at the moment of the unlock, not the unlock level 9 from the unit's
    // settings.
    EXPECT_EQ(catapult.UnlockLevel, 7);
    EXPECT_EQ(catapult.UpgradeLevel, 4);  // its unlock level 9, capped by the best available level
    EXPECT_EQ(StatisticStorage::Statistic().LastCardUnlockLevel, 7);
    EXPECT_TRUE(Storages::IsQueued<InventoryStorage>());
    // The unlock writes to two storages, the card record and the statistics, and both have to be
    // queued or one would lose it.
    EXPECT_TRUE(Storages::IsQueued<StatisticStorage>());
    EXPECT_EQ(InventoryManager::GetPlayerHandUnits(), InventoryManager::DefaultDeck());
    EXPECT_EQ(InventoryManager::AvailableUnits(), InventoryManager::DefaultDeck());
    // The new card counts at its start level: (4 + 2 + 3 + 4) / 4 = 3.25.
    EXPECT_FLOAT_EQ(InventoryManager::AverageUnitsLevel(), 13.0f / 4.0f);
}

TEST_F(InventoryManagerTest, TheUnitAfterTheLastUnlockEntryIsTheFirst) {
    AddUnit(T::Knight, Progression::ByLevelsProgression, 0, 0);
    AddUnit(T::Archer, Progression::ByLevelsProgression, 0, 2);
    AddUnit(T::Wolf, Progression::ByCastlesProgression, 1, 3);
    // The next unit is simply the following entry of the unlock list, whichever progression the
    // two entries use.
    EXPECT_EQ(InventoryManager::GetNextUnitAfter(T::Knight), T::Archer);
    EXPECT_EQ(InventoryManager::GetNextUnitAfter(T::Archer), T::Wolf);
    EXPECT_EQ(InventoryManager::GetNextUnitAfter(T::Wolf), T::Knight);
    // A unit without an entry gets the first one as well, so the answer alone does not tell
    // whether the unit was found.
    EXPECT_EQ(InventoryManager::GetNextUnitAfter(T::Ninja), T::Knight);
    EXPECT_EQ(InventoryManager::GetUnitUnlockBase(T::Wolf), 1);
    EXPECT_EQ(InventoryManager::GetUnitUnlockIndex(T::Wolf), 3);
    // A missing entry reads as index 0, the same value as a real entry open from the start.
    EXPECT_EQ(InventoryManager::GetUnitUnlockIndex(T::Ninja), 0);
}

TEST_F(InventoryManagerTest, ACastSpendsOneUseOfAConsumableSpellAndOtherSpellsHaveNone) {
    InventoryManager::AddSpellUses(T::RageSpell, CurrencyFlowReason::Progression, CurrencyFlowPlace::Other, 2);
    InventoryManager::SpellUsed(T::RageSpell, CurrencyFlowReason::Progression, CurrencyFlowPlace::Gameplay);
    EXPECT_EQ(InventoryManager::GetSpellUsesCount(T::RageSpell), 1);
    // A spell that was not given any uses reads as 0 and not as an error.
    EXPECT_EQ(InventoryManager::GetSpellUsesCount(T::ArrowsHeilSpell), 0);
    EXPECT_EQ(InventoryStorage::Data().SpellSaves.size(), 2u);

    // Announced before the call, because the request for a unit that is not a consumable spell
    // reports this error as well as returning null.
    ExpectErrorContaining("consumability didnt allowed");
    EXPECT_EQ(InventoryManager::GetSpellSaveByType(T::Knight), nullptr);
    // The refused type must not leave a record behind; callers have to be ready for the null
    // pointer instead.
    EXPECT_EQ(InventoryStorage::Data().SpellSaves.size(), 2u);
}
