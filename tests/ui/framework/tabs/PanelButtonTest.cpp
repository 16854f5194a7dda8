/*
 * Exercises the width and look of single panel buttons through SetSelected, whose second argument
 * chooses between an instant change and an animated one. The tests cover the target sizes for
 * several screen widths, repeated selection, and the animation while game time stands still. A
 * button is first put into a known state with an instant call, so that the animated call after it
 * has a real change to make.
 */
#include "tests/ui/framework/tabs/TabsFixture.h"

#include <gtest/gtest.h>

using namespace Vantu;
using namespace Vantu::Testing;

namespace {

class PanelButtonTest : public TabsFixture {};

TEST_F(PanelButtonTest, TheSelectedButtonAndTheOthersFillTheBarWidthCappedAt1100) {
    struct Case {
        const char* name;
        int screenWidth;
        bool leaderboard;
        float selected, other, height;
    };
    // Selected plus others add up to the bar width: 297.297 + 4 x 200.676 = 1100, and 687.5 + 2 x
    // 206.25 = 1100. At 1440 the cap still gives 1100, while at 900 the menu widths scale by
    // 900/1100, so 297.297 becomes 243.243.
    const Case cases[] = {
        {"menu bar", 1100, false, 297.297f, 200.676f, 200.0f},
        {"menu bar on a wide screen", 1440, false, 297.297f, 200.676f, 200.0f},
        {"leaderboard row", 1100, true, 687.5f, 206.25f, 208.0f},
        {"menu bar on a narrow screen", 900, false, 243.243f, 164.189f, 200.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::SetResolution(c.screenWidth, 1920);
        GameObject* object = UITestScene::MakeElement(canvas->transform(), "Tab", {0, 0, 10, 10});
        UI::PanelButton* button = c.leaderboard
                                      ? static_cast<UI::PanelButton*>(object->AddComponent<UI::LeaderboardPanelButton>())
                                      : object->AddComponent<UI::PanelButton>();
        button->SetSelected(true, true);
        EXPECT_NEAR(Width(button), c.selected, 0.001f);
        EXPECT_FLOAT_EQ(button->RectTransform()->rect().height, c.height);
        button->SetSelected(false, true);
        EXPECT_NEAR(Width(button), c.other, 0.001f);
        EXPECT_FALSE(button->IsUpdateInProgress());
        Object::DestroyImmediate(object);
    }
}

TEST_F(PanelButtonTest, SelectingTwiceWithoutInstantChangesNothing_InstantReappliesLookAndWidth) {
    TestMenuBar* bar = MakeBar<TestMenuBar>("UI/Parts/TestMenuBar");
    bar->gameObject()->SetActive(true);
    UI::MenuPanelButton* button = bar->GetButtons()[1];
    button->SetSelected(false, true);

    button->SetSelected(true, false);
    EXPECT_TRUE(button->IsUpdateInProgress());
    EXPECT_TRUE(Child(button, "Selected")->activeSelf());
    World::StepSeconds(0.1f);
    // Used as a marker: if the next call applied the look again, this child would come back on.
    Child(button, "Selected")->SetActive(false);
    button->SetSelected(true, false);  // a restart would end 0.1 s later
    // 0.1 + 0.25 = 0.35 s have passed since the first call, enough for the 0.3 s animation. Had
    // the second call restarted it, it would run until 0.4 s and still be in progress here.
    World::StepSeconds(0.25f);
    EXPECT_FALSE(button->IsUpdateInProgress());
    EXPECT_NEAR(Width(button), 297.297f, 0.001f);
    EXPECT_FALSE(Child(button, "Selected")->activeSelf());

    // Spoils the width on purpose, so the instant call has both a wrong size and a wrong look to
    // put right.
    button->RectTransform()->SetSizeDelta({10, 10});
    button->SetSelected(true, true);
    EXPECT_TRUE(Child(button, "Selected")->activeSelf());
    EXPECT_FALSE(Child(button, "Unselected")->activeSelf());
    EXPECT_NEAR(Width(button), 297.297f, 0.001f);
}

TEST_F(PanelButtonTest, TheWidthChangeAdvancesByAFixedStepPerFrameEvenWhilePaused) {
    GameObject* object = UITestScene::MakeElement(canvas->transform(), "Tab", {0, 0, 10, 10});
    auto* button = object->AddComponent<UI::PanelButton>();
    button->SetSelected(false, true);
    // With a time scale of zero, an animation driven by scaled time would never move. 0.3 s needs
    // 18 frames plus the starting one, so the 25 frames below leave a few to spare.
    Time::SetTimeScale(0.0f);
    button->SetSelected(true, false);
    World::StepFrames(25);  // 0.3 s at 60 frames a second, and a frame to start
    EXPECT_NEAR(Width(button), 297.297f, 0.001f);
    EXPECT_FALSE(button->IsUpdateInProgress());
}

}  // namespace
