/*
 * Checks when Button raises its click event, using real taps through scripted input as well as
 * direct Press calls. Each button from MakeButton adds to one counter shared by the fixture, so a
 * test that builds several buttons has to reset it. The later tests turn to the listeners
 * themselves: duplicates, an owner that is destroyed, and a listener that comes from a JSON
 * template and is carried into an instantiated copy.
 */
#include "WidgetTest.h"

#include <engine/serialization/Instantiate.h>
#include <engine/serialization/JsonValue.h>
#include <engine/serialization/TemplateLoader.h>
#include <engine/serialization/TypeRegistry.h>
#include <engine/ui/CanvasGroup.h>
#include <engine/ui/widgets/Button.h>

using namespace UITestScene;

namespace {

class ButtonTest : public WidgetTest {
protected:
    Button* MakeButton(Transform* parent, const std::string& name, Rect rect) {
        Button* button = MakeGraphic(parent, name, rect)->gameObject()->AddComponent<Button>();
        button->onClick.AddListener(Handler<>::Closure(1, [this] { ++clicks; }, "count"));
        return button;
    }
    int clicks = 0;
};

TEST_F(ButtonTest, ClicksOnlyWhileActiveAndInteractable) {
    struct Case {
        const char* name;
        bool interactable, groupInteractable, enabled;
        // Clicks expected from one activation; the loop activates twice.
        int clicks;
    };
    const Case cases[] = {
        {"plain", true, true, true, 1},
        {"not interactable", false, true, true, 0},
        {"group not interactable", true, false, true, 0},
        {"disabled", true, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        GameObject* panel = MakeElement(canvas->transform(), "Panel", {0, 0, 1080, 1920});
        panel->AddComponent<CanvasGroup>()->SetInteractable(c.groupInteractable);
        Button* button = MakeButton(panel->transform(), "Button", {100, 100, 200, 100});
        button->SetInteractable(c.interactable);
        button->SetEnabled(c.enabled);
        // A true result means only that the tap landed on the element. It holds in the cases where
        // the button then refuses the click.
        EXPECT_TRUE(input.TapElement("Canvas/Panel/Button"));
        button->Press();  // the code path obeys the same rule
        EXPECT_EQ(clicks, 2 * c.clicks);
        // The next case builds another panel under the same path, so this one has to be gone
        // before that path is looked up again.
        Object::DestroyImmediate(panel);
    }
}

TEST_F(ButtonTest, APressReleasedOffTheButtonDoesNotClick) {
    MakeButton(canvas->transform(), "Button", {100, 100, 200, 100});
    input.Press(0, {150, 150});
    World::Step();
    // The button spans x 100 to 300 and y 100 to 200, so this point is well outside it when the
    // finger lifts.
    input.Move(0, {600, 600});
    World::Step();
    input.Release(0);
    World::Step();
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, TapElementTapsThroughALabelButFailsWhenCovered) {
    Button* button = MakeButton(canvas->transform(), "Button", {100, 100, 200, 100});
    // The label covers x 150 to 250 and y 125 to 175 on the canvas, which includes the button's
    // centre at (200, 150).
    MakeGraphic(button->transform(), "Label", {50, 25, 100, 50});
    EXPECT_TRUE(input.TapElement("Canvas/Button"));
    EXPECT_EQ(clicks, 1);

    MakeGraphic(canvas->transform(), "Cover", {0, 0, 1080, 1920});
    EXPECT_FALSE(input.TapElement("Canvas/Button"));
    EXPECT_FALSE(input.TapElement("Canvas/Missing"));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(log.Contains("\"Cover\" is on top"));
    EXPECT_TRUE(log.Contains("no active UI element \"Canvas/Missing\""));
    // Messages left here would reach TearDown, which turns each captured error into a failure.
    log.Clear();
}

class ClickCounter : public Behaviour {
public:
    int count = 0;
    void Count() { ++count; }
};

TEST_F(ButtonTest, AMemberListenerIsSkippedOnceItsOwnerIsGone) {
    Button* button = MakeButton(canvas->transform(), "Button", {100, 100, 200, 100});
    auto* counter = GameObject::Create("Counter")->AddComponent<ClickCounter>();
    EXPECT_TRUE(button->onClick.AddListener(HANDLER(counter, ClickCounter::Count)));
    // The same object and method are refused the second time, so one press counts once.
    EXPECT_FALSE(button->onClick.AddListener(HANDLER(counter, ClickCounter::Count)));
    button->Press();
    EXPECT_EQ(counter->count, 1);
    // The counter goes with its object, so the pointer must not be read after this.
    Object::DestroyImmediate(counter->gameObject());
    button->Press();
    EXPECT_EQ(clicks, 2);  // the other listener still runs
}

TEST_F(ButtonTest, ATemplateOnClickSurvivesRemoveAllListeners) {
    // The type and method names in the JSON are looked up when the template is used, so both are
    // registered first.
    TypeRegistry::RegisterComponent<ClickCounter>("ClickCounter");
    UIMethods::Register<ClickCounter>("Count", &ClickCounter::Count);
    std::string error;
    std::optional<JsonValue> json = JsonValue::Parse(R"({
      "name": "Popup",
      "components": [{"type": "ClickCounter"}],
      "children": [{"name": "Close", "components": [
        {"type": "Button", "onClick": [{"target": {"ref": "", "type": "ClickCounter"}, "method": "Count"}]}]}]
    })");
    ASSERT_TRUE(json.has_value());
    GameObject* original = TemplateLoader::Load(*json, "Test/Popup", "Popup.json", "Popup", error);
    ASSERT_NE(original, nullptr) << error;
    GameObject* copy = Instantiate(original);
    auto* button = copy->transform()->Find("Close")->GetComponent<Button>();
    // Clears run-time listeners only; the one written in the template stays and still runs on
    // Press.
    button->onClick.RemoveAllListeners();
    button->Press();
    // The copied button calls the counter on its own popup, not the one on the original.
    EXPECT_EQ(copy->GetComponent<ClickCounter>()->count, 1);
    EXPECT_EQ(original->GetComponent<ClickCounter>()->count, 0);
}

}  // namespace
