/*
 * Checks that the screen's size, safe area and sleep timeout hold their values, log changes and
 * refuse a bad size.
 */
#include <engine/core/LogCapture.h>
#include <engine/core/StaticState.h>
#include <engine/platform/Screen.h>

#include <gtest/gtest.h>

namespace {
class ScreenTest : public ::testing::Test {
protected:
    // The screen's values are static, so they would carry over into the next test without this
    // reset.
    void TearDown() override { StaticState::ResetAll(); }
    LogCapture log;
};
}  // namespace

TEST_F(ScreenTest, SafeAreaFollowsTheResolutionUntilSet) {
    Screen::SetResolution(720, 1280);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 720, 1280));
    // Once set by hand, the safe area stays as it is when the resolution changes afterwards.
    Screen::SetSafeArea(Rect(0, 40, 720, 1200));
    Screen::SetResolution(1080, 1920);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 40, 720, 1200));
}

TEST_F(ScreenTest, ChangesAreLoggedAndBadSizesRefused) {
    Screen::SetResolution(800, 600);
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
    EXPECT_TRUE(log.Contains("800 x 600"));
    EXPECT_TRUE(log.Contains("sleep timeout -1"));
    EXPECT_TRUE(log.errors().empty());
    Screen::SetResolution(0, 600);
    EXPECT_EQ(log.errors().size(), 1u);
    // The refused call changes nothing: the width is still 800 from the size before it.
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep);
}
