/*
 * Drives a bar of panel buttons through scripted input and checks which button ends up selected,
 * how wide the buttons are and which screen is open. The usual path is MenuBar(), which boots the
 * UI and starts recording selections, then Show(), then taps. That order matters because showing
 * the bar already selects a button, and the recorder must be attached by then to see it. Two tests
 * leave this path: one builds a lone lockable button, the other a leaderboard row outside the
 * controller.
 */
#include "tests/ui/framework/tabs/TabsFixture.h"

#include "meta/config/PurchasesConfig.h"
#include "screens/InventoryUI.h"
#include "screens/LeaderboardUI.h"
#include "screens/MenuUI.h"
#include "screens/menu/MenuButtonLock.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using namespace Vantu;
using namespace Vantu::Testing;
using UI::MenuPanelButton;

namespace {

class ButtonsPanelUITest : public TabsFixture {
protected:
    /// The controller's menu bar, listened to but not shown yet.
    TestMenuBar* MenuBar() {
        ui = BootUI();
        TestMenuBar* bar = ui->GetPart<TestMenuBar>();
        // Attached ahead of Show(), so the selection made by showing the bar lands in `selections`
        // as its first entry.
        bar->OnButtonSelected.Add(Handler<MenuPanelButton*>::Closure(
            1, [this](MenuPanelButton* button) { selections.push_back(button); }, "selections"));
        return bar;
    }
    /// Shows the bar with the inventory screen, and lets it lay its row out.
    void Show() {
        // The inventory screen is only the way in: the bar's own first selection then moves the
        // controller on, so a test continuing from here starts on MenuUI.
        ui->ChangeScreen<UI::InventoryUI>(true);
        World::Step();
    }
    bool Tap(UI::PanelButton* button) { return input.TapElement(PathOf(button->gameObject())); }
    // World-space edges depend on where the layout has placed the button, so they are worth
    // reading only after a step has run.
    static float Left(UI::PanelButton* button) { return button->RectTransform()->worldRect().xMin(); }
    static float Right(UI::PanelButton* button) { return button->RectTransform()->worldRect().xMax(); }

    UI::UIController* ui = nullptr;
    std::vector<MenuPanelButton*> selections;
};

TEST_F(ButtonsPanelUITest, ShowingTheBarSelectsItsFirstButtonAtOnceAndSwitchesToItsScreen) {
    TestMenuBar* bar = MenuBar();
    Show();
    std::vector<MenuPanelButton*> buttons = bar->GetButtons();
    ASSERT_EQ(buttons.size(), 5u);

    EXPECT_EQ(bar->GetSelectedButton(), buttons[0]);
    EXPECT_EQ(selections, std::vector<MenuPanelButton*>{buttons[0]});
    // One selected button and four others fill the 1100-unit bar: 297.297 + 4 x 200.676 = 1100
    // after rounding.
    EXPECT_NEAR(Width(buttons[0]), 297.297f, 0.001f);
    for (int i = 1; i < 5; ++i) EXPECT_NEAR(Width(buttons[i]), 200.676f, 0.001f);
    EXPECT_TRUE(ui->IsScreen<UI::MenuUI>());
    EXPECT_TRUE(bar->IsShowed());
    EXPECT_TRUE(Child(buttons[0], "Selected")->activeSelf());
    EXPECT_FALSE(Child(buttons[1], "Selected")->activeSelf());
}

TEST_F(ButtonsPanelUITest, AClickSelectsWithTheAnimationAndTheRowFollowsTheWidths) {
    TestMenuBar* bar = MenuBar();
    Show();
    std::vector<MenuPanelButton*> buttons = bar->GetButtons();

    ASSERT_TRUE(Tap(buttons[2]));
    EXPECT_EQ(selections.back(), buttons[2]);
    EXPECT_TRUE(ui->IsScreen<UI::LeaderboardUI>());
    EXPECT_TRUE(buttons[2]->IsUpdateInProgress());
    // Read right after the tap: the screen has already switched, but the width is still on its way
    // to 297.297.
    EXPECT_LT(Width(buttons[2]), 297.0f);

    World::StepSeconds(0.4f);
    EXPECT_NEAR(Width(buttons[2]), 297.297f, 0.001f);
    EXPECT_NEAR(Width(buttons[0]), 200.676f, 0.001f);
    // Once the widths have settled, the row must have been laid out again, so that every button
    // begins where its left neighbour ends.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(Right(buttons[i]), Left(buttons[i + 1]), 0.01f);
}

TEST_F(ButtonsPanelUITest, ClicksOnTheSelectedOrAnUnavailableButtonDoNothing) {
    std::unique_ptr<PurchasesConfig> purchases = ScriptableObject::CreateInstance<PurchasesConfig>();
    purchases->ShopEnabled = false;
    Configs::Set<PurchasesConfig>(purchases.get());
    TestMenuBar* bar = MenuBar();
    bar->transform()->Find("Shop")->gameObject()->AddComponent<UI::ShopMenuButtonLock>();
    Show();
    std::vector<MenuPanelButton*> buttons = bar->GetButtons();
    // Drops the entry made by showing the bar, so an empty list further down means that neither
    // tap selected anything.
    selections.clear();

    EXPECT_FALSE(buttons[3]->IsAvailable());
    // Asserting the tap itself matters: a tap that missed the button would otherwise look the same
    // as one that was ignored.
    ASSERT_TRUE(Tap(buttons[3]));
    ASSERT_TRUE(Tap(buttons[0]));
    EXPECT_TRUE(selections.empty());
    EXPECT_EQ(bar->GetSelectedButton(), buttons[0]);
    EXPECT_TRUE(ui->IsScreen<UI::MenuUI>());
}

TEST_F(ButtonsPanelUITest, AMenuLockIsReadAgainEveryTimeItIsEnabled) {
    std::unique_ptr<PurchasesConfig> purchases = ScriptableObject::CreateInstance<PurchasesConfig>();
    purchases->ShopEnabled = false;
    Configs::Set<PurchasesConfig>(purchases.get());
    WriteResource("UI/LockedShop", R"({"name": "Shop", "components": [{"type": "RectTransform"},
        {"type": "MenuPanelButton", "_buttonType": 4},
        {"type": "ShopMenuButtonLock", "_unlockIcon": {"ref": "Open", "type": "GameObject"},
         "_lockIcon": {"ref": "Locked", "type": "GameObject"}}],
        "children": [{"name": "Open"}, {"name": "Locked"}]})");
    GameObject* shop = Instantiate(Resources::Load<GameObject>("UI/LockedShop"), canvas->transform());
    auto* button = shop->GetComponent<MenuPanelButton>();
    const auto icons = [shop] {
        return std::pair{shop->transform()->Find("Open")->gameObject()->activeSelf(),
                         shop->transform()->Find("Locked")->gameObject()->activeSelf()};
    };
    EXPECT_FALSE(button->IsAvailable());
    EXPECT_EQ(icons(), std::pair(false, true));

    purchases->ShopEnabled = true;
    EXPECT_FALSE(button->IsAvailable());  // only an enable reads the lock again
    // Switching the object off and on produces the fresh enable; the changed config alone left the
    // button unavailable.
    shop->SetActive(false);
    shop->SetActive(true);
    EXPECT_TRUE(button->IsAvailable());
    EXPECT_EQ(icons(), std::pair(true, false));
}

TEST_F(ButtonsPanelUITest, TheLeaderboardRowOpensOnItsFirstTab) {
    TestLeaderboardBar* bar = MakeBar<TestLeaderboardBar>("UI/Parts/TestLeaderboardBar");
    bar->Show(false);
    std::vector<UI::LeaderboardPanelButton*> tabs = bar->GetButtons();
    ASSERT_EQ(tabs.size(), 3u);
    EXPECT_EQ(tabs[0]->GetButtonType(), UI::LeaderboardButtonType::League);
    // The three tabs share the width as 687.5 + 2 x 206.25 = 1100, and no frame is stepped before
    // they are measured.
    EXPECT_FLOAT_EQ(Width(tabs[0]), 687.5f);
    EXPECT_FLOAT_EQ(Width(tabs[2]), 206.25f);
}

}  // namespace
