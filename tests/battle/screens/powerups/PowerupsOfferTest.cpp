// The end of the card selection: the powerup choice is offered, or the
// battle starts at once.

#include "tests/battle/drawing/HandFixture.h"
#include "tests/support/LevelGame.h"
#include "tests/support/UIControllerFake.h"
#include "tests/ui/framework/buttons/VAdsButtonFixture.h"

#include "battle/config/LevelsConfig.h"
#include "battle/screens/CardsSelectUI.h"
#include "battle/screens/powerups/PowerupTutorialState.h"
#include "battle/screens/powerups/PowerupsSelectUI.h"
#include "core/app/IGameService.h"
#include "core/managers/InventoryManager.h"
#include "core/managers/LevelsManager.h"

#include <engine/loop/World.h>
#include <engine/resources/ScriptableObject.h>

#include <gtest/gtest.h>

#include <memory>
#include <typeindex>
#include <vector>

using namespace Vantu;
using namespace Vantu::Testing;

namespace {

using T = MortalEntityType;
using Managers::InventoryManager;

using TestSupport::StartCountingGame;

using PopupRecordingUI = TestSupport::PopupRecorder;

// Brings the card selection to its end with two ready units and tells the outcomes apart by two
// recorders: a popup asked for lands in ui, a battle start is counted by game.
class PowerupsOfferTest : public HandFixture {
protected:
    void SetUp() override {
        HandFixture::SetUp();
        Services::Provide<IGameService>(&game);
        Services::Provide<IAdsService>(&ads);
        Meta().DeckSelectAvailable = false;
        // The unit list has to be filled before UpdateAvailableUnits is called. Its two entries
        // are the two hand units the test expects.
        Meta().AllUnits = {T::Knight, T::Archer};
        InventoryManager::UpdateAvailableUnits();
        UI::CardsSelectUI::SetFillAtOnce(false);
        selection = MakePart<UI::CardsSelectUI>("UI/Parts/CardsSelectUI");
        levels->TutorialLevels.resize(1);
        levels->TutorialLevels[0].LevelType = LevelType::Default;
        Configs::Set<LevelsConfig>(levels.get());
        // The popup is asked of the controller this test watches.
        Services::Provide<IUIController>(&ui);
    }
    void TearDown() override {
        // The tutorial state is set through a static call and outlives the fixture, so a row that
        // switched it on must not leak into the next test.
        UI::PowerupTutorialState::SetActive(false, false);
        HandFixture::TearDown();
    }

    StartCountingGame game;
    FakeAds ads;
    PopupRecordingUI ui;
    // The fixture owns the levels config and hands out a raw pointer in SetUp. Rows change it in
    // place, so no second Set is needed.
    std::unique_ptr<LevelsConfig> levels = ScriptableObject::CreateInstance<LevelsConfig>();
    UI::CardsSelectUI* selection = nullptr;
};

TEST_F(PowerupsOfferTest, ThePopupIsOfferedOnlyOutsideTutorialsWithAPowerupAttemptsAndAnEasyLevel) {
    struct Case {
        const char* name;
        bool tutorial;
        int unlockLevel;
        int showsToday;
        bool hardLevel;
        bool offered;
    };
    // Each refused row breaks one condition and leaves the others met, so a dropped check fails
    // under its own name. Unlock levels 10 and 11 lie on either side of the bound.
    const Case cases[] = {
        {"everything allows it", false, 10, 4, false, true},
        {"a tutorial runs", true, 10, 0, false, false},
        {"no powerup unlocked yet", false, 11, 0, false, false},
        {"no advertisement left today", false, 10, 5, false, false},
        {"a hard story level", false, 10, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One fixture serves the five rows, so counts left by the row before would spoil the exact
        // comparisons below.
        game.starts = 0;
        ui.shown.clear();
        UI::PowerupTutorialState::SetActive(c.tutorial, false);
        Meta().PowerupUnlockDatas = {{"MeteorShowerPowerup", c.unlockLevel}};
        // With a limit of 5, a count of 4 leaves one show and the popup is offered; a count of 5
        // leaves none.
        ads.limits = {{AdsConfig::RvLimitType::Powerups, 5}};
        GameStorage::Data().GetRewardShowsCounts()[static_cast<std::size_t>(AdsConfig::RvLimitType::Powerups)] =
            c.showsToday;
        levels->TutorialLevels[0].DifficultyData.IsHardLevel = c.hardLevel;
        // The hard flag must be the only thing against the popup in its row, so the level still
        // has to count as a default one.
        ASSERT_TRUE(Managers::LevelsManager::IsDefaultLevel());

        selection->Hide(false);
        selection->Show(false);
        World::StepFrames(2);  // both ready units fit the hand: the selection ends at once

        EXPECT_EQ(InventoryManager::GetPlayerHandUnits().size(), 2u);
        if (c.offered) {
            // Comparing the whole list also fails on a second popup or on one of another type.
            EXPECT_EQ(ui.shown, std::vector<std::type_index>{typeid(UI::PowerupsSelectUI)});
            EXPECT_EQ(game.starts, 0) << "the popup starts the battle itself";
            EXPECT_FALSE(selection->gameObject()->activeSelf()) << "the selection made way";
        } else {
            EXPECT_TRUE(ui.shown.empty());
            EXPECT_EQ(game.starts, 1);
        }
    }
}

}  // namespace
