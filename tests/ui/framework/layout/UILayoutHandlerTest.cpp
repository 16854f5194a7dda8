/*
 * Checks a handler that lets a layout group and a size fitter run for a few frames and then
 * switches both off, leaving the size they worked out in place. The fixture builds the row
 * inactive, so the count starts with the activation in each test. A helper steps the world and
 * counts the frames the layout stays on, first after an enable and then after a forced update.
 */
#include "ui/framework/layout/UILayoutHandler.h"

#include "LayoutFixture.h"

#include <engine/ui/layout/ContentSizeFitter.h>
#include <engine/ui/layout/HorizontalLayoutGroup.h>

#include <gtest/gtest.h>

namespace Vantu::UI {
namespace {

/// A row of two 100-wide children whose fitter sizes it to them.
class UILayoutHandlerTest : public Testing::LayoutFixture {
protected:
    void SetUp() override {
        LayoutFixture::SetUp();
        // The starting width of 50 is wrong on purpose for the row's content, so a width of 200
        // later proves that the layout ran.
        row = MakeElement("Row", {0, 0, 50, 100}, nullptr, false);
        group = row->AddComponent<HorizontalLayoutGroup>();
        fitter = row->AddComponent<ContentSizeFitter>();
        fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
        handler = row->AddComponent<UILayoutHandler>();
        for (const char* name : {"A", "B"}) {
            MakeElement(name, {0, 0, 100, 100}, row->transform())->AddComponent<LayoutElementProbe>();
        }
    }

    /// Gives each child a preferred width of 100.
    class LayoutElementProbe : public Behaviour, public ILayoutElement {
    public:
        float minWidth() const override { return 0; }
        float preferredWidth() const override { return 100; }
        float flexibleWidth() const override { return -1; }
        float minHeight() const override { return 0; }
        float preferredHeight() const override { return 100; }
        float flexibleHeight() const override { return -1; }
        int layoutPriority() const override { return 1; }
    };

    /// Frames (counted from 1) in which the layout was still on at their end.
    int FramesSwitchedOn() {
        int frames = 0;
        // The limit of eight ends the loop even if the layout never goes off; the result would
        // then be 8.
        for (int i = 0; i < 8; ++i) {
            World::Step();
            // Group and fitter have to change in the same frame.
            EXPECT_EQ(group->enabled(), fitter->enabled()) << "frame " << i + 1;
            if (!group->enabled()) break;
            ++frames;
        }
        return frames;
    }

    GameObject* row = nullptr;
    HorizontalLayoutGroup* group = nullptr;
    ContentSizeFitter* fitter = nullptr;
    UILayoutHandler* handler = nullptr;
};

TEST_F(UILayoutHandlerTest, TheLayoutRunsAfterAnEnableAndIsOffInTheFourthFrame) {
    row->SetActive(true);
    EXPECT_TRUE(group->enabled());
    // On at the end of three frames and off at the end of the fourth.
    EXPECT_EQ(FramesSwitchedOn(), 3);
    EXPECT_FLOAT_EQ(Rect(row)->rect().width, 200.0f);
}

TEST_F(UILayoutHandlerTest, ForceUpdateSwitchesItOnForFourFramesAgain) {
    row->SetActive(true);
    // Longer than the four frames of the first run, so the layout is off before the third child
    // arrives.
    World::StepFrames(6);
    ASSERT_FALSE(group->enabled());
    MakeElement("C", {0, 0, 100, 100}, row->transform())->AddComponent<LayoutElementProbe>();
    handler->ForceUpdate();
    EXPECT_TRUE(group->enabled());
    EXPECT_TRUE(fitter->enabled());
    World::Step();
    handler->ForceUpdate();  // a second call restarts the count
    // One frame has passed since the first call, so without a restart only two more would be
    // counted here.
    EXPECT_EQ(FramesSwitchedOn(), 3);
    EXPECT_FLOAT_EQ(Rect(row)->rect().width, 300.0f);
}

}  // namespace
}  // namespace Vantu::UI
