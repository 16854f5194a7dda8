/*
 * Opens a three-option Dropdown by tapping it, then either picks an item or taps elsewhere, and
 * checks the value, the caption and the notifications. The fixture records each onValueChanged
 * value in order, so a test can tell a silent change from a reported one. The open list is a
 * separate object under the canvas, which is why items are tapped by a path beside the dropdown.
 */
#include "WidgetTest.h"

#include <engine/ui/Text.h>
#include <engine/ui/widgets/Dropdown.h>

using namespace UITestScene;

namespace {

class DropdownTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        dropdown = MakeGraphic(canvas->transform(), "Dropdown", {100, 1000, 300, 60})->gameObject()->AddComponent<Dropdown>();
        caption = MakeElement(dropdown->transform(), "Caption", {0, 0, 300, 60})->AddComponent<Text>();
        caption->SetRaycastTarget(false);
        dropdown->SetCaptionText(caption);
        dropdown->AddOptions({"Low", "Medium", "High"});
        dropdown->onValueChanged.AddListener(Handler<int>::Closure(1, [this](int v) { values.push_back(v); }, "v"));
        MakeGraphic(canvas->transform(), "Cover", {0, 0, 1080, 1920});
        // A full-screen graphic under the dropdown: taps away from the list land on the blocker, not on it.
        dropdown->transform()->SetAsLastSibling();
    }
    Dropdown* dropdown = nullptr;
    Text* caption = nullptr;
    std::vector<int> values;
};

TEST_F(DropdownTest, AClickOpensTheListAndAnOptionChoosesAndCloses) {
    EXPECT_EQ(caption->text(), "Low");
    ASSERT_TRUE(input.TapElement("Canvas/Dropdown"));
    std::vector<GameObject*> items = dropdown->shownItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[2]->name(), "Item 2: High");
    // The items hang below the dropdown, one item height each.
    Vector2 centre;
    ASSERT_TRUE(ScriptedInput::ElementCentre("Canvas/Dropdown List/Item 2: High", centre));
    EXPECT_NEAR(centre.x, 250.0f, 0.01f);
    // The dropdown's bottom edge is at y 1000 and the third item's middle lies 2.5 item heights
    // below it; x is 100 + 300 / 2 = 250.
    EXPECT_NEAR(centre.y, 1000.0f - 2.5f * dropdown->itemHeight(), 0.01f);
    ASSERT_TRUE(input.TapElement("Canvas/Dropdown List/Item 2: High"));
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(caption->text(), "High");
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(GameObject::Find("Canvas/Dropdown List"), nullptr);
    EXPECT_EQ(values, std::vector<int>{2});
}

TEST_F(DropdownTest, AClickElsewhereClosesWithoutAChangeAndValuesStayInRange) {
    ASSERT_TRUE(input.TapElement("Canvas/Dropdown"));
    input.Tap({1000, 100});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 0);
    // With three options, 7 is clamped to the last index, 2, and that clamped value is what
    // listeners receive.
    dropdown->SetValue(7);
    EXPECT_EQ(dropdown->value(), 2);
    dropdown->SetValueWithoutNotify(-1);
    EXPECT_EQ(dropdown->value(), 0);
    // Closing without a choice and the silent set, clamped from -1 to 0, added nothing.
    EXPECT_EQ(values, std::vector<int>{2});
}

}  // namespace
