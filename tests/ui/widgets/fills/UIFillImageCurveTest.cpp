/*
 * Drives a fill bar whose shown amount can move over several frames, and checks when it animates,
 * when it jumps and what cuts an animation off. MakeBar puts the bar at a known starting amount,
 * and the value a test sends next is the one under test. Time passes only through
 * World::StepFrames, so a read right after UpdateFill01 tells a jump from an animation.
 */
#include "ui/widgets/fills/UIFillImageCurve.h"

#include "tests/ui/widgets/fills/FillFixture.h"

#include <engine/loop/World.h>
#include <engine/ui/Image.h>

#include <gtest/gtest.h>

#include <string>

using namespace Vantu;
using namespace Vantu::Testing;

namespace {

// At 60 frames a second the default 0.3 s animation takes 18 steps, the
// first in the frame of the call.
constexpr int FRAMES_TO_END = 20;

class UIFillImageCurveTest : public FillFixture {
protected:
    /// A curve bar in `mode` that already shows `shown`.
    UI::UIFillImageCurve* MakeBar(int mode, float shown, const std::string& extra = "") {
        // `extra` is spliced in behind the last field of the fill component, so it must start with
        // a comma. When it isn't empty, the child "Other" is added too, for a reference in it to
        // name.
        GameObject* bar = Make(R"({"name": "Curve", "components": [{"type": "RectTransform"},
            {"type": "Image", "imageType": "Filled"},
            {"type": "UIFillImageCurve", "_animateMode": )" + std::to_string(mode) + extra + "}]" +
                               (extra.empty() ? "" : R"(, "children": [{"name": "Other", "components": [
            {"type": "RectTransform"}, {"type": "Image", "imageType": "Filled"}, {"type": "UIFillImage"}]}])") +
                               "}");
        auto* fill = bar->GetComponent<UI::UIFillImageCurve>();
        // Uses up the jump that the first value after an enable gets, so the caller's next value
        // falls under the mode.
        fill->UpdateFill01(shown);
        return fill;
    }
};

TEST_F(UIFillImageCurveTest, TheModeDecidesWhetherANewValueAnimatesOrJumps) {
    struct Case {
        int mode;
        float to;
        bool animates;
    };
    // Seen from 0.6, 0.9 is a rise and 0.4 a fall: mode 0 animates both, mode 1 only the rise,
    // mode 2 only the fall.
    const Case cases[] = {{0, 0.9f, true},  {0, 0.4f, true},  {1, 0.9f, true},
                          {1, 0.4f, false}, {2, 0.4f, true}, {2, 0.9f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " to " + std::to_string(c.to));
        UI::UIFillImageCurve* fill = MakeBar(c.mode, 0.6f);
        EXPECT_FLOAT_EQ(fill->GetFillAmount(), 0.6f);  // the first value after the enable jumps

        fill->UpdateFill01(c.to);

        if (!c.animates) {
            EXPECT_FLOAT_EQ(fill->GetFillAmount(), c.to);
            continue;
        }
        // Frame 8 lies inside the 18 steps. On the way from 0.6 to 0.4 the two margins ask for a
        // value between 0.45 and 0.55, so neither a stuck bar nor a finished one passes.
        World::StepFrames(8);
        const float midway = fill->GetFillAmount();
        EXPECT_GT(std::abs(midway - 0.6f), 0.05f);
        EXPECT_GT(std::abs(midway - c.to), 0.05f);
        World::StepFrames(FRAMES_TO_END - 8);
        EXPECT_NEAR(fill->GetFillAmount(), c.to, 1e-5f);
    }
}

TEST_F(UIFillImageCurveTest, TheSameTargetAgainDoesNotRestartTheAnimation) {
    UI::UIFillImageCurve* fill = MakeBar(0, 0.0f);
    fill->UpdateFill01(1.0f);
    World::StepFrames(9);
    const float midway = fill->GetFillAmount();

    fill->UpdateFill01(1.0f);
    // 9 + 12 = 21 frames outlast the 18 steps of the first animation, while one restarted at frame
    // 9 would be only 12 steps in.
    World::StepFrames(12);

    // A restart would have begun a new 0.3 s from the midway value.
    EXPECT_GT(midway, 0.3f);
    EXPECT_FLOAT_EQ(fill->GetFillAmount(), 1.0f);
}

TEST_F(UIFillImageCurveTest, AfterAnEnableTheFirstValueShowsAtOnceEvenTheTargetItWasAnimatingTo) {
    UI::UIFillImageCurve* fill = MakeBar(0, 0.2f);
    fill->UpdateFill01(0.8f);
    World::StepFrames(4);
    fill->gameObject()->SetActive(false);  // the animation ends with the object
    const float stopped = fill->GetFillAmount();
    // Proves that the bar stopped short of 0.8, so the 0.8 read below can't be left over from the
    // animation.
    ASSERT_LT(stopped, 0.7f);
    fill->gameObject()->SetActive(true);

    fill->UpdateFill01(0.8f);
    EXPECT_FLOAT_EQ(fill->GetFillAmount(), 0.8f);

    fill->UpdateFill01(0.5f);  // later values animate again
    // No frame is stepped before this read: a jump would already show 0.5, an animation is still
    // close to 0.8.
    EXPECT_GT(fill->GetFillAmount(), 0.7f);
}

TEST_F(UIFillImageCurveTest, AValueWhileInactiveJumpsWithoutAnError) {
    UI::UIFillImageCurve* fill = MakeBar(0, 0.2f);
    fill->gameObject()->SetActive(false);

    // Mode 0 would animate this rise on an active bar; here the value has to be in place when the
    // call returns.
    fill->UpdateFill01(0.9f);

    EXPECT_FLOAT_EQ(fill->GetFillAmount(), 0.9f);
}

TEST_F(UIFillImageCurveTest, ItShowsItsOwnValueWhileARevertedInputReachesTheAdditiveFills) {
    UI::UIFillImageCurve* fill =
        MakeBar(0, 0.25f, R"(, "_revertInput": true, "_additiveFills": [{"ref": "Other", "type": "UIFillImage"}])");

    EXPECT_FLOAT_EQ(fill->GetFillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(Find<UI::UIFillImage>(fill->gameObject(), "Other")->GetFillAmount(), 0.75f);
}

}  // namespace
