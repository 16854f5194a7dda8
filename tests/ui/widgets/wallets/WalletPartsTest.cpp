/*
 * Runs the real UI controller over small JSON templates to check how wallet bars react to screens,
 * popups, clicks and stored amounts. SetUp writes the templates, publishes the configs that name
 * them and then instantiates the controller, which hands out the bars by type. Tests change the
 * wallet, the scene fake or the storage, drive the controller or a button, and read the bar's
 * state. Bars that show a timer refresh on a frame, so those tests step the world before they
 * look.
 */
#include "tests/ui/widgets/counters/CountersFixture.h"

#include "core/managers/LevelsManager.h"
#include "core/app/TimesManager.h"
#include "core/config/Configs.h"
#include "meta/config/PvpConfig.h"
#include "core/config/UIConfig.h"
#include "core/services/tweens/TweensHost.h"
#include "core/storage/MissionsStorage.h"
#include "core/storage/StorageTypes.h"
#include "screens/MenuUI.h"
#include "screens/ShopUI.h"
#include "screens/wallets/WalletGemsUI.h"
#include "core/storage/AvatarsStorage.h"
#include "screens/stubs/PlayerAvatarUI.h"
#include "battle/screens/VictoryUI.h"
#include "ui/framework/buttons/VButton.h"
#include "ui/framework/UIController.h"
#include "ui/framework/panels/PanelTypes.h"
#include "ui/framework/panels/PopupUI.h"
#include "ui/framework/panels/ScreenUI.h"
#include "ui/widgets/UIHelper.h"
#include "ui/widgets/counters/WalletMasterStars.h"
#include "ui/widgets/wallets/WalletCurrencyParts.h"
#include "ui/widgets/wallets/WalletMissionEnergyUI.h"
#include "ui/widgets/wallets/WalletPvpTicketsUI.h"
#include "screens/wallets/WalletStarsUI.h"

#include "tests/support/BattleSceneFake.h"

#include <engine/serialization/Instantiate.h>
#include <engine/ui/CanvasGroup.h>
#include <engine/ui/RectTransform.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Vantu;
using namespace Vantu::Testing;
using FlowType = UI::WalletMaster::FlowType;

namespace {

// Adds nothing to its base: it serves as a screen that is neither the menu nor the finish screen.
// The controller creates it from a template, so it needs the registration in SetUp.
class OtherScreen : public UI::ScreenUI {};
class AnyPopup : public UI::PopupUI {};

/// A counter child "Counter" of class `master`, with its icon and number.
std::string CounterJson(const std::string& master, const std::string& fields = "") {
    // The extra fields are spliced in just before the master component's closing brace, so they
    // must be empty or begin with a comma. References are paths from the root of the part, which
    // is why they start with "Counter" and why this object has to be a direct child of that root.
    return R"({"name": "Counter", "components": [{"type": "RectTransform", "sizeDelta": [300, 100]},
        {"type": ")" + master + R"(", "_walletIcon": {"ref": "Counter/Icon", "type": "RectTransform"},
         "_walletToBarParent": {"ref": "Counter", "type": "RectTransform"},
         "_walletCountText": {"ref": "Counter/Text", "type": "Text"})" + fields + R"(}],
      "children": [{"name": "Icon", "components": [{"type": "RectTransform", "sizeDelta": [50, 50]}]},
        {"name": "Slide", "components": [{"type": "RectTransform"}]},
        {"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})";
}

/// The UI controller over the menu, another screen and the victory screen,
/// and one popup. The menu links the coins and stars bars; the other screen
/// those and the PvP and energy bars; the victory screen the coins bar.
class WalletPartsTest : public CountersFixture {
protected:
    void SetUp() override {
        CountersFixture::SetUp();
        RegisterStorageTypes();
        UI::RegisterPanelTypes();
        TypeRegistry::RegisterComponent<UI::VictoryUI>("VictoryUI");
        TypeRegistry::RegisterComponent<OtherScreen>("OtherScreen");
        TypeRegistry::RegisterComponent<AnyPopup>("AnyPopup");
        Services::Provide<ISceneService>(&scenes);
        // This state belongs to the class and not to the fixture, and one test below ends with it
        // at Defense, so each test sets its own start.
        Managers::LevelsManager::SetLoadedSceneType(LevelType::Default);
        GameObject::Create("TweensHost")->AddComponent<TweensHost>();
        WriteData();
        _config = ScriptableObject::CreateInstance<UIConfig>();
        for (const char* screen : {"MenuUI", "OtherScreen", "VictoryUI", "ShopUI"}) {
            // These paths must match the ones WriteData uses for its files and for the links in
            // DataUI, since a screen is tied to its bars by path.
            _config->UiScreens.emplace_back(std::string("UI/Screens/") + screen);
        }
        _config->UiPopups.emplace_back("UI/Popups/AnyPopup");
        _config->UiPopups.emplace_back("UI/Popups/PlayerAvatarUI");
        _config->DataUI = AssetRef<ScriptableObject>("DataUI");
        Configs::Set<UIConfig>(_config.get());
        _pvp = ScriptableObject::CreateInstance<Configs::PvpConfig>();
        // The PvP timer test is built round this limit, with amounts just below, at and above 5.
        _pvp->MaxPvpTicketsCount = 5;
        Configs::Set<Configs::PvpConfig>(_pvp.get());
        // Comes last, so that the types, templates and configs are all in place when the
        // controller wakes.
        ui = Instantiate(Resources::Load<GameObject>("UIRoot"))->GetComponent<UI::UIController>();
    }

    void TearDown() override {
        // Configs was given a bare pointer to an object the fixture owns, so the entry is cleared
        // before that object is destroyed.
        Configs::Set<Configs::PvpConfig>(nullptr);
        CountersFixture::TearDown();
    }

    // Returns the controller's own instance. Tests hold on to it across screen changes, because a
    // bar linked to several screens is one shared object.
    template <class T>
    T* Part() { return ui->GetPart<T>(); }

    static float Alpha(UI::PanelUI* panel) { return panel->CanvasGroup()->alpha(); }

    // Tests flip its gameScene flag to move between menu and battle without loading a scene.
    TestSupport::BattleSceneFake scenes{false};
    UI::UIController* ui = nullptr;

private:
    // One string is the file name, the object name and the component class, so it must be a
    // registered type name.
    void WriteScreen(const std::string& type) {
        WriteResource("UI/Screens/" + type, R"({"name": ")" + type + R"(", "components": [
            {"type": "RectTransform"}, {"type": ")" + type + R"("}]})");
    }
    // The three optional texts land in different places: fields in the part's own component,
    // masterFields in the counter's component, and children beside the "Counter" object. Each is
    // appended after existing content, so a text that is not empty must open with a comma.
    void WritePart(const std::string& type, const std::string& master, const std::string& fields = "",
                   const std::string& masterFields = "", const std::string& children = "") {
        WriteResource("UI/Parts/" + type, R"({"name": ")" + type + R"(", "components": [
            {"type": "RectTransform"}, {"type": "CanvasGroup"},
            {"type": ")" + type + R"(", "Master": {"ref": "Counter", "type": ")" + master + R"("})" + fields +
                                              R"(}],
          "children": [)" + CounterJson(master, masterFields) + children + "]}");
    }

    void WriteData() {
        for (const char* screen : {"MenuUI", "OtherScreen", "VictoryUI", "ShopUI"}) WriteScreen(screen);
        for (const char* popup : {"AnyPopup", "PlayerAvatarUI"}) {
            WriteResource(std::string("UI/Popups/") + popup, R"({"name": ")" + std::string(popup) +
                                                                 R"(", "components": [{"type": "RectTransform"},
                {"type": ")" + popup + R"("}]})");
        }
        WritePart("WalletCoinsUI", "WalletMasterCoins");
        WritePart("WalletGemsUI", "WalletMasterGems", R"(, "_plusButton": {"ref": "Plus", "type": "VButton"})", "",
                  R"(, {"name": "Plus", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "VButton"}]})");
        // The separator goes in front of every button but the first, which keeps the joined list
        // valid JSON.
        std::string buttons;
        for (auto [name, type] : {std::pair{"Battle", 1}, std::pair{"Shop", 4}}) {
            const std::string n = name;
            buttons += std::string(buttons.empty() ? "" : ", ") + R"({"name": ")" + n + R"(", "components": [
                {"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
                {"type": "MenuPanelButton", "_buttonType": )" + std::to_string(type) + R"(,
                 "_button": {"ref": ")" + n + R"(", "type": "Button"}}]})";
        }
        WriteResource("UI/Parts/MenuButtonsPanelUI", R"({"name": "MenuButtonsPanelUI", "components": [
            {"type": "RectTransform"}, {"type": "MenuButtonsPanelUI"}], "children": [)" + buttons + "]}");
        // The avatar starts 200 wide, which is neither of the widths the stars test expects, so
        // that test passes only if the bar really sets the width.
        WritePart("WalletStarsUI", "WalletMasterStars",
                  R"(, "ShowAvatarUIButton": {"ref": "Avatar", "type": "VButton"},
                     "_wideElements": [{"ref": "Wide", "type": "GameObject"}])",
                  R"(, "_tweenRect": {"ref": "Counter/Slide", "type": "RectTransform"})",
                  R"(, {"name": "Avatar", "components": [{"type": "RectTransform", "sizeDelta": [200, 90]},
                        {"type": "Image"}, {"type": "VButton"}]},
                     {"name": "Wide", "components": [{"type": "RectTransform"}]})");
        WritePart("WalletPvpTicketsUI", "WalletMasterPvpTickets",
                  R"(, "_reloadTimer": {"ref": "Timer", "type": "Text"})", "",
                  R"(, {"name": "Timer", "components": [{"type": "RectTransform"}, {"type": "Text"}]})");
        WritePart("WalletMissionEnergyUI", "WalletMasterMissionEnergy",
                  R"(, "_refillContainer": {"ref": "Refill", "type": "GameObject"},
                     "_refillTime": {"ref": "Refill/Time", "type": "Text"},
                     "_refillAmount": {"ref": "Amount", "type": "Text"})", "",
                  R"(, {"name": "Refill", "components": [{"type": "RectTransform"}], "children": [
                        {"name": "Time", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
                     {"name": "Amount", "components": [{"type": "RectTransform"}, {"type": "Text"}]})");
        // ShopUI has no entry here, so it opens with no linked bars. The gems bar and the button
        // panel belong to the menu alone, while the coins bar is linked to three screens and so
        // lives through the changes between them.
        WriteResource("DataUI", R"({"$class": "DataUI",
            "_screensData": [
              {"PanelUi": {"asset": "UI/Screens/MenuUI"},
               "PanelUiLinkedParts": [{"asset": "UI/Parts/WalletCoinsUI"}, {"asset": "UI/Parts/WalletStarsUI"},
                 {"asset": "UI/Parts/WalletGemsUI"}, {"asset": "UI/Parts/MenuButtonsPanelUI"}]},
              {"PanelUi": {"asset": "UI/Screens/OtherScreen"},
               "PanelUiLinkedParts": [{"asset": "UI/Parts/WalletCoinsUI"}, {"asset": "UI/Parts/WalletStarsUI"},
                 {"asset": "UI/Parts/WalletPvpTicketsUI"}, {"asset": "UI/Parts/WalletMissionEnergyUI"}]},
              {"PanelUi": {"asset": "UI/Screens/VictoryUI"},
               "PanelUiLinkedParts": [{"asset": "UI/Parts/WalletCoinsUI"}]}],
            "_popupsData": []})");
        WriteResource("UIRoot", R"({"name": "UI", "components": [{"type": "UIController",
              "_container": {"ref": "Canvas/Container", "type": "RectTransform"},
              "_canvas": {"ref": "Canvas", "type": "Canvas"},
              "_canvasGroup": {"ref": "Canvas", "type": "CanvasGroup"}}],
            "children": [{"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"},
                {"type": "CanvasGroup"}],
              "children": [{"name": "Container", "components": [{"type": "RectTransform"}]}]}]})");
    }

    // The fixture owns both configs; Configs::Set receives only the raw pointers.
    std::unique_ptr<UIConfig> _config;
    std::unique_ptr<Configs::PvpConfig> _pvp;
};

TEST_F(WalletPartsTest, APopupOrAScreenChangeEndsTheFlowsExceptThatTheFinishScreenKeepsTheCount) {
    ui->ChangeScreen<UI::MenuUI>(false);
    auto* coins = Part<UI::WalletCoinsUI>()->Master.Get();
    ASSERT_TRUE(coins->isActiveAndEnabled());
    // The bar starts 500 below the stored 600, which is exactly what the flow is to add.
    coins->UpdateCount(100);
    wallet.amounts[WalletType::Coins] = 600;  // stored before the flow, as the wallet service does

    bool done = false;
    coins->AnimatedWalletFlow(500, Vector2{0, 0}, FlowType::In, [&] { done = true; });
    // A few frames let the flow get under way, so the popup interrupts it and does not merely
    // follow it.
    World::StepFrames(3);
    ui->ShowPopup<AnyPopup>();
    // An interrupted flow still calls its callback, and does so inside ShowPopup with no further
    // frame. The count jumps to 100 + 500 = 600 and no flying coin stays in use.
    EXPECT_TRUE(done);
    EXPECT_EQ(coins->Count(), 600);
    EXPECT_EQ(Label(coins), "600");
    EXPECT_EQ(Taken<UI::CoinToBarUI>(), 0);

    ui->HideCurrentPopup();
    done = false;
    coins->AnimatedWalletFlow(500, Vector2{0, 0}, FlowType::In, [&] { done = true; }, 0.0f, {}, 20);
    World::StepFrames(3);
    // Now the stored total is 1100 and the bar shows 600, so a bar that read the wallet again
    // during the change would give itself away.
    wallet.amounts[WalletType::Coins] = 1100;
    ui->ChangeScreen<UI::VictoryUI>(false);
    EXPECT_TRUE(done);
    // The finish screen shows its own counting: the bar stays where the flow left it.
    EXPECT_EQ(coins->Count(), 600);
    EXPECT_EQ(Label(coins), "600");
}

TEST_F(WalletPartsTest, TheCoinsBarIsLeftOutOnlyInBattlesOfDefenceLevels) {
    struct Case {
        bool battle;
        LevelType level;
        bool available;
    };
    // The bar is withheld only when both conditions meet. The first two cases each fulfil one of
    // them, so a check of the scene alone or of the level alone would fail.
    for (const Case& c : {Case{false, LevelType::Defense, true}, Case{true, LevelType::Default, true},
                          Case{true, LevelType::Defense, false}}) {
        scenes.gameScene = c.battle;
        Managers::LevelsManager::SetLoadedSceneType(c.level);
        // Asked on the same bar in each pass with no screen opened, so the answer must come from
        // the present scene and level and not from a value kept since creation.
        EXPECT_EQ(Part<UI::WalletCoinsUI>()->IsShowAvailable(), c.available);
    }
}

TEST_F(WalletPartsTest, TheFreeGrantIsATenthRoundedHalfToEvenAndAtLeastFiveHundred) {
    struct Case {
        int amount, grant;
    };
    // A tenth of 1234 is below the floor, so 500 is given. 12345 gives 1234.5, which goes down to
    // the even 1234, while 12355 gives 1235.5, which goes up to the even 1236. A negative amount
    // counts by its size: -20000 gives 2000.
    for (const Case& c : {Case{0, 500}, Case{1234, 500}, Case{12345, 1234}, Case{12355, 1236}, Case{-20000, 2000}}) {
        EXPECT_EQ(UI::WalletPartUI::FreeGrant(c.amount), c.grant) << c.amount;
    }

    wallet.amounts[WalletType::Coins] = 12345;
    // The click computes its grant from the stored 12345, so it must add the 1234 worked out in
    // the table above.
    Part<UI::WalletCoinsUI>()->OnPlusButtonClicked();
    ASSERT_EQ(wallet.added.size(), 1u);
    const CountersWallet::Added& added = wallet.added[0];
    EXPECT_EQ(added.type, WalletType::Coins);
    EXPECT_EQ(added.reason, CurrencyFlowReason::Silent);
    EXPECT_EQ(added.place, CurrencyFlowPlace::Other);
    EXPECT_EQ(added.count, 1234);
    // The reason named Silent and the silent flag are separate values: the grant carries the first
    // without setting the second.
    EXPECT_FALSE(added.silent);
}

TEST_F(WalletPartsTest, AHiddenBarStaysFaintUntilItsNextShowEnds) {
    ui->ChangeScreen<UI::MenuUI>(false);
    auto* coins = Part<UI::WalletCoinsUI>();
    EXPECT_FLOAT_EQ(Alpha(coins), 1.0f);
    ui->HideCurrentScreen();
    // Hiding leaves the bar at a fifth of full opacity, not at zero. No frame is stepped in this
    // test, so each value must be reached within the call before it.
    EXPECT_FLOAT_EQ(Alpha(coins), 0.2f);
    // The other screen links the same coins bar, so its show is what brings the pointer held here
    // back to full opacity.
    ui->ChangeScreen<OtherScreen>(true);
    EXPECT_FLOAT_EQ(Alpha(coins), 1.0f);
}

TEST_F(WalletPartsTest, TheStarsBarIsShortOnTheMenuAndWideElsewhere) {
    wallet.amounts[WalletType::Stars] = 3;
    struct Step {
        bool menu;
        float width;
    };
    // Returning to the menu at the end checks that the wide layout is undone as well, not just
    // applied once. The height has to stay at the template's 90 throughout.
    for (const Step& step : {Step{true, 110.0f}, Step{false, 310.0f}, Step{true, 110.0f}}) {
        if (step.menu) {
            ui->ChangeScreen<UI::MenuUI>(false);
        } else {
            ui->ChangeScreen<OtherScreen>(false);
        }
        auto* stars = Part<UI::WalletStarsUI>();
        Transform* avatar = stars->transform()->Find("Avatar");
        EXPECT_FLOAT_EQ(static_cast<::RectTransform*>(avatar)->sizeDelta().x, step.width);
        EXPECT_FLOAT_EQ(static_cast<::RectTransform*>(avatar)->sizeDelta().y, 90.0f);
        // The wide elements are switched as objects, opposite to the short form: off on the menu
        // and on elsewhere.
        EXPECT_EQ(stars->transform()->Find("Wide")->gameObject()->activeSelf(), !step.menu);
        // The screen change read the stored stars.
        EXPECT_EQ(stars->Master->Count(), 3);
    }
}

TEST_F(WalletPartsTest, TheGemsPlusButtonOpensTheShopOnlyInTheMenuScene) {
    ui->ChangeScreen<UI::MenuUI>(false);
    UI::VButton* plus = Part<UI::WalletGemsUI>()->transform()->Find("Plus")->GetComponent<UI::VButton>();
    // The battle click comes first, because once the shop has opened the menu is no longer the
    // current screen. Both clicks use the same button, so the scene must be looked up at the
    // click.
    scenes.gameScene = true;
    plus->onClick.Invoke();
    EXPECT_TRUE(ui->IsScreen<UI::MenuUI>());
    scenes.gameScene = false;
    plus->onClick.Invoke();
    EXPECT_TRUE(ui->IsScreen<UI::ShopUI>());
}

TEST_F(WalletPartsTest, TheAvatarButtonOpensTheAvatarPopupOnlyOnceTheOfferWasShown) {
    ui->ChangeScreen<UI::MenuUI>(false);
    auto* avatar = Part<UI::WalletStarsUI>()->ShowAvatarUIButton.Get();
    // The popup can be fetched while hidden, which lets the test watch one instance before and
    // after.
    auto* popup = ui->GetPopup<UI::PlayerAvatarUI>();
    avatar->onClick.Invoke();
    EXPECT_FALSE(popup->IsShowed());
    // Set between two clicks on the same button with no screen change, so the handler has to read
    // the storage on every click.
    AvatarsStorage::Data().AvatarOfferShowed = true;
    avatar->onClick.Invoke();
    EXPECT_TRUE(popup->IsShowed());
}

TEST_F(WalletPartsTest, TheStarsCounterDoesNotSlideOutOnTheMenu) {
    wallet.amounts[WalletType::Stars] = 3;
    ui->ChangeScreen<UI::MenuUI>(false);
    UI::WalletMasterStars* stars = Part<UI::WalletStarsUI>()->Master.Get();
    ASSERT_TRUE(stars->ActiveSelf());
    // Both forms, with and without the argument, must be refused on the menu: the counter stays
    // active and no hide is left running that could finish later.
    stars->HideAnimated();
    stars->HideAnimated(0.1f);
    World::StepFrames(40);
    EXPECT_TRUE(stars->ActiveSelf());
    EXPECT_FALSE(stars->HideInProgress());

    // The same call with the same 40 frames does hide the counter here. That shows the first half
    // passed because of the menu and not because the wait was too short.
    ui->ChangeScreen<OtherScreen>(false);
    stars->HideAnimated(0.1f);
    World::StepFrames(40);
    EXPECT_FALSE(stars->ActiveSelf());
}

TEST_F(WalletPartsTest, TheEnergyTimerShowsOnlyWhileARefillIsPending) {
    ui->ChangeScreen<OtherScreen>(false);
    auto* energy = Part<UI::WalletMissionEnergyUI>();
    GameObject* refill = energy->transform()->Find("Refill")->gameObject();
    EXPECT_EQ(energy->transform()->Find("Amount")->GetComponent<::Text>()->text(), "+1");

    // At 10 nothing is left to refill, so the container must switch off on the next frame.
    wallet.amounts[WalletType::MissionEnergy] = 10;
    World::Step();
    EXPECT_FALSE(refill->activeSelf());

    wallet.amounts[WalletType::MissionEnergy] = 9;
    // One below that, with the last update 1200 s ago, the label must show 600 s left, which makes
    // a whole refill 1200 + 600 = 1800 s. Both values are stored before the step, since the bar
    // picks them up on that frame.
    MissionsStorage::Data().LastMissionEnergyUpdateTime = Managers::TimesManager::TotalSecondsNow() - 1200;
    World::Step();
    EXPECT_TRUE(refill->activeSelf());
    EXPECT_EQ(refill->transform()->Find("Time")->GetComponent<::Text>()->text(), UI::UIHelper::FormateTimeMS(600));
}

TEST_F(WalletPartsTest, ThePvpTimerHidesAtOrAboveTheMaximum) {
    ui->ChangeScreen<OtherScreen>(false);
    auto* tickets = Part<UI::WalletPvpTicketsUI>();
    GameObject* timer = tickets->transform()->Find("Timer")->gameObject();
    // The limit is 5. The amount 8 shows that the test must be "at or above": a check for equality
    // with the limit would bring the timer back for a player who holds more than the maximum.
    for (auto [stored, shown] : {std::pair{4, true}, std::pair{5, false}, std::pair{8, false}}) {
        wallet.amounts[WalletType::PvpTickets] = stored;
        World::Step();
        EXPECT_EQ(timer->activeSelf(), shown) << stored;
    }
}

}  // namespace
