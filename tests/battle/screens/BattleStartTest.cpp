// The battle buttons and the pre-battle popup: a level that asks for no
// power starts match making at once, one that does shows the popup's layout
// for the player's power first, and the popup's start closes it before the
// battle starts (a PvP popup's mode ends with it).

#include "battle/flow/LevelData.h"
#include "battle/screens/BattleStartUI.h"
#include "battle/screens/PreBattleInfoUI.h"
#include "core/events/GameEvents.h"
#include "core/events/ServicesEvents.h"
#include "core/managers/InventoryManager.h"
#include "core/managers/LevelsManager.h"
#include "core/managers/PvPManager.h"
#include "ui/framework/buttons/VButton.h"

#include "BattleScreensFixture.h"
#include "tests/support/UIControllerFake.h"

#include <engine/animation/Animator.h>
#include <engine/core/Transform.h>
#include <engine/ui/Text.h>

#include <typeindex>
#include <vector>

namespace BattleScreensTests {
namespace {

using namespace Vantu;
using Managers::InventoryManager;
using Type = UI::PreBattleInfoUI::PreBattleInfoType;

/// Files the one pre-battle popup and shows it as the controller would.
class FilingUI : public TestSupport::UIControllerFake {
public:
    // Null until the fixture has copied the popup; a request made before that is recorded but
    // shows nothing.
    UI::PreBattleInfoUI* preBattle = nullptr;
    std::vector<std::type_index> shown;

protected:
    // Each request is recorded, even one that gets null back, so a test can tell that no popup was
    // asked for. The callback is ignored.
    UI::PopupUI* ShowPopupByType(std::type_index type, std::function<void()>) override {
        shown.push_back(type);
        if (type != typeid(UI::PreBattleInfoUI) || preBattle == nullptr) return nullptr;
        preBattle->Show(true);
        return preBattle;
    }
};

// Puts the copied battle buttons next to a copied popup and links the two through the fake
// controller. A press on a button then runs through the real popup and ends in the counters of the
// game service.
class BattleStartTest : public BattleScreensTest {
protected:
    void SetUp() override {
        BattleScreensTest::SetUp();
        ui.preBattle = Copy<UI::PreBattleInfoUI>("UI/Popups/PreBattleInfoUI");
        ASSERT_NE(ui.preBattle, nullptr);
        // Hidden to begin with, so that IsShowed turning true is the result of a request by the
        // buttons.
        ui.preBattle->SetActive(false);
        Services::Provide<IUIController>(&ui);
        part = Copy<UI::BattleStartUI>("UI/Parts/BattleStartUI");
        ASSERT_NE(part, nullptr);
        part->Show(false);
    }

    // Sets the power the current level asks for, as a percentage of the bot's deck power, together
    // with both deck powers. A failed ASSERT leaves just this helper; the calling test goes on.
    static void LevelAsks(int powerDifference, int user, int bot) {
        LevelData* level = Managers::LevelsManager::GetCurrentLevelData(false);
        ASSERT_NE(level, nullptr);
        level->DifficultyData.PowerDifference = powerDifference;
        InventoryManager::SetDeckPowers(user, bot);
    }

    // The path starts below the part's root and has to exist, as the result of Find is used
    // directly.
    UI::VButton* Button(const std::string& path) const {
        return part->transform()->Find(path)->GetComponent<UI::VButton>();
    }
    UI::VButton* PopupButton(const std::string& path) const {
        return ui.preBattle->transform()->Find(path)->GetComponent<UI::VButton>();
    }
    // Reads the layout's own active flag, whatever the state of the popup around it.
    bool PopupLayoutShown(const std::string& name) const {
        return ui.preBattle->transform()->Find("Window/" + name)->gameObject()->activeSelf();
    }

    FilingUI ui;
    UI::BattleStartUI* part = nullptr;
};

TEST_F(BattleStartTest, ALevelThatAsksForNoPowerStartsMatchMakingAtOnce) {
    // The player is far weaker than the bot here, 100 against 5000, so the immediate start can
    // come just from the level asking for 0.
    LevelAsks(0, 100, 5000);
    UI::VButton* start = Button("StartAndPvp/StartButton");
    start->Press();
    EXPECT_EQ(game.matchMakings, 1);
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_FALSE(start->interactable()) << "a started battle locks its buttons";
    EXPECT_FALSE(Button("OnlyStart/StartButton")->interactable());

    // Back in the menu without a battle the buttons work again.
    Raise(GameEvents::OnMatchMakingReturnedToMenu);
    EXPECT_TRUE(start->interactable());
}

TEST_F(BattleStartTest, ALevelThatAsksForPowerShowsTheLayoutOfThePlayersPowerFirst) {
    struct Case {
        int user, bot;
        const char* layout;
    };
    // 1234 is 61.7 % of 2000, short of the 120 % asked; 2500 has it.
    for (const Case& c : {Case{1234, 2000, "Default"}, Case{2500, 2000, "Enough"}}) {
        SCOPED_TRACE(c.layout);
        // The level asks for 120 % of the bot's 2000, which is 2400: 1234 falls short and 2500
        // reaches it.
        LevelAsks(120, c.user, c.bot);
        game.matchMakings = 0;
        // The first case ends with a started battle, which locks the buttons, so the part is
        // reloaded before the next press.
        part->ReloadButton();
        Button("StartAndPvp/StartButton")->Press();
        ASSERT_TRUE(ui.preBattle->IsShowed());
        EXPECT_EQ(game.matchMakings, 0) << "the battle waits for the popup";
        EXPECT_TRUE(PopupLayoutShown(c.layout));
        // The flags add up as 0 or 1, so a sum of 1 means that no second layout was left on.
        EXPECT_EQ(PopupLayoutShown("Default") + PopupLayoutShown("Pvp") + PopupLayoutShown("Enough"), 1);

        PopupButton(std::string("Window/") + c.layout + "/StartButton")->Press();
        EXPECT_FALSE(ui.preBattle->IsShowed());
        EXPECT_EQ(game.matchMakings, 1);
    }
}

TEST_F(BattleStartTest, ThePopupClosesBeforeItsStartRunsAndAPvPModeEndsWithIt) {
    ui.preBattle->Show(true);
    // Both flags start as true, so the checks for false below also fail if the start action does
    // not run at all.
    bool shownAtStart = true;
    bool pvpAtStart = true;
    // Init comes after Show because showing drops the start action; the other way round the button
    // would have nothing to run.
    ui.preBattle->Init(
        [&] {
            shownAtStart = ui.preBattle->IsShowed();
            pvpAtStart = Managers::PvPManager::IsPvPMode();
        },
        Type::PVP);
    // Init with the PVP type has already switched the mode on; pressing start switches it off
    // before the action is called.
    EXPECT_TRUE(Managers::PvPManager::IsPvPMode());
    EXPECT_TRUE(PopupLayoutShown("Pvp"));
    // The number is the level of the counting game service, which is 5 unless a test changes it.
    EXPECT_EQ(ui.preBattle->transform()->Find("Window/Pvp/Level")->GetComponent<Text>()->text(), "Level 5");

    PopupButton("Window/Pvp/StartButton")->Press();
    EXPECT_FALSE(shownAtStart);
    EXPECT_FALSE(pvpAtStart) << "the start action sets PvP mode up itself";

    // A new showing forgets the last start: closing it runs nothing.
    int runs = 0;
    ui.preBattle->Show(true);
    ui.preBattle->Init([&] { ++runs; }, Type::Default);
    // Showing again without a new Init is the point here: the action given above is gone, so the
    // press leaves runs at 0.
    ui.preBattle->Show(true);
    PopupButton("Window/Default/StartButton")->Press();
    EXPECT_EQ(runs, 0);
}

TEST_F(BattleStartTest, TheButtonsReplayTheirShowOnceAfterEachInitialisation) {
    Animator* animator = Button("StartAndPvp/StartButton")->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    const int id = Animator::StringToHash("StartShow");
    // SetUp has already shown the part once, so the count is taken relative to this value and not
    // to zero.
    const int before = animator->TriggerCount(id);
    ServicesEvents::Init();
    // The initialisation event allows one replay. The first Show uses it up and the second adds
    // nothing, which makes exactly one more trigger.
    part->Show(false);
    part->Show(false);
    EXPECT_EQ(animator->TriggerCount(id), before + 1);
}

}  // namespace
}  // namespace BattleScreensTests
