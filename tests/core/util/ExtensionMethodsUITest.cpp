/*
 * Checks the colour and text helpers on live UI components: what they change, what they leave
 * alone, and that null arguments, null list entries and a button without a target are skipped
 * quietly.
 */
#include "core/util/ColorExtensions.h"
#include "core/util/ExtensionMethods.h"

#include "tests/support/WorldTest.h"

#include <engine/core/GameObject.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/Image.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/Text.h>
#include <engine/ui/widgets/Button.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

using UIExtensions = WorldTest;

// Creates the object with a RectTransform before adding the component, and returns the component;
// the object is reached through gameObject().
template <class T>
T* MakeUI(const char* name) {
    return GameObject::Create<RectTransform>(name)->AddComponent<T>();
}

TEST_F(UIExtensions, SetAlphaReplacesOnlyTheAlpha) {
    auto* image = MakeUI<Image>("Icon");
    image->SetColor(Color(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_EQ(ColorExtensions::SetAlpha(image, 0.25f), Color(0.2f, 0.4f, 0.6f, 0.25f));
    EXPECT_EQ(image->color(), Color(0.2f, 0.4f, 0.6f, 0.25f));
    // A null graphic is accepted and yields the clear colour.
    EXPECT_EQ(ColorExtensions::SetAlpha(nullptr, 0.5f), Color::clear());
}

TEST_F(UIExtensions, TextsTakeOneStringAndColourAndButtonsColourTheirTarget) {
    // The null in the middle must not stop the loop, so the entry after it is checked too.
    std::vector<Text*> texts{MakeUI<Text>("A"), nullptr, MakeUI<Text>("B")};
    ExtensionMethods::SetString(texts, "Ready");
    ExtensionMethods::SetColor(texts, Color::red());
    for (Text* text : {texts[0], texts[2]}) {
        EXPECT_EQ(text->text(), "Ready");
        EXPECT_EQ(text->color(), Color::red());
    }

    auto* button = MakeUI<Button>("Button");
    auto* background = button->gameObject()->AddComponent<Image>();
    button->SetTargetGraphic(background);
    ExtensionMethods::SetColor(button, Color::green());
    EXPECT_EQ(background->color(), Color::green());
    button->SetTargetGraphic(nullptr);
    ExtensionMethods::SetColor(button, Color::blue());  // no target: nothing to colour
    // The cast picks the button overload, since a bare nullptr has no type to choose by.
    ExtensionMethods::SetColor(static_cast<const Button*>(nullptr), Color::blue());
    EXPECT_EQ(background->color(), Color::green());
}

}  // namespace
