/*
 * Checks the handlers GameEvents attaches to its own screen and popup events, which raise a more
 * specific event for certain classes. A recorder subscribes to general and specific events alike
 * and writes their names into one list, so the tests see both what was raised and in which order.
 * Setup collects first, so the hub's handlers run ahead of the recorder.
 */
#include "core/events/EventsService.h"
#include "core/events/GameEvents.h"
#include <engine/core/StaticState.h>
#include <engine/platform/Application.h>
#include "screens/stubs/CardsOpenUI.h"
#include "screens/rewards/CardsRewardUI.h"
#include "battle/screens/DefeatUI.h"
#include "battle/screens/MatchMakingUI.h"
#include "screens/stubs/UnitPreviewUI.h"
#include "battle/screens/VictoryUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vantu {
namespace {

// Derived classes without changes of their own show that the mapping accepts subclasses, not just
// the exact class.
class SpecialRewardUI : public UI::CardsRewardUI {};
class SpecialDefeatUI : public UI::DefeatUI {};

class GameEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::SetIsPlaying(true);
        EventsService::CollectEvents();
        Record("OnScreenVictoryShowed");
        Record("OnScreenDefeatShowed");
        Record("OnPopupUnitPreviewShowed");
        Record("OnPopupCardsRewardShowed");
        Record("OnPopupMatchMakingShowed");
        Record("OnPopupCardOpenAnimationShowed");
        Record("OnScreenChanged");
        Record("OnPopupShowed");
    }
    // The recorder's closures hold a pointer to this fixture, so the events have to go before the
    // fixture is destroyed.
    void TearDown() override { StaticState::ResetAll(); }

    // Every raise of the named event lands in `raised`, whatever its arguments.
    void Record(const std::string& name) {
        // The result of the lookup is used unchecked, so the name must belong to a collected
        // event.
        EventsService::FindEvent(name)->Subscribe(
            Handler<>::Closure(++_token, [this, name] { raised.push_back(name); }, "Recorder"));
    }

    std::vector<std::string> raised;
    std::uintptr_t _token = 0;
};

TEST_F(GameEventsTest, SubscribeUIRanOnceForScreensAndPopups) {
    // The recorder added one more to each.
    EXPECT_EQ(GameEvents::OnScreenChanged->subscriberCount(), 2);
    // One hub handler plus one recorder; a mapping attached twice would give 3.
    EXPECT_EQ(GameEvents::OnPopupShowed->subscriberCount(), 2);
}

TEST_F(GameEventsTest, ShownPopupRaisesTheEventOfItsFirstMatchingClass) {
    UI::UnitPreviewUI unitPreview;
    SpecialRewardUI reward;
    UI::MatchMakingUI matchMaking;
    UI::CardsOpenUI cardsOpen;
    UI::PopupUI other;
    struct Case {
        UI::PopupUI* popup;
        std::vector<std::string> raised;
    };
    const Case cases[] = {
        {&unitPreview, {"OnPopupUnitPreviewShowed"}},
        {&reward, {"OnPopupCardsRewardShowed"}},
        {&matchMaking, {"OnPopupMatchMakingShowed"}},
        {&cardsOpen, {"OnPopupCardOpenAnimationShowed"}},
        {&other, {}},
        {nullptr, {}},
    };
    for (const Case& c : cases) {
        // The recorder only appends, so names from the previous case would otherwise count here.
        raised.clear();
        GameEvents::OnPopupShowed->Invoke(c.popup);
        // The hub's own mapping subscribed first, so it raises before the recorder sees the popup.
        std::vector<std::string> expected = c.raised;
        expected.push_back("OnPopupShowed");
        // For the reward popup this is OnPopupCardsRewardShowed, then OnPopupShowed; a plain or
        // null popup gives OnPopupShowed alone.
        EXPECT_EQ(raised, expected);
    }
}

TEST_F(GameEventsTest, ScreenChangeRaisesVictoryOrDefeatShown) {
    UI::VictoryUI victory;
    SpecialDefeatUI defeat;
    UI::ScreenUI other;
    struct Case {
        UI::ScreenUI* next;
        std::vector<std::string> raised;
    };
    const Case cases[] = {
        {&victory, {"OnScreenVictoryShowed", "OnScreenChanged"}},
        {&defeat, {"OnScreenDefeatShowed", "OnScreenChanged"}},
        {&other, {"OnScreenChanged"}},
        {nullptr, {"OnScreenChanged"}},
    };
    for (const Case& c : cases) {
        raised.clear();
        // The second argument alone varies, so it decides which event is raised.
        GameEvents::OnScreenChanged->Invoke(&other, c.next);
        EXPECT_EQ(raised, c.raised);
    }
}

TEST_F(GameEventsTest, MappingSkipsAnEventWithoutObject) {
    UI::VictoryUI victory;
    // Only the hub's field is cleared, after the mapping was attached, so the mapping has to check
    // the field when the screen changes.
    GameEvents::OnScreenVictoryShowed = nullptr;
    GameEvents::OnScreenChanged->Invoke(nullptr, &victory);
    EXPECT_EQ(raised, std::vector<std::string>{"OnScreenChanged"});
}

}  // namespace
}  // namespace Vantu
