/*
 * Tests Toggle alone and inside a ToggleGroup, driving it with taps and with SetIsOn. Each toggle
 * from MakeToggle writes its name with + or - to one shared list, so the list shows both who
 * changed and in which order. Group tests step the world once after building the toggles, before
 * they rely on the group's state.
 */
#include "WidgetTest.h"

#include <engine/ui/widgets/Toggle.h>
#include <engine/ui/widgets/ToggleGroup.h>

using namespace UITestScene;

namespace {

class ToggleTest : public WidgetTest {
protected:
    Toggle* MakeToggle(const std::string& name, float x, ToggleGroup* group = nullptr, bool on = false) {
        Toggle* toggle = MakeGraphic(canvas->transform(), name, {x, 0, 100, 100})->gameObject()->AddComponent<Toggle>();
        // The starting state is set before the listener is added, so it leaves no entry in
        // changes.
        toggle->SetIsOnWithoutNotify(on);
        toggle->SetGroup(group);
        toggle->onValueChanged.AddListener(
            Handler<bool>::Closure(1, [this, name](bool value) { changes.push_back(name + (value ? "+" : "-")); }, "log"));
        return toggle;
    }
    std::vector<std::string> changes;
};

TEST_F(ToggleTest, AClickFlipsItAndTheCheckmarkFollows) {
    Toggle* toggle = MakeToggle("T", 0);
    // Without a fade the checkmark's alpha jumps straight to 0 or 1, which allows the exact
    // comparisons below.
    toggle->SetToggleTransition(Toggle::ToggleTransition::None);
    Graphic* check = MakeGraphic(toggle->transform(), "Check", {10, 10, 20, 20});
    check->SetRaycastTarget(false);
    toggle->SetGraphic(check);
    EXPECT_EQ(check->canvasRendererAlpha(), 0.0f);
    ASSERT_TRUE(input.TapElement("Canvas/T"));
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(check->canvasRendererAlpha(), 1.0f);
    ASSERT_TRUE(input.TapElement("Canvas/T"));
    EXPECT_FALSE(toggle->isOn());
    toggle->SetInteractable(false);
    ASSERT_TRUE(input.TapElement("Canvas/T"));
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(changes, (std::vector<std::string>{"T+", "T-"}));
}

TEST_F(ToggleTest, AGroupKeepsOneOnUnlessItAllowsSwitchingOff) {
    struct Case {
        bool allowSwitchOff;
        std::vector<std::string> changes;
        bool lastStillOn;
    };
    // Turning A on records B- before A+, and turning B on records A- before B+. The final tap on B
    // adds B- only if the group allows switching off; otherwise B stays on and nothing is
    // reported.
    const Case cases[] = {
        {false, {"B-", "A+", "A-", "B+"}, true},
        {true, {"B-", "A+", "A-", "B+", "B-"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.allowSwitchOff);
        changes.clear();
        auto* group = GameObject::Create<RectTransform>("Group", canvas->transform())->AddComponent<ToggleGroup>();
        group->SetAllowSwitchOff(c.allowSwitchOff);
        Toggle* a = MakeToggle("A", 0, group);
        Toggle* b = MakeToggle("B", 200, group, true);
        World::Step();
        a->SetIsOn(true);     // B goes off
        b->SetIsOn(true);     // A goes off
        ASSERT_TRUE(input.TapElement("Canvas/B"));  // switching the one that is on off
        EXPECT_EQ(changes, c.changes);
        EXPECT_EQ(b->isOn(), c.lastStillOn);
        EXPECT_FALSE(a->isOn());
        Object::DestroyImmediate(group->gameObject());
        // The toggles are children of the canvas, not of the group object, so they have to be
        // destroyed separately before the next case reuses their names.
        Object::DestroyImmediate(a->gameObject());
        Object::DestroyImmediate(b->gameObject());
    }
}

TEST_F(ToggleTest, AGroupWithNoneOnStartsWithTheFirst) {
    auto* group = GameObject::Create<RectTransform>("Group", canvas->transform())->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("A", 0, group);
    Toggle* b = MakeToggle("B", 200, group);
    // Both toggles start off; by the end of this frame the group has turned on the first one.
    World::Step();
    EXPECT_TRUE(a->isOn());
    EXPECT_FALSE(b->isOn());
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{a});
}

}  // namespace
