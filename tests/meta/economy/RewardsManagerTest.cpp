/*
 * Checks what RewardsManager hands out and in which order, mostly with no reward popup available,
 * so that a whole batch runs through inside ApplyRewards. Grants are observed from two sides: a
 * logging wallet and game events write to one shared log, while the inventory and the saved queue
 * in ShopStorage are read directly. One test installs a fake UI with a card popup to see the queue
 * pause and resume. The fixture prepares units, their stats and the wallet before a reward is
 * applied.
 */
#include "tests/meta/economy/CardPacksWorld.h"

#include "core/managers/ChestsManager.h"
#include "core/managers/ICardsRewardUI.h"
#include "core/managers/RewardsManager.h"
#include "core/services/tweens/TweensHost.h"
#include "core/storage/ShopStorage.h"
#include "core/storage/Storages.h"
#include "ui/framework/panels/PopupUI.h"

#include "tests/support/CoinsWallet.h"
#include "tests/support/LevelRewardData.h"
#include "tests/support/UIControllerFake.h"

#include "entities/units/StatsManager.h"
#include "entities/units/UnitsStatsTypes.h"

#include <engine/core/GameObject.h>
#include <engine/resources/Resources.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Vantu;
using Managers::GlobalRewardData;
using Managers::RewardsManager;
using T = MortalEntityType;

namespace {

/// Logs each currency as it arrives, with how many rewards were still saved as waiting.
class LoggingWallet : public Testing::CoinsWallet {
public:
    // Keeps a reference, so the list has to outlive the wallet.
    explicit LoggingWallet(std::vector<std::string>& log) : _log(log) {}
    // Records the grant without passing it on to CoinsWallet, so the tests judge amounts by the
    // log.
    void AddWallet(WalletType type, CurrencyFlowReason reason, CurrencyFlowPlace place, int count, bool) override {
        _log.push_back(std::string(ToString(type)) + " " + std::to_string(count));
        // Taken during the grant itself, which shows whether the reward was still saved at that
        // moment.
        waitingAtGrant.push_back(ShopStorage::Data().SavedRewardsQueue.size());
        lastReason = reason;
        lastPlace = place;
    }
    // Gems are told apart and everything else counts as coins, which is enough for the currencies
    // in these batches.
    WalletType RewardToWalletType(RewardType type) override {
        return type == RewardType::Gems ? WalletType::Gems : WalletType::Coins;
    }

    std::vector<std::size_t> waitingAtGrant;
    CurrencyFlowReason lastReason = CurrencyFlowReason::Other;
    CurrencyFlowPlace lastPlace = CurrencyFlowPlace::Other;

private:
    std::vector<std::string>& _log;
};

/// The card-reward popup as the later screen will be: it takes the opened packs.
class CardsPopupFake : public UI::PopupUI, public ICardsRewardUI {
public:
    PanelKind Kind() const override { return PanelKind::CardsReward; }
    // Copies the packs, so they can be examined after the manager's call has returned.
    void Init(const std::vector<Managers::InventoryManager::OpenedCardsPackData>& packs) override { opened = packs; }
    std::vector<Managers::InventoryManager::OpenedCardsPackData> opened;
};

// Offers a popup for card rewards and null for other kinds. This lets one test hold the queue at
// the cards while coins, having no popup, are still granted at once.
class CardsPopupUI : public TestSupport::UIControllerFake {
public:
    UI::PopupUI* FindPopup(PanelKind kind) override { return kind == PanelKind::CardsReward ? popup : nullptr; }
    CardsPopupFake* popup = nullptr;

protected:
    UI::PopupUI* ShowPopupByKind(PanelKind kind, std::function<void()> onClosed) override {
        if (kind != PanelKind::CardsReward) return nullptr;
        // The manager's continuation is handed to the popup, which runs it on closing; that is
        // what moves the queue on. The popup field must be set before a card reward is shown.
        popup->Show(std::move(onClosed), false);
        return popup;
    }
};

// A pack code of 0 means that the reward names no pack of its own.
GlobalRewardData Reward(RewardType type, int count, int packCode = 0) {
    return TestSupport::LevelRewardData(type, count, packCode);
}

class RewardsManagerTest : public Testing::CardPacksWorld {
protected:
    void SetUp() override {
        CardPacksWorld::SetUp();
        // A unit unlock starts the unit at a level its stats know.
        Resources::SetDataRoot(std::string(VANTU_SOURCE_DIR) + "/data");
        RegisterUnitsStatsTypes();
        Managers::StatsManager::Init();
        // Packs draw their cards from these three units, so adding up their counts covers what a
        // pack gave.
        SetUnits({T::Knight, T::Archer, T::Wolf});
        Services::Provide<IWalletService>(&wallet);
        RecordPackEvents();
        GameEvents::OnMortalEntityCardReceived =
            GameEvents::OnMortalEntityCardReceived +
            Handler<MortalEntityType>::Closure(
                900, [this](MortalEntityType type) { log.push_back(std::string("unlock ") + ToString(type)); },
                "Unlocks");
        GameEvents::OnCardsPackCollected =
            GameEvents::OnCardsPackCollected +
            Handler<int>::Closure(901, [this](int code) { log.push_back("pack " + std::to_string(code)); }, "Log");
    }

    int CardsOf(T type) { return Save(type).CardsCount; }

    // Declared before the wallet, whose initialiser takes a reference to it; members are built in
    // this order.
    std::vector<std::string> log;
    LoggingWallet wallet{log};
};

}  // namespace

// The kinds, not the places in the batch, decide the order: the unlock comes first, then packs,
// then currencies. A CardsPack with a count of 2 is opened as two packs, hence two log entries.
// With no popup to wait for, the callback has run once by the time ApplyRewards returns.
TEST_F(RewardsManagerTest, ABatchIsGrantedOnceEachInTheOrderOfItsKinds) {
    const std::vector<GlobalRewardData> batch{
        Reward(RewardType::Coins, 50),          Reward(RewardType::BoosterArrows, 3),
        Reward(RewardType::CardsPack, 2, 1),    Reward(RewardType::UnitUnlock, static_cast<int>(T::Archer)),
        Reward(RewardType::Gems, 4),
        Reward(RewardType::SomeBooster, 2),     Reward(RewardType::Shield, 1),
    };
    int completed = 0;
    RewardsManager::ApplyRewards(batch, [&] { ++completed; }, true);

    EXPECT_EQ(log, (std::vector<std::string>{"unlock Archer", "pack 1", "pack 1", "Coins 50", "Gems 4"}));
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(InventoryManager::IsUnitUnlocked(T::Archer));
    EXPECT_EQ(InventoryManager::GetSpellUsesCount(T::ArrowsHeilSpell), 3);
    // The skeleton's random boosters: meteors.
    EXPECT_EQ(InventoryManager::GetSpellUsesCount(T::FireballConsumSpell), 2);
    EXPECT_EQ(wallet.lastReason, CurrencyFlowReason::Progression);
    EXPECT_EQ(wallet.lastPlace, CurrencyFlowPlace::LevelReward);
    // Without a reward popup each reward is granted at once, still saved
    // until then: at the coins the coins themselves, the gems, the shield
    // and the two boosters; at the gems one fewer.
    EXPECT_EQ(wallet.waitingAtGrant, (std::vector<std::size_t>{5, 4}));
    EXPECT_TRUE(ShopStorage::Data().SavedRewardsQueue.empty());
    EXPECT_TRUE(Storages::IsQueued<ShopStorage>());

    // The cards are drawn at random and may fall on any of the units, so the check is that some
    // arrived, not which.
    int packCards = 0;
    for (T type : {T::Knight, T::Archer, T::Wolf}) packCards += CardsOf(type);
    EXPECT_GT(packCards, 0);
}

// Opening the chest changes the order: Gems 2 now precede Coins 1, because the waiting rewards are
// put back one by one at the front, which reverses them. The chest's own coins follow after both.
TEST_F(RewardsManagerTest, AChestBehindOtherRewardsRequeuesThemAndAChestAloneCompletesItsOwnBatch) {
    int completed = 0;
    RewardsManager::ApplyRewards({Reward(RewardType::Coins, 1), Reward(RewardType::Chest, 1, 11),
                                  Reward(RewardType::Gems, 2)},
                                 [&] { ++completed; }, false);
    // The chest's cards go first; the waiting rewards are put back in front
    // of the chest's other contents, last first.
    // (The chest's pack code is whatever the loaded chests config says.)
    std::string chestCoins, chestPack;
    // The expected entries are built from the chest's own contents, so the test holds when the
    // configured amounts or pack code change.
    for (const GlobalRewardData& content : Managers::ChestsManager::GetChestRewards(11)) {
        if (content.RewardType == RewardType::Coins) chestCoins = "Coins " + std::to_string(content.Count);
        if (content.RewardType == RewardType::Cards) chestPack = "pack " + std::to_string(content.CardPackCode);
    }
    // An empty string would mean that the chest has no such content, and the order below could not
    // be checked.
    ASSERT_FALSE(chestCoins.empty());
    ASSERT_FALSE(chestPack.empty());
    EXPECT_EQ(log, (std::vector<std::string>{chestPack, "Gems 2", "Coins 1", chestCoins}));
    EXPECT_EQ(completed, 1);

    RewardsManager::ApplyRewards({Reward(RewardType::Chest, 1, 11)}, [&] { ++completed; }, false);
    // A chest alone leaves its contents as the whole batch, and the callback still runs once for
    // them: 1 becomes 2.
    EXPECT_EQ(completed, 2);
    EXPECT_TRUE(ShopStorage::Data().SavedRewardsQueue.empty());
}

// In the first row the pack has no code and takes the 1 of the second coins, even though they
// stand later in the batch. With no code anywhere the pack stays at 0. In the third row the second
// pack takes the first one's code, so both report 1.
TEST_F(RewardsManagerTest, TheLastExplicitPackCodeIsSharedByTheRewardsWithoutOne) {
    const struct {
        std::vector<GlobalRewardData> batch;
        std::vector<int> packs;
    } cases[] = {
        {{Reward(RewardType::CardsPack, 1), Reward(RewardType::Coins, 5, 0), Reward(RewardType::Coins, 5, 1)}, {1}},
        {{Reward(RewardType::CardsPack, 1), Reward(RewardType::Coins, 5)}, {0}},
        {{Reward(RewardType::CardsPack, 1, 1), Reward(RewardType::CardsPack, 1)}, {1, 1}},
    };
    for (const auto& c : cases) {
        // The rows share one fixture, so packs collected by the previous row have to be cleared.
        collectedPacks.clear();
        RewardsManager::ApplyRewards(c.batch, nullptr, false);
        EXPECT_EQ(collectedPacks, c.packs);
    }
}

// The count is a number of cards here, unlike CardsPack where it is a number of packs: 12 cards
// arrive as a single pack of code 21. How they spread over the units is random, so their sum is
// compared.
TEST_F(RewardsManagerTest, ACardsRewardGivesItsCountAsOneRandomPack) {
    RewardsManager::ApplyRewards({Reward(RewardType::Cards, 12, 21)}, nullptr, false);
    EXPECT_EQ(collectedPacks, std::vector<int>{21});
    EXPECT_EQ(CardsOf(T::Knight) + CardsOf(T::Archer) + CardsOf(T::Wolf), 12);
    EXPECT_EQ(RewardsManager::LastShowedPopup(), nullptr);
}

TEST_F(RewardsManagerTest, AShownCardRewardPopupHoldsTheRestUntilItCloses) {
    GameObject::Create("TweensHost")->AddComponent<TweensHost>();
    CardsPopupUI ui;
    ui.popup = GameObject::Create("CardsReward")->AddComponent<CardsPopupFake>();
    Services::Provide<IUIController>(&ui);

    int completed = 0;
    RewardsManager::ApplyRewards({Reward(RewardType::Coins, 7), Reward(RewardType::CardsPack, 1, 1)},
                                 [&] { ++completed; }, false);
    // The pack is opened as its popup is shown, ahead of the coins that lead the batch. Code 1 is
    // split into tier 0 and pack 1.
    ASSERT_EQ(ui.popup->opened.size(), 1u);
    EXPECT_EQ(ui.popup->opened[0].TierIndex, 0);
    EXPECT_EQ(ui.popup->opened[0].PackIndex, 1);
    EXPECT_FALSE(ui.popup->opened[0].Cards.empty());
    EXPECT_EQ(RewardsManager::LastShowedPopup(), ui.popup);
    // The coins wait, saved, behind the open popup.
    EXPECT_EQ(log, std::vector<std::string>{"pack 1"});
    ASSERT_EQ(ShopStorage::Data().SavedRewardsQueue.size(), 1u);
    EXPECT_EQ(completed, 0);

    // Closing runs the continuation the queue left with the popup. The coins find no popup of
    // their own, so they are granted and the batch completes within this call.
    ui.popup->Hide(false);
    EXPECT_EQ(log, (std::vector<std::string>{"pack 1", "Coins 7"}));
    EXPECT_TRUE(ShopStorage::Data().SavedRewardsQueue.empty());
    EXPECT_EQ(completed, 1);
}

TEST_F(RewardsManagerTest, ARewardThatCannotBeHandedOutIsDroppedAndTheBatchGoesOn) {
    // Announced beforehand, since the error is raised inside ApplyRewards. Code 91 asks for pack 1
    // of tier 9.
    ExpectErrorContaining("Card packs with tier 9 not found");
    int completed = 0;
    RewardsManager::ApplyRewards({Reward(RewardType::CardsPack, 1, 91), Reward(RewardType::Coins, 5)},
                                 [&] { ++completed; }, false);
    EXPECT_EQ(log, std::vector<std::string>{"Coins 5"});
    EXPECT_EQ(completed, 1);
    // The failed pack must leave the saved list too, or it would come up again as a missing
    // reward.
    EXPECT_TRUE(ShopStorage::Data().SavedRewardsQueue.empty());
    // The queue is free for the next batch.
    RewardsManager::ApplyRewards({Reward(RewardType::Gems, 1)}, [&] { ++completed; }, false);
    // A batch that failed in part still has to release the queue; otherwise these gems would wait
    // and the second callback would not run.
    EXPECT_EQ(completed, 2);
}

// The list is changed in place and a merged pack stays where its code first appeared: 1 + 3 packs
// of code 1 come first, 2 + 1 of code 2 third. The Cards reward shares code 1 but is left alone,
// because its count means cards and not packs.
TEST_F(RewardsManagerTest, CombineRewardsMergesCardPacksOfOneCode) {
    std::vector<GlobalRewardData> rewards{Reward(RewardType::CardsPack, 1, 1), Reward(RewardType::Coins, 7),
                                          Reward(RewardType::CardsPack, 2, 2), Reward(RewardType::CardsPack, 3, 1),
                                          Reward(RewardType::Cards, 4, 1), Reward(RewardType::CardsPack, 1, 2)};
    RewardsManager::CombineRewards(rewards);
    std::vector<std::string> combined;
    for (const GlobalRewardData& reward : rewards) {
        // Puts kind, count and code into one text, such as CardsPack 4@1, so a single comparison
        // covers the three fields and the order.
        combined.push_back(std::string(ToString(reward.RewardType)) + " " + std::to_string(reward.Count) + "@" +
                           std::to_string(reward.CardPackCode));
    }
    EXPECT_EQ(combined, (std::vector<std::string>{"CardsPack 4@1", "Coins 7@0", "CardsPack 3@2", "Cards 4@1"}));
}
