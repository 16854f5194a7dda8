/*
 * Feeds values to fills of several kinds and checks what each shows: an image amount, a circle, a
 * formatted text or the position of a marker. A fill measures the value against its range, shows
 * the proportion and hands both proportion and range on to its additive fills, so most tests feed
 * one fill and read others. No test here steps a frame, so every result must be in place when the
 * feeding call returns.
 */
#include "ui/widgets/fills/UIFillCircle.h"
#include "ui/widgets/fills/UIFillImage.h"
#include "ui/widgets/fills/UIFillText.h"
#include "ui/widgets/fills/UIFillTransition.h"
#include "ui/widgets/fills/UIFillTransitionByPage.h"
#include "ui/framework/layout/ScrollRectPages.h"

#include "tests/ui/widgets/fills/FillFixture.h"

#include <engine/ui/Image.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/Shape.h>
#include <engine/ui/Text.h>

#include <gtest/gtest.h>

#include <string>

using namespace Vantu;
using namespace Vantu::Testing;

namespace {

// A reverted image bar feeding a second bar, a circle, a percentage text and
// a marker that climbs a 400 high track.
constexpr const char* REVERTED_BAR = R"({"name": "Bar", "components": [
    {"type": "RectTransform", "sizeDelta": [400, 40]},
    {"type": "Image", "imageType": "Filled", "fillMethod": "Horizontal"},
    {"type": "UIFillImage", "_revertInput": true, "_additiveFills": [
        {"ref": "Second", "type": "UIFillImage"}, {"ref": "Circle", "type": "UIFillCircle"},
        {"ref": "Percent", "type": "UIFillText"}, {"ref": "Track/Marker", "type": "UIFillTransition"}]}],
  "children": [
    {"name": "Second", "components": [{"type": "RectTransform"},
        {"type": "Image", "imageType": "Filled", "fillMethod": "Horizontal"}, {"type": "UIFillImage"}]},
    {"name": "Circle", "components": [{"type": "RectTransform"}, {"type": "Circle"}, {"type": "UIFillCircle"}]},
    {"name": "Percent", "components": [{"type": "RectTransform"}, {"type": "Text"}, {"type": "UIFillText"}]},
    {"name": "Track", "components": [{"type": "RectTransform", "sizeDelta": [40, 400]}], "children": [
        {"name": "Marker", "components": [{"type": "RectTransform"},
            {"type": "UIFillTransition", "_autoY": true, "_minAnchoredPosition": [10, 50],
             "_maxAnchoredPosition": [30, 0]}]}]}
  ]})";

class UIFillTest : public FillFixture {};

TEST_F(UIFillTest, AValueOfTheRangeShowsItsProportionClampedToTheRange) {
    GameObject* bar = Make(R"({"name": "Bar", "components": [{"type": "RectTransform"},
        {"type": "Image", "imageType": "Filled"}, {"type": "UIFillImage", "MinValue": 0, "MaxValue": 10}]})");
    auto* fill = bar->GetComponent<UI::UIFillImage>();
    struct Case {
        float min, max, value, shown;
    };
    // Worked case: 5 in -10..10 lies 15 of 20 above the minimum, so 0.75. The range 5..5 has no
    // width to divide by, so a value that reaches it counts as full and one below it as empty.
    for (const Case& c : {Case{0, 10, 4, 0.4f}, Case{0, 10, 12, 1}, Case{0, 10, -3, 0}, Case{-10, 10, 5, 0.75f},
                          Case{5, 5, 5, 1}, Case{5, 5, 4, 0}}) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max) + " gets " + std::to_string(c.value));
        // The range goes in before the value, which is measured against it. This also replaces the
        // 0..10 of the template, so one bar can serve every case.
        fill->SetMinMaxValue(c.min, c.max);
        fill->UpdateFill(c.value);
        EXPECT_FLOAT_EQ(fill->GetFillAmount(), c.shown);
    }
}

TEST_F(UIFillTest, ARevertedInputTurnsOnceAndTheAdditiveFillsShowWhatTheBarShows) {
    GameObject* bar = Make(REVERTED_BAR);
    auto* fill = bar->GetComponent<UI::UIFillImage>();
    fill->SetMinMaxValue(0, 200);

    // 50 of 200 is 0.25, turned to 0.75. A second turn on the way to the additive fills would show
    // there as 0.25. The text turns 0.75 of 200 into 150. The marker's x runs from 10 to 30 and
    // stands at 10 + 0.75 x 20 = 25; its y runs over the track's 400 and stands at 300, so the y
    // values 50 and 0 of the template play no part.
    fill->UpdateFill(50);  // a quarter

    EXPECT_FLOAT_EQ(fill->GetFillAmount(), 0.75f);
    EXPECT_FLOAT_EQ(Find<UI::UIFillImage>(bar, "Second")->GetFillAmount(), 0.75f);
    EXPECT_FLOAT_EQ(Find<UI::UIFillCircle>(bar, "Circle")->GetFillAmount(), 0.75f);
    EXPECT_FLOAT_EQ(Find<Circle>(bar, "Circle")->fillAmount(), 0.75f);
    // The range reached the text too: three quarters of 0..200.
    EXPECT_EQ(Find<Text>(bar, "Percent")->text(), "150%");
    EXPECT_FLOAT_EQ(Find<UI::UIFillText>(bar, "Percent")->MaxValue, 200.0f);
    // With auto y the way runs from y 0 to the track's height.
    EXPECT_EQ(Find<RectTransform>(bar, "Track/Marker")->anchoredPosition(), Vector2(25, 300));
}

TEST_F(UIFillTest, ATextFillWritesTheValueWithItsPatternAndDoesNotRevertItsOwnText) {
    struct Case {
        const char* fields;
        float value01;
        const char* text;
    };
    // In a pattern {0} is the value, {1} the minimum and {2} the maximum. 0.625 of 10 is 6.25,
    // which one decimal rounds up to 6.3 and two integer digits pad to 06.3. 0.46 of 10 is 4.6,
    // written without decimals as 5. In the last case the limits keep their own decimals, although
    // the default pattern writes a value without any, as 33% for 0.333 shows.
    const Case cases[] = {
        {"", 0.333f, "33%"},
        {"", 0.5f, "50%"},
        {R"(, "_revertInput": true)", 0.2f, "20%"},
        {R"(, "_overrideMaxValue": 10, "_numBeforePoint": 2, "_numAfterPoint": 1, "_format": "{0} of {1}-{2}")",
         0.625f, "06.3 of 0-10"},
        // Below the least digits: one integer digit, no point.
        {R"(, "_overrideMaxValue": 10, "_numBeforePoint": 0, "_numAfterPoint": -2)", 0.46f, "5%"},
        {R"(, "_overrideMinValue": 1.5, "_overrideMaxValue": 2.5, "_format": "{1}/{2}")", 0.0f, "1.5/2.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        // The pattern fields are read from the template, so each case builds an object of its own
        // with them spliced in behind the component's type.
        GameObject* text = Make(std::string(R"({"name": "Text", "components": [{"type": "RectTransform"},
            {"type": "Text"}, {"type": "UIFillText")") + c.fields + "}]}");
        text->GetComponent<UI::UIFillText>()->UpdateFill01(c.value01);
        EXPECT_EQ(text->GetComponent<Text>()->text(), c.text);
    }
}

TEST_F(UIFillTest, AFillAmongItsOwnAdditiveFillsIsFedOnceAndTheLoopEnds) {
    GameObject* bar = Make(R"({"name": "A", "components": [{"type": "RectTransform"},
        {"type": "Image", "imageType": "Filled"},
        {"type": "UIFillImage", "_additiveFills": [{"ref": "B", "type": "UIFillImage"}]}],
      "children": [{"name": "B", "components": [{"type": "RectTransform"}, {"type": "Image", "imageType": "Filled"},
        {"type": "UIFillImage", "_revertInput": true, "_additiveFills": [{"ref": "", "type": "UIFillImage"}]}]}]})");
    auto* a = bar->GetComponent<UI::UIFillImage>();

    // 1 of 0..4 is 0.25, which A shows and passes to B, and B turns it to 0.75. If B's value came
    // back into A, A would show 0.75 and go on feeding B, so the 0.25 below proves that the round
    // stops.
    a->SetMinMaxValue(0, 4);
    a->UpdateFill(1);

    EXPECT_FLOAT_EQ(a->GetFillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(Find<UI::UIFillImage>(bar, "B")->GetFillAmount(), 0.75f);
    // Only A was given a range, so the 4 has reached B along with the value.
    EXPECT_FLOAT_EQ(Find<UI::UIFillImage>(bar, "B")->MaxValue, 4.0f);
}

TEST_F(UIFillTest, APageMarkerJumpsToTheNearestPageOfTheView) {
    GameObject* view = Make(R"({"name": "View", "components": [
        {"type": "RectTransform", "sizeDelta": [300, 100]},
        {"type": "ScrollRectPages", "content": {"ref": "Content", "type": "RectTransform"}, "horizontal": true}],
      "children": [
        {"name": "Content", "components": [{"type": "RectTransform"}], "children": [
            {"name": "P0", "components": [{"type": "RectTransform"}]},
            {"name": "P1", "components": [{"type": "RectTransform"}]},
            {"name": "P2", "components": [{"type": "RectTransform"}]}]},
        {"name": "Marker", "components": [{"type": "RectTransform"},
            {"type": "UIFillTransitionByPage", "_maxAnchoredPosition": [200, 0],
             "_scrollRectPages": {"ref": "", "type": "ScrollRectPages"}}]}]})");
    auto* pages = view->GetComponent<UI::ScrollRectPages>();
    auto* marker = Find<RectTransform>(view, "Marker");
    struct Case {
        float position, markerX;
    };
    // Three pages rest at positions 0, 0.5 and 1, which puts the marker at x 0, 100 and 200. 0.3
    // is nearer to 0.5 than to 0, 0.8 nearer to 1 and 0.2 nearer to 0. The order goes back as well
    // as forward, so a marker that only advanced would fail.
    for (const Case& c : {Case{0.3f, 100}, Case{0.8f, 200}, Case{0.2f, 0}, Case{1.0f, 200}}) {
        SCOPED_TRACE(c.position);
        // The event is raised by hand, with the horizontal position in x, so the marker is tested
        // without scrolling the view.
        pages->onValueChanged.Invoke(Vector2(c.position, 0));
        EXPECT_FLOAT_EQ(marker->anchoredPosition().x, c.markerX);
    }
}

}  // namespace
