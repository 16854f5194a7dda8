#include "tests/ui/framework/buttons/WidgetFixture.h"

#include "ui/framework/buttons/UIButtonBlinkAnimation.h"
#include "ui/widgets/fills/UIFillBase.h"

#include <engine/core/GameObject.h>
#include <engine/loop/Time.h>
#include <engine/serialization/Instantiate.h>

#include <gtest/gtest.h>

#include <vector>

using namespace Vantu;
using namespace Vantu::Testing;
using Vantu::UI::UIButtonBlinkAnimation;

namespace {

/// Notes the game time at which each shine sweep starts.
class SweepFill : public UI::UIFillBase {
public:
    void UpdateFill01(float value01) override {
        if (value01 > 0.0f && last == 0.0f) sweeps.push_back(Time::time());
        last = value01;
    }
    float last = 0.0f;
    std::vector<float> sweeps;
};

class BlinkTest : public WidgetFixture {
protected:
    UIButtonBlinkAnimation* MakeBlink(const std::string& mode, float delay) {
        TypeRegistry::RegisterComponent<SweepFill>("SweepFill");
        // A path per copy: loaded templates are cached by path.
        const std::string path = "UI/BlinkButton" + std::to_string(++_made);
        WriteResource(path, R"({"name": "BlinkButton", "scale": [2, 2, 2], "components": [
            {"type": "RectTransform"}, {"type": "SweepFill"},
            {"type": "UIButtonBlinkAnimation", "_blink": {"ref": "", "type": "SweepFill"},
             "_mode": )" + mode + R"(, "_customDelay": )" + std::to_string(delay) + "}]}");
        GameObject* object = Instantiate(Resources::Load<GameObject>(path), canvas->transform());
        fill = object->GetComponent<SweepFill>();
        return object->GetComponent<UIButtonBlinkAnimation>();
    }
    float Scale(UIButtonBlinkAnimation* blink) const { return blink->transform()->localScale().x; }

    SweepFill* fill = nullptr;

private:
    int _made = 0;
};

TEST_F(BlinkTest, LoopModeBlinksEveryDelayPlusFourSecondsAndRestsBetween) {
    UIButtonBlinkAnimation* blink = MakeBlink("0", 1.0f);
    const float start = Time::time();
    World::StepSeconds(12.5f);

    // Each step of the tweens starts on a frame of its own, so a cycle runs
    // a few frames longer than its 5 s.
    ASSERT_EQ(fill->sweeps.size(), 3u);
    EXPECT_NEAR(fill->sweeps[0] - start, 1.0f, 0.1f);
    for (int i = 1; i < 3; ++i) EXPECT_NEAR(fill->sweeps[i] - fill->sweeps[i - 1], 5.0f, 0.15f);
    // Squeeze and rebound add up to nothing; the shine stays full until the next blink.
    EXPECT_NEAR(Scale(blink), 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(fill->last, 1.0f);
}

TEST_F(BlinkTest, ARandomWaitIsDrawnOnceAndSingleModeBlinksOnce) {
    MakeBlink("0", 0.0f);
    const float start = Time::time();
    World::StepSeconds(14.0f);
    ASSERT_GE(fill->sweeps.size(), 2u);
    const float wait = fill->sweeps[0] - start;
    EXPECT_GE(wait, 0.5f);
    EXPECT_LE(wait, 2.0f + 0.1f);
    EXPECT_NEAR(fill->sweeps[1] - fill->sweeps[0], wait + 4.0f, 0.15f);

    MakeBlink("1", 0.5f);
    World::StepSeconds(10.0f);
    EXPECT_EQ(fill->sweeps.size(), 1u);
}

TEST_F(BlinkTest, StopPutsScaleAndShineBackAndAPausedGameFreezesTheBlink) {
    UIButtonBlinkAnimation* blink = MakeBlink("0", 0.5f);
    World::StepSeconds(0.6f);
    ASSERT_EQ(fill->sweeps.size(), 1u);
    EXPECT_NE(Scale(blink), 2.0f);

    Time::SetTimeScale(0.0f);
    World::Step();  // a tween shows the step of the frame before
    const float frozen = fill->last;
    World::StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(fill->last, frozen);

    blink->StopAnimation();
    EXPECT_FLOAT_EQ(Scale(blink), 2.0f);
    EXPECT_FLOAT_EQ(fill->last, 0.0f);
    Time::SetTimeScale(1.0f);
    World::StepSeconds(6.0f);
    EXPECT_EQ(fill->sweeps.size(), 1u);
}

}  // namespace
