/*
 * Checks when the in-battle screen shows its surrender button, by level and level type, and what
 * its two buttons do. The screen comes from its shipped template. The fake game supplies the level
 * and counts surrenders, while a recorder takes the UI controller's place and lists the popups
 * asked for.
 */
#include "tests/battle/screens/hud/HudFixture.h"
#include "tests/support/UIControllerFake.h"

#include "battle/screens/GameUI.h"
#include "ui/framework/buttons/VButton.h"
#include "ui/popups/SettingsUI.h"

#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

using namespace HudTests;

namespace {

using PopupRecorder = TestSupport::PopupRecorder;

class GameUITest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        Services::Provide<IUIController>(&ui);
    }
    PopupRecorder ui;
};

TEST_F(GameUITest, TheSurrenderButtonShowsFromLevelThreeButNeverOnABonusLevel) {
    struct Case {
        int level;
        LevelType type;
        bool shown;
    };
    UI::GameUI* screen = MakePanel<UI::GameUI>("UI/Screens/GameUI");
    GameObject* surrender = screen->transform()->Find("SurrenderButton")->gameObject();
    // Level 3 appears twice, so that only the level type can explain the different result.
    for (const Case& c : {Case{1, LevelType::Default, false}, Case{2, LevelType::Default, false},
                          Case{3, LevelType::Default, true}, Case{3, LevelType::Bonus, false},
                          Case{7, LevelType::PvP, true}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.type == LevelType::Bonus ? " bonus" : ""));
        game.level = c.level;
        Managers::LevelsManager::SetLoadedSceneType(c.type);
        // The level and type are set first, then the screen is hidden and shown, so that the
        // button is decided afresh for each case.
        screen->Hide(false);
        screen->Show(false);
        EXPECT_EQ(surrender->activeSelf(), c.shown);
    }
}

TEST_F(GameUITest, TheButtonsOpenTheSettingsAndSurrender) {
    UI::GameUI* screen = MakePanel<UI::GameUI>("UI/Screens/GameUI");
    screen->Show(false);
    screen->transform()->Find("SettingsButton")->gameObject()->GetComponent<UI::VButton>()->onClick.Invoke();
    // The whole list is compared, so exactly one popup may have been asked for.
    EXPECT_EQ(ui.shown, std::vector<std::type_index>{std::type_index(typeid(UI::SettingsUI))});
    screen->transform()->Find("SurrenderButton")->gameObject()->GetComponent<UI::VButton>()->onClick.Invoke();
    EXPECT_EQ(game.surrenders, 1);
}

}  // namespace
