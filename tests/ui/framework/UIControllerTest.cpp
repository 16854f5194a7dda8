/*
 * Checks how the UI controller creates its panels and moves between screens. Boot builds screens,
 * parts and popups under one container; a screen change then hides the old screen, shows the new
 * one and settles the parts that the two link. Tests read the result from three places: the
 * panels' shown state, their order in the container, and the log of panel hooks. That log is often
 * cleared midway, so that a check sees only the calls made by the step under test.
 */
#include "tests/ui/framework/panels/PanelFixtures.h"

#include "core/events/GameEvents.h"
#include "core/events/ServicesEvents.h"
#include "core/util/Debug.h"

#include <engine/loop/World.h>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Vantu;
using namespace Vantu::Testing;

namespace {

class UIControllerTest : public PanelFixture {
protected:
    // Records from the moment it is called. Tests call it after Boot, or after the changes they
    // want left out, so that `changes` starts with the one they study.
    void RecordScreenChanges() {
        GameEvents::OnScreenChanged = GameEvents::OnScreenChanged +
            Handler<UI::ScreenUI*, UI::ScreenUI*>::Closure(
                1, [this](UI::ScreenUI* previous, UI::ScreenUI* next) { changes.push_back({previous, next}); }, "test");
    }
    // Names the shown panels in the order they were passed, not in container order, so one
    // comparison covers both the shown and the hidden ones.
    static std::vector<std::string> Shown(std::initializer_list<UI::PanelUI*> panels) {
        std::vector<std::string> shown;
        for (UI::PanelUI* panel : panels) {
            if (panel->IsShowed()) shown.push_back(panel->TypeName());
        }
        return shown;
    }

    std::vector<std::pair<UI::ScreenUI*, UI::ScreenUI*>> changes;
};

TEST_F(UIControllerTest, StartUpCreatesEachLinkedPanelOnceInItsPlace) {
    // Comes before Boot because the registration lines checked below are written while the panels
    // are created.
    Debug::SetDebugMode(true);
    Boot();

    // Screens under everything in reverse config order, then each screen's
    // parts, then each popup followed by its parts; LonelyPart is linked by none.
    EXPECT_EQ(ContainerOrder(), (std::vector<std::string>{"BattleScreen", "ShopScreen", "MenuScreen", "TopBarPart",
                                                           "TabsPart", "DebugPart", "RewardPopup", "CurrencyPart",
                                                           "OfferPopup", "CoverPopup", "StayingPopup"}));
    // Three screens, three screen parts, four popups and the reward's CurrencyPart make 11.
    // TopBarPart counts once although two screens link it.
    EXPECT_EQ(ui->Container()->childCount(), 11);
    EXPECT_THROW(ui->GetPart<LonelyPart>(), std::out_of_range);

    // Every panel initialised, none woken: their hooks wait for the first show.
    EXPECT_EQ(PanelLog().size(), 22u);
    // The 22 entries are two for each of the 11 panels, Subscribe before OnInit. The menu comes
    // first here although it is the last screen in the container.
    EXPECT_EQ(PanelLog()[0], "MenuScreen.Subscribe");
    EXPECT_EQ(PanelLog()[1], "MenuScreen.OnInit");
    for (int i = 0; i < ui->Container()->childCount(); ++i) {
        EXPECT_FALSE(ui->Container()->GetChild(i)->gameObject()->activeSelf());
    }
    // The container is active while its children are not, so showing a panel only has to activate
    // the panel itself.
    EXPECT_TRUE(ui->Container()->gameObject()->activeSelf());
    EXPECT_TRUE(log().Contains("Log: UI \"MenuScreen\" screen registered."));
    EXPECT_TRUE(log().Contains("Log: UI \"TopBarPart\" panel registered."));
    EXPECT_TRUE(log().Contains("Log: UI \"StayingPopup\" popup registered."));
    EXPECT_EQ(UI::UIController::Instance(), ui);
}

TEST_F(UIControllerTest, AnUnfiledClassFailsBeforeAnythingChanges) {
    Boot();
    ui->ChangeScreen<MenuScreen>(false);
    // The base class is no filed class: the look-up wants the exact type and does not fall back to
    // a derived screen.
    EXPECT_THROW(ui->ChangeScreen<UI::ScreenUI>(false), std::out_of_range);
    EXPECT_THROW(ui->ShowPopupQueued<UI::PopupUI>(), std::out_of_range);
    EXPECT_THROW(ui->ShowPart<LonelyPart>(true), std::out_of_range);
    EXPECT_EQ(ui->GetCurrentScreen(), ui->GetScreen<MenuScreen>());
}

TEST_F(UIControllerTest, TheFirstScreenChangeHasNoPreviousScreenAndARepeatedOneDoesNothing) {
    Boot();
    RecordScreenChanges();
    ui->ChangeScreen<MenuScreen>(false);
    auto* menu = ui->GetScreen<MenuScreen>();
    EXPECT_TRUE(menu->IsShowed());
    // Unlike the look-up for a change, this test of the current screen also accepts a base class.
    EXPECT_TRUE(ui->IsScreen<UI::ScreenUI>());
    EXPECT_TRUE(ui->IsScreen<MenuScreen>());
    PanelLog().clear();

    ui->ChangeScreen<MenuScreen>(false);
    EXPECT_TRUE(PanelLog().empty());
    // One entry after two calls: the repeated change raised no event, and the first reported null
    // as the previous screen.
    EXPECT_EQ(changes, (std::vector<std::pair<UI::ScreenUI*, UI::ScreenUI*>>{{nullptr, menu}}));

    ui->ChangeScreen<ShopScreen>(false);
    EXPECT_FALSE(menu->IsShowed());
    EXPECT_EQ(changes.back(), (std::pair<UI::ScreenUI*, UI::ScreenUI*>{menu, ui->GetScreen<ShopScreen>()}));
}

TEST_F(UIControllerTest, SharedPartsStayAsTheyAreUnlessThePreviousPartsAreCleared) {
    Boot();
    ui->ChangeScreen<MenuScreen>(false);
    auto* topBar = ui->GetPart<TopBarPart>();
    auto* tabs = ui->GetPart<TabsPart>();
    auto* debug = ui->GetPart<DebugPart>();
    // The menu links the top bar and the tabs, the shop the top bar and the debug part, so only
    // the top bar is shared.
    EXPECT_EQ(Shown({topBar, tabs, debug}), (std::vector<std::string>{"TopBarPart", "TabsPart"}));

    PanelLog().clear();
    ui->ChangeScreen<ShopScreen>(false);
    EXPECT_EQ(Shown({topBar, tabs, debug}), (std::vector<std::string>{"TopBarPart", "DebugPart"}));
    // rfind with position 0 matches only at the start of the line, so npos means that the line is
    // no hook of the top bar.
    for (const std::string& line : PanelLog()) EXPECT_EQ(line.rfind("TopBarPart", 0), std::string::npos) << line;

    PanelLog().clear();
    // With true the top bar is hidden and shown again. Its final state is the same either way, so
    // only the hook log can tell the difference.
    ui->ChangeScreen<MenuScreen>(true);
    EXPECT_EQ(Shown({topBar, tabs, debug}), (std::vector<std::string>{"TopBarPart", "TabsPart"}));
    EXPECT_NE(std::find(PanelLog().begin(), PanelLog().end(), "TopBarPart.OnHidden"), PanelLog().end());
    EXPECT_NE(std::find(PanelLog().begin(), PanelLog().end(), "TopBarPart.OnShowed"), PanelLog().end());
    // The new screen's parts end on top, in link order.
    const std::vector<std::string> order = ContainerOrder();
    EXPECT_EQ(std::vector<std::string>(order.end() - 2, order.end()),
              (std::vector<std::string>{"TopBarPart", "TabsPart"}));
}

TEST_F(UIControllerTest, ALinkedPartHiddenByItsOwnCodeStaysActiveAndIsNotShownAgain) {
    Boot();
    ui->ChangeScreen<MenuScreen>(false);
    auto* topBar = ui->GetPart<TopBarPart>();
    // The part hides itself, so the controller still counts it among its active parts. The shop
    // links it too and, with nothing cleared, leaves it as it is.
    topBar->Hide(false);
    ui->ChangeScreen<ShopScreen>(false);
    EXPECT_FALSE(topBar->IsShowed());
    EXPECT_FALSE(topBar->ActiveSelf());
}

TEST_F(UIControllerTest, AnUnavailablePartIsNotShownButStillMovedOnTop) {
    // Set before Boot, so the part is unavailable from its creation on.
    DebugPart::available = false;
    Boot();
    auto* debug = ui->GetPart<DebugPart>();
    ui->ChangeScreen<ShopScreen>(false);
    EXPECT_FALSE(debug->IsShowed());
    EXPECT_EQ(ContainerOrder().back(), "DebugPart");

    // Puts another part on top first; otherwise the debug part would already be last and the
    // checks below would prove nothing about ShowPart.
    ui->ShowPart<TabsPart>(false);
    EXPECT_EQ(ContainerOrder().back(), "TabsPart");
    EXPECT_EQ(ui->ShowPart<DebugPart>(false), debug);
    EXPECT_FALSE(debug->IsShowed());
    // True shows the part even though it is unavailable; with false the call only moved it and
    // returned it.
    ui->ShowPart<DebugPart>(true);
    EXPECT_TRUE(debug->IsShowed());
    EXPECT_EQ(ContainerOrder().back(), "DebugPart");
}

TEST_F(UIControllerTest, HidingTheCurrentScreenHidesEveryActivePartAndKeepsTheScreenCurrent) {
    Boot();
    ui->ChangeScreen<MenuScreen>(false);
    auto* debug = ui->ShowPart<DebugPart>(true);  // the menu does not link it
    auto* menu = ui->GetScreen<MenuScreen>();

    ui->HideCurrentScreen();
    EXPECT_EQ(Shown({menu, ui->GetPart<TopBarPart>(), ui->GetPart<TabsPart>(), debug}),
              std::vector<std::string>{});
    EXPECT_EQ(ui->GetCurrentScreen(), menu);

    // Still current, so changing to it does nothing; the unlinked part left the
    // active parts, so a later change does not hide it again.
    ui->ChangeScreen<MenuScreen>(false);
    // The menu stays hidden: the controller compares with its current screen, not with what is
    // shown.
    EXPECT_FALSE(menu->IsShowed());
    PanelLog().clear();
    ui->ChangeScreen<ShopScreen>(false);
    // Shown state alone could not prove this, since the shop shows the part anyway; a second hide
    // would appear only in the log.
    EXPECT_EQ(std::count(PanelLog().begin(), PanelLog().end(), "DebugPart.OnHidden"), 0);
    EXPECT_TRUE(debug->IsShowed()) << "linked to the shop, so shown afresh";
}

TEST_F(UIControllerTest, HideAllHidesEverythingButThePanelsThatSurviveAnInitialisation) {
    Boot();
    ui->ChangeScreen<MenuScreen>(false);
    ui->ShowPopup<RewardPopup>();
    ui->ShowPopup<StayingPopup>();
    auto* staying = ui->GetPopup<StayingPopup>();
    PanelLog().clear();

    ui->HideAll();

    EXPECT_FALSE(ui->GetScreen<MenuScreen>()->IsShowed());
    EXPECT_FALSE(ui->GetPart<TopBarPart>()->IsShowed());
    EXPECT_FALSE(ui->GetPart<CurrencyPart>()->IsShowed());
    EXPECT_FALSE(ui->GetPopup<RewardPopup>()->IsShowed());
    EXPECT_TRUE(staying->IsShowed());
    EXPECT_TRUE(staying->ActiveSelf());
    // The final state would also be right if the popup had been hidden and shown again; the
    // missing hook call excludes that.
    EXPECT_EQ(std::count(PanelLog().begin(), PanelLog().end(), "StayingPopup.OnHidden"), 0);
    // Unlike HideCurrentScreen, HideAll also forgets the current screen, so the menu can be
    // changed to again.
    EXPECT_EQ(ui->GetCurrentScreen(), nullptr);

    // Nothing is current any more: the next change has no previous screen.
    RecordScreenChanges();
    ui->ChangeScreen<MenuScreen>(false);
    EXPECT_EQ(changes.front().first, nullptr);
}

TEST_F(UIControllerTest, ControlAndVisibilityGoThroughTheRootCanvasGroup) {
    Boot();
    auto* group = ui->GetComponentInChildren<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->blocksRaycasts());
    ui->DisableControl();
    EXPECT_FALSE(group->blocksRaycasts());
    // Raised while control is disabled, to show that the controller listens to it and needs no
    // EnableControl call.
    ServicesEvents::Init();
    EXPECT_TRUE(group->blocksRaycasts()) << "every game initialisation lets touches through again";
    ui->HideUI();
    EXPECT_EQ(group->alpha(), 0.0f);
    ui->ShowUI();
    EXPECT_EQ(group->alpha(), 1.0f);
}

TEST_F(UIControllerTest, AControllerWithoutAContainerCreatesNothingAndStaysHarmless) {
    // Built by hand without Boot, so it has no container, yet it still registers itself as the
    // instance.
    auto* bare = GameObject::Create("UIController")->AddComponent<UI::UIController>();
    EXPECT_EQ(UI::UIController::Instance(), bare);
    bare->HideAll();
    bare->EnableControl();
    EXPECT_EQ(bare->Transition(), nullptr);
    EXPECT_THROW(bare->GetScreen<MenuScreen>(), std::out_of_range);
    // Destroys at once, so the instance can be checked for null without stepping a frame.
    Object::DestroyImmediate(bare->gameObject());
    EXPECT_EQ(UI::UIController::Instance(), nullptr);
}

}  // namespace
