// The finish screens' win-streak cups: the row before and after the battle,
// and the streak chest it grants on the victory screen.
#include "tests/screens/chests/ChestScreensFixture.h"

#include "battle/screens/DefeatUI.h"
#include "battle/screens/VictoryUI.h"
#include "battle/screens/finish/WinStreakCup.h"
#include "battle/screens/finish/WinStreakCupsContainer.h"
#include "core/app/ISceneService.h"
#include "tests/support/BattleSceneFake.h"

#include <engine/ui/Image.h>

#include <gtest/gtest.h>

namespace Vantu::Testing {
namespace {

using Managers::ChestsManager;

// Builds a row of three cups under a canvas, with a VictoryUI as ui.screen and a battle scene
// reported. The template starts inactive, because turning the row on is how a test starts it. A
// test stores a streak, activates the row and, in battle, steps past the one-second delay before
// it checks the filled cups, the saved streak and the chests.
class WinStreakCups : public ChestScreensFixture {
protected:
    void SetUp() override {
        ChestScreensFixture::SetUp();
        // The skip leaves SetUp before the row exists and also keeps the test body from running,
        // so row is not used while null.
        if (!ManagerBuilt()) GTEST_SKIP() << "the chests manager keeps chests off";
        Services::Provide<ISceneService>(&scene);
        GameObject* victory = GameObject::Create<RectTransform>("Victory", canvas->transform());
        ui.screen = victory->AddComponent<UI::VictoryUI>();
        std::string cups;
        // References run from the root of the template, so a cup names its own children with its
        // name in front, such as Cup0/Cup. The comma goes before each entry but the first, which
        // keeps the array valid JSON.
        for (int index = 0; index < 3; ++index) {
            const std::string name = "Cup" + std::to_string(index);
            cups += (index > 0 ? ", " : "") + std::string(R"({"name": ")") + name + R"(", "components": [
                {"type": "RectTransform"}, {"type": "WinStreakCup", "_cupImage": {"ref": ")" + name + R"(/Cup", "type": "GameObject"},
                 "_emptyImage": {"ref": ")" + name + R"(/Empty", "type": "GameObject"},
                 "_crossImage": {"ref": ")" + name + R"(/Cross", "type": "GameObject"}}],
              "children": [{"name": "Cup"}, {"name": "Empty"}, {"name": "Cross", "active": false}]})";
        }
        std::string refs;
        for (int index = 0; index < 3; ++index) {
            refs += (index > 0 ? ", " : "") + std::string(R"({"ref": "Cup)") + std::to_string(index) +
                    R"(", "type": "WinStreakCup"})";
        }
        WriteResource("UI/TestCups", R"({"name": "Cups", "active": false, "components": [{"type": "RectTransform"},
            {"type": "WinStreakCupsContainer", "_cups": [)" + refs + R"(],
             "_progressFill": {"ref": "Fill", "type": "Image"}, "_progressText": {"ref": "Text", "type": "Text"},
             "_newChestImage": {"ref": "Chest", "type": "Image"}}],
          "children": [)" + cups + R"(, {"name": "Fill", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
            {"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
            {"name": "Chest", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})");
        GameObject* made = Instantiate(Resources::Load<GameObject>("UI/TestCups"), canvas->transform());
        ASSERT_NE(made, nullptr);
        row = made->GetComponent<UI::WinStreakCupsContainer>();
    }

    /// The row shown with the finish screen after a battle that left `streak`.
    void ShowAfterBattle(int streak) {
        // The streak is stored first, so that it is there when the row turns on. A row that is
        // already active would not be turned on again, so the tests deactivate it before a second
        // call.
        ChestsStorage::Data().CurrentChestsWinStreak = streak;
        row->gameObject()->SetActive(true);
    }
    std::string Progress() { return TextOf(row->transform()->Find("Text")->gameObject()); }
    bool ChestShown() { return row->transform()->Find("Chest")->gameObject()->activeSelf(); }

    TestSupport::BattleSceneFake scene{true};
    UI::WinStreakCupsContainer* row = nullptr;
};

TEST_F(WinStreakCups, TheFirstWinFillsACupASecondLaterWithoutAChest) {
    ShowAfterBattle(1);
    // The row opens on the state before the win, 0/2, and moves to 1/2 after a second; 1.1 s
    // clears that delay. Two wins complete a streak here, so the third cup stays off.
    EXPECT_EQ(Progress(), "0/2");
    EXPECT_FALSE(row->GetCup(0)->IsFilled());
    EXPECT_FALSE(row->GetCup(2)->gameObject()->activeSelf());
    StepSeconds(1.1f);
    EXPECT_EQ(Progress(), "1/2");
    EXPECT_TRUE(row->GetCup(0)->IsFilled());
    EXPECT_FALSE(row->GetCup(1)->IsFilled());
    EXPECT_TRUE(ChestsStorage::Data().ChestDatas.empty());
    EXPECT_EQ(ChestsManager::GetCupsWinStreak(), 1);
}

TEST_F(WinStreakCups, TheCompletedStreakPaysOneChestAndStartsAgain) {
    struct Case {
        int level;
        int settings;  // the second level's chest is always the first settings; later ones are drawn (-1)
    };
    // Level 2 must give settings index 0, while level 5 draws it, so -1 means the index is not
    // checked.
    for (const Case& c : {Case{5, -1}, Case{2, 0}}) {
        ChestsStorage::Data().ChestDatas.clear();
        game.level = c.level;
        int received = 0;
        // Kept in a variable because the end of the round has to subtract the same handler; the
        // closure refers to received, which lives for one round only.
        const Handler<> count = Handler<>::Closure(2, [&received] { ++received; }, "received");
        GameEvents::OnStreakChestReceived = GameEvents::OnStreakChestReceived + count;
        ShowAfterBattle(2);
        EXPECT_FALSE(ChestShown());
        StepSeconds(1.1f);
        EXPECT_EQ(Progress(), "2/2");
        EXPECT_TRUE(row->GetCup(1)->IsFilled());
        ASSERT_EQ(ChestsStorage::Data().ChestDatas.size(), 1u) << "level " << c.level;
        if (c.settings >= 0) {
            EXPECT_EQ(ChestsStorage::Data().ChestDatas[0].SettingsIndex, c.settings);
        }
        // The saved streak is back at 0 although the row still reads 2/2.
        EXPECT_EQ(ChestsManager::GetCupsWinStreak(), 0);
        EXPECT_TRUE(ChestShown());
        EXPECT_EQ(received, 1);

        // Shown again, the row has nothing left to pay.
        row->gameObject()->SetActive(false);
        row->gameObject()->SetActive(true);
        // The full delay passes again, so a second payment would have had time to come.
        StepSeconds(1.1f);
        EXPECT_EQ(ChestsStorage::Data().ChestDatas.size(), 1u);
        EXPECT_EQ(received, 1);
        GameEvents::OnStreakChestReceived = GameEvents::OnStreakChestReceived - count;
        row->gameObject()->SetActive(false);
    }
}

TEST_F(WinStreakCups, OffTheVictoryScreenTheRowOnlyShowsTheStreak) {
    // A defeat keeps the streak, and the row shows it without crosses.
    GameObject* defeat = GameObject::Create<RectTransform>("Defeat", canvas->transform());
    // Replaces the victory screen before the row turns on: the streak of 2 that pays a chest there
    // must pay nothing here and stay at 2.
    ui.screen = defeat->AddComponent<UI::DefeatUI>();
    ShowAfterBattle(2);
    StepSeconds(1.1f);
    EXPECT_TRUE(ChestsStorage::Data().ChestDatas.empty());
    EXPECT_EQ(ChestsManager::GetCupsWinStreak(), 2);
    EXPECT_FALSE(row->GetCup(0)->IsCrossed());

    // In the menu the row shows the saved streak.
    row->gameObject()->SetActive(false);
    scene.gameScene = false;
    ShowAfterBattle(1);
    // No time is stepped: outside a battle the cup is filled at once, without the 0/2 start.
    EXPECT_EQ(Progress(), "1/2");
    EXPECT_TRUE(row->GetCup(0)->IsFilled());
}

}  // namespace
}  // namespace Vantu::Testing
