/*
 * Exercises OnOffSwitch, which keeps a state and shows one of two child objects as its look. Taps
 * change the state, play a transition and call the handler for the new side, while SetIsOn changes
 * state and look silently. The fixture logs handler calls by name and the tests compare them with
 * the switch's transition counters.
 */
#include "WidgetTest.h"

#include <engine/core/GameObject.h>
#include <engine/ui/widgets/OnOffSwitch.h>

#include <string>
#include <vector>

using namespace UITestScene;

namespace {

class OnOffSwitchTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        sw = MakeGraphic(canvas->transform(), "Switch", {0, 0, 200, 100})->gameObject()->AddComponent<OnOffSwitch>();
        onLook = MakeElement(sw->transform(), "On", {0, 0, 100, 100});
        offLook = MakeElement(sw->transform(), "Off", {100, 0, 100, 100});
        sw->SetLookObjects(onLook, offLook);
        sw->onTurnedOn.AddListener(Handler<>::Closure(1, [this] { calls.push_back("on"); }, "on"));
        sw->onTurnedOff.AddListener(Handler<>::Closure(2, [this] { calls.push_back("off"); }, "off"));
    }
    // Both children are checked, so a switch showing both looks or neither matches neither helper.
    bool ShowsOnLook() const { return onLook->activeSelf() && !offLook->activeSelf(); }
    bool ShowsOffLook() const { return !onLook->activeSelf() && offLook->activeSelf(); }

    OnOffSwitch* sw = nullptr;
    GameObject* onLook = nullptr;
    GameObject* offLook = nullptr;
    std::vector<std::string> calls;
};

TEST_F(OnOffSwitchTest, ATapFlipsItPlaysTheNewLooksTransitionAndCallsThatSidesHandlers) {
    // A new switch is off, and handing over the look objects is enough to bring them in line with
    // that.
    EXPECT_TRUE(ShowsOffLook());
    ASSERT_TRUE(input.TapElement("Canvas/Switch"));
    EXPECT_TRUE(sw->isOn());
    EXPECT_TRUE(ShowsOnLook());
    EXPECT_EQ(sw->onTransitionsPlayed(), 1);
    ASSERT_TRUE(input.TapElement("Canvas/Switch"));
    EXPECT_FALSE(sw->isOn());
    EXPECT_TRUE(ShowsOffLook());
    EXPECT_EQ(sw->offTransitionsPlayed(), 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"on", "off"}));
}

TEST_F(OnOffSwitchTest, SettingTheStateFromCodeCallsNoHandlerAndPlaysNoTransitionButTheLookFollows) {
    sw->SetIsOn(true);
    EXPECT_TRUE(ShowsOnLook());
    // Setting the state it already has must also stay silent.
    sw->SetIsOn(true);
    sw->SetIsOn(false);
    EXPECT_TRUE(ShowsOffLook());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(sw->onTransitionsPlayed() + sw->offTransitionsPlayed(), 0);
}

TEST_F(OnOffSwitchTest, AnExplicitTransitionChangesOnlyTheLook) {
    sw->SetIsOn(true);
    sw->PlayOffTransition();
    // State and look now disagree on purpose: on, but showing the off look.
    EXPECT_TRUE(sw->isOn());
    EXPECT_TRUE(ShowsOffLook());
    EXPECT_EQ(sw->offTransitionsPlayed(), 1);
    EXPECT_TRUE(calls.empty());
    // The next tap still flips from the state, not from the look.
    ASSERT_TRUE(input.TapElement("Canvas/Switch"));
    EXPECT_FALSE(sw->isOn());
    // From the on state the tap turns it off, so the off handler runs although the off look was
    // already showing.
    EXPECT_EQ(calls, (std::vector<std::string>{"off"}));
}

TEST_F(OnOffSwitchTest, ANonInteractableSwitchIgnoresTaps) {
    sw->SetInteractable(false);
    // The tap still lands on the switch's graphic; it is the switch that ignores it.
    ASSERT_TRUE(input.TapElement("Canvas/Switch"));
    EXPECT_FALSE(sw->isOn());
    EXPECT_TRUE(calls.empty());
}

}  // namespace
