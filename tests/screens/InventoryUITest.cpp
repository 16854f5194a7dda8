/*
 * Checks which cards the inventory lists, what a card shows for its cards and coins, what a paid,
 * unaffordable or refused upgrade does, and when the menu bar gives a reminder. Records and coins
 * are written before the inventory is opened, so that the cards are set up from those values.
 * Where events matter, Listen subscribes once the screen is open, and the results are read from
 * the inventory, the wallet, the event counters and the card's own texts.
 */
#include "tests/screens/InventoryFixture.h"

#include "core/events/GameEvents.h"
#include "core/managers/InventoryManager.h"

#include "tests/support/LevelGame.h"

#include <engine/loop/World.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Vantu;
using namespace Vantu::Testing;
using Vantu::Managers::InventoryManager;

namespace {

class InventoryUITest : public InventoryFixture {
protected:
    /// Counts the upgrade announcements of the cards and of the inventory.
    void Listen() {
        GameEvents::OnUnitStartUpgrading->Subscribe(
            Handler<UI::UnitCard*>::Closure(1, [this](UI::UnitCard*) { ++starts; }, "starts"));
        GameEvents::OnUnitEndUpgrading->Subscribe(Handler<UI::UnitCard*>::Closure(
            2,
            [this](UI::UnitCard* card) {
                ++ends;
                // Read at the moment of the event, to tell whether the card has already cleared
                // its flag when listeners are told.
                endedWhileUpgrading = dynamic_cast<UI::InventoryCard*>(card)->UpgradeInProgress();
            },
            "ends"));
        GameEvents::OnUnitUpgraded->Subscribe(Handler<MortalEntityType, CurrencyFlowReason>::Closure(
            3, [this](MortalEntityType, CurrencyFlowReason) { ++upgrades; }, "upgrades"));
    }

    int starts = 0;
    int ends = 0;
    int upgrades = 0;
    // Starts true so that a later EXPECT_FALSE passes only if the end event really arrived and
    // found the flag cleared.
    bool endedWhileUpgrading = true;
};

TEST_F(InventoryUITest, TheBarSwitchesBetweenTheMenuAndTheInventoryWhichListsEveryUnitInUnlockOrder) {
    Own(T::Knight, true, 1, 3);
    Own(T::Archer, true, 1, 0);
    UI::InventoryUI* inventory = OpenInventory();
    ASSERT_TRUE(ui->IsScreen<UI::InventoryUI>());
    EXPECT_TRUE(ui->GetPart<UI::MenuButtonsPanelUI>()->IsShowed());

    std::vector<MortalEntityType> shown;
    for (UI::UnitCard* card : inventory->GetCards()) shown.push_back(card->GetEntityType());
    // The config lists the units as 16, 2, 1, so the screen cannot simply be repeating that list;
    // this order follows the unlock indices 0, 1 and 15.
    EXPECT_EQ(shown, (std::vector<MortalEntityType>{T::Knight, T::Archer, T::Mammoth}));
    EXPECT_EQ(inventory->GetUnitListIndex(T::Mammoth), 2);
    Transform* collection = inventory->transform()->Find("Info/Collection/Count");
    EXPECT_EQ(collection->gameObject()->GetComponent<Text>()->text(), "2/3");

    ASSERT_TRUE(TapButton(UI::MenuButtonType::Battle));
    EXPECT_TRUE(ui->IsScreen<UI::MenuUI>());
    ASSERT_TRUE(TapButton(UI::MenuButtonType::Inventory));
    EXPECT_TRUE(ui->IsScreen<UI::InventoryUI>());
}

TEST_F(InventoryUITest, EachCardShowsItsCardsTowardsTheNextLevelOrTheUpgradeWithItsCost) {
    struct Case {
        int cards, coins, discount;
        bool button, canPay;
        std::string text;
    };
    // From level 1 the costs are entry 1 of the lists, 10 cards and 100 coins. 3 cards are too few
    // and show progress; 10 are just enough; 14 with a discount of 35 are expected to show 70, not
    // the plain difference of 65; with 99 coins, one short, the button turns inactive but keeps
    // its price.
    for (const Case& c : {Case{3, 500, 0, false, false, "3/10"}, Case{10, 500, 0, true, true, "100"},
                          Case{14, 500, 35, true, true, "70"}, Case{10, 99, 0, true, false, "100"}}) {
        SCOPED_TRACE(std::to_string(c.cards) + " cards, " + std::to_string(c.coins) + " coins");
        // The discount is written in every round, zero included, because Own leaves it alone and
        // the 35 of the third round would otherwise last into the fourth.
        Own(T::Knight, true, 1, c.cards).CurrentUpgradeDiscount = c.discount;
        wallet.Amount(WalletType::Coins) = c.coins;
        OpenInventory();
        UI::InventoryCard* knight = CardOf(T::Knight);
        ASSERT_NE(knight, nullptr);
        EXPECT_EQ(Shown(knight, "Progress"), !c.button);
        EXPECT_EQ(Shown(knight, "Upgrade"), c.button);
        EXPECT_EQ(TextOf(knight, "Button/Content/Level/Text"), "1");
        if (!c.button) {
            EXPECT_EQ(TextOf(knight, "Progress/Text"), c.text);
        } else {
            EXPECT_EQ(Shown(knight, "Upgrade/Buy"), c.canPay);
            EXPECT_EQ(Shown(knight, "Upgrade/BuyInactive"), !c.canPay);
            EXPECT_EQ(TextOf(knight, c.canPay ? "Upgrade/Buy/Cost" : "Upgrade/BuyInactive/Cost"), c.text);
            EXPECT_EQ(Shown(knight, "Upgrade/Discount"), c.discount > 0);
            if (c.discount > 0) {
                EXPECT_EQ(TextOf(knight, "Upgrade/Discount"), "-35");
            }
        }
        // Leaves the inventory, so the next round opens it anew with the changed record.
        ASSERT_TRUE(TapButton(UI::MenuButtonType::Battle));
    }
}

TEST_F(InventoryUITest, AUnitNotYetReachedShowsItsUnlockLevelAndNoUpgrade) {
    Own(T::Knight, true, 1, 0);
    OpenInventory();
    UI::InventoryCard* mammoth = CardOf(T::Mammoth);
    ASSERT_NE(mammoth, nullptr);
    EXPECT_TRUE(Shown(mammoth, "LockedInfo"));
    EXPECT_TRUE(Shown(mammoth, "Button/Content/Locked"));
    EXPECT_FALSE(Shown(mammoth, "Upgrade"));
    EXPECT_FALSE(Shown(mammoth, "Progress"));
    // Without the localisation table the key itself is the template.
    EXPECT_EQ(TextOf(mammoth, "LockedInfo/Text"), "InventoryCard/ReachLevel");
}

TEST_F(InventoryUITest, AnUpgradeWithTheCardsAndCoinsRaisesTheLevelAndChargesEachOnce) {
    Own(T::Knight, true, 1, 12);
    wallet.Amount(WalletType::Coins) = 500;
    OpenInventory();
    Listen();
    UI::InventoryCard* knight = CardOf(T::Knight);
    // Going from level 1 to 2 takes 10 of the 12 cards and 100 of the 500 coins, leaving 2 and
    // 400. The next level asks for 20 cards, hence 2/20 on the card at the end.
    ASSERT_TRUE(TapOnCard(knight, "Upgrade/Buy"));
    World::Step();

    EXPECT_EQ(InventoryManager::GetUnitCurrentUpgradeLevel(T::Knight), 2);
    EXPECT_EQ(InventoryManager::GetUnitCardsCurrentCount(T::Knight), 2);
    EXPECT_EQ(wallet.Amount(WalletType::Coins), 400);
    EXPECT_EQ(wallet.purchases, 1);
    EXPECT_EQ(wallet.lastReason, CurrencyFlowReason::UnitUpgraded);
    EXPECT_EQ(wallet.lastPlace, CurrencyFlowPlace::Inventory);
    // The wallet starts without stars, so both come from this one upgrade.
    EXPECT_EQ(wallet.Amount(WalletType::Stars), 2);
    EXPECT_EQ(upgrades, 1);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(endedWhileUpgrading);
    EXPECT_FALSE(ui->GetScreen<UI::InventoryUI>()->IsSomeUpgradeProgress());
    // The card shows the new level and the cards towards the next one.
    EXPECT_EQ(TextOf(knight, "Button/Content/Level/Text"), "2");
    EXPECT_TRUE(Shown(knight, "Progress"));
    EXPECT_EQ(TextOf(knight, "Progress/Text"), "2/20");
}

TEST_F(InventoryUITest, WithTooFewCoinsThePressChangesNothing) {
    Own(T::Knight, true, 1, 10);
    wallet.Amount(WalletType::Coins) = 99;
    OpenInventory();
    Listen();
    UI::InventoryCard* knight = CardOf(T::Knight);
    // The tap itself has to land, so that the unchanged values below are not those of a missed
    // button.
    ASSERT_TRUE(TapOnCard(knight, "Upgrade/BuyInactive"));
    // Also when the wallet was emptied after the card was set up.
    knight->OnBuyButtonClicked(CurrencyFlowReason::Progression);

    EXPECT_EQ(InventoryManager::GetUnitCurrentUpgradeLevel(T::Knight), 1);
    EXPECT_EQ(InventoryManager::GetUnitCardsCurrentCount(T::Knight), 10);
    EXPECT_EQ(wallet.Amount(WalletType::Coins), 99);
    // Failed attempts are counted too, so 0 means the card stopped before it called TryBuy.
    EXPECT_EQ(wallet.purchases, 0);
    EXPECT_EQ(starts + upgrades, 0);
    EXPECT_TRUE(Shown(knight, "Upgrade/BuyInactive"));
}

TEST_F(InventoryUITest, AnUpgradeTheInventoryRefusesGivesTheCoinsBack) {
    Own(T::Knight, true, 1, 10);
    wallet.Amount(WalletType::Coins) = 500;
    OpenInventory();
    Listen();
    UI::InventoryCard* knight = CardOf(T::Knight);
    // The cards were spent elsewhere after the card showed its button.
    InventoryManager::GetEntitySave(T::Knight).CardsCount = 4;
    knight->OnBuyButtonClicked(CurrencyFlowReason::Progression);

    // The coins still cover the price, so the press pays first: 500 falls to 400, the inventory
    // refuses with 4 of the 10 cards, and the 100 come back. One purchase together with a full 500
    // shows that the refund ran, rather than that nothing was paid.
    EXPECT_EQ(wallet.purchases, 1);
    EXPECT_EQ(wallet.Amount(WalletType::Coins), 500);
    EXPECT_EQ(wallet.Amount(WalletType::Stars), 0);
    EXPECT_EQ(InventoryManager::GetUnitCurrentUpgradeLevel(T::Knight), 1);
    EXPECT_EQ(InventoryManager::GetUnitCardsCurrentCount(T::Knight), 4);
    EXPECT_EQ(starts + ends + upgrades, 0);
    EXPECT_FALSE(knight->UpgradeInProgress());
    // The refusal also refreshes the card, which offered the upgrade before and now shows the real
    // count.
    EXPECT_EQ(TextOf(knight, "Progress/Text"), "4/10");
}

TEST_F(InventoryUITest, TheInventoryTabRemindsOfAnUpgradeLeftWaitingForTwoLevels) {
    TestSupport::LevelGame game(5);
    Services::Provide<IGameService>(&game);
    Own(T::Knight, true, 1, 10);
    wallet.Amount(WalletType::Coins) = 500;
    // Called at level 5 with just enough cards and ample coins, so the upgrade is already waiting
    // at that level. The reminder is expected to stay off at 5 and 6 and to come on at 7, two
    // levels later.
    InventoryManager::UpdateAvailableUnits();
    ui->ChangeScreen<UI::MenuUI>(true);
    World::Step();
    using UI::MenuButtonsPanelUI;

    EXPECT_FALSE(MenuButtonsPanelUI::NeedShowUpgradeNotification());
    game.level = 6;
    EXPECT_FALSE(MenuButtonsPanelUI::NeedShowUpgradeNotification());
    game.level = 7;
    EXPECT_TRUE(MenuButtonsPanelUI::NeedShowUpgradeNotification());
    ASSERT_TRUE(TapButton(UI::MenuButtonType::Inventory));
    // Opening the inventory settles the reminder, though nothing was upgraded and the level is
    // still 7.
    EXPECT_FALSE(MenuButtonsPanelUI::NeedShowUpgradeNotification());
    Services::Provide<IGameService>(nullptr);
}

}  // namespace
