/*
 * Checks that a rich text passes its string and colour on to the text on its own object and to
 * each hooked copy, such as a shadow or an outline.
 */
#include "ui/framework/layout/RichTextUI.h"

#include "LayoutFixture.h"

#include <engine/ui/Text.h>

#include <gtest/gtest.h>

namespace Vantu::UI {
namespace {

using RichTextUITest = Testing::LayoutFixture;

TEST_F(RichTextUITest, TextAndColourReachTheMainTextAndEveryHook) {
    GameObject* go = MakeElement("Title", {0, 0, 400, 100});
    auto* main = go->AddComponent<Text>();
    Text* shadow = MakeElement("Shadow", {0, 0, 400, 100}, go->transform())->AddComponent<Text>();
    Text* outline = MakeElement("Outline", {0, 0, 400, 100}, go->transform())->AddComponent<Text>();
    auto* rich = go->AddComponent<RichTextUI>();
    // Setting this list first checks that a null entry does no harm; the real hooks take its place
    // below.
    ReadFields(*rich, R"({"_hooks": [null]})");  // a missing hook is skipped
    EXPECT_EQ(rich->MainText(), main);

    rich->SetHooks({shadow, outline});
    rich->SetText("<b>Victory</b>");
    rich->SetColor(Color(1, 0.5f, 0, 1));
    for (Text* text : {main, shadow, outline}) {
        // The markup tags arrive unchanged in each text.
        EXPECT_EQ(text->text(), "<b>Victory</b>");
        EXPECT_EQ(text->color(), Color(1, 0.5f, 0, 1));
    }
}

}  // namespace
}  // namespace Vantu::UI
