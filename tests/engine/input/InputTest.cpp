/*
 * Plays scripted touches, keys and text through World::Step and checks what Input answers in each
 * frame. Calls on a ScriptedInput only change the script; Input sees them after the next
 * World::Step, which is why each check follows a step. Touch phases, mouse buttons and key edges
 * all come from comparing one frame with the one before, so the number of steps between calls
 * matters.
 */
#include <gtest/gtest.h>

#include "../../support/WorldTest.h"

#include <engine/core/LogCapture.h>
#include <engine/input/Input.h>
#include <engine/input/ScriptedInput.h>
#include <engine/loop/World.h>

#include <string>
#include <vector>

namespace {

using InputTouches = WorldTest;

// Writes the current touches as "finger:phase" separated by spaces, for example "0:Ended
// 1:Stationary", or an empty string when there are none. The phase's number indexes NAMES, so the
// names must stay in the order of the TouchPhase values.
std::string Phases() {
    std::string text;
    for (const Touch& t : Input::touches()) {
        static const char* NAMES[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
        if (!text.empty()) text += " ";
        text += std::to_string(t.fingerId) + ":" + NAMES[static_cast<int>(t.phase)];
    }
    return text;
}

TEST_F(InputTouches, PhasesFollowTheFramesAndALiftedTouchIsListedOnce) {
    ScriptedInput input;
    // act changes the script before the frame is stepped; expected is what Phases gives after it.
    struct Step {
        std::function<void()> act;
        std::string expected;
    };
    // The steps build on each other. Finger 0 is released in the fifth frame and listed as Ended
    // there, then is gone in the sixth, where finger 1 is listed alone as Canceled. The last frame
    // proves that a cancelled touch also leaves the list after one frame.
    const std::vector<Step> steps = {
        {[&] { input.Press(0, {100, 200}); }, "0:Began"},
        {[] {}, "0:Stationary"},
        {[&] { input.Move(0, {110, 190}); }, "0:Moved"},
        {[&] { input.Press(1, {500, 500}); }, "0:Stationary 1:Began"},
        {[&] { input.Release(0); }, "0:Ended 1:Stationary"},
        {[&] { input.Cancel(1); }, "1:Canceled"},
        {[] {}, ""},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        steps[i].act();
        World::Step();
        EXPECT_EQ(Phases(), steps[i].expected);
    }
}

TEST_F(InputTouches, PositionsAndDeltasComeFromTheSamples) {
    ScriptedInput input;
    input.Press(3, {10, 20});
    World::Step();
    // GetTouch takes a place in the list, not a finger id, so finger 3 is found at 0. A new touch
    // has no earlier position to measure from, so its delta is zero.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::zero());
    input.Move(3, {15, 12});
    World::Step();
    Touch moved = Input::GetTouch(0);
    EXPECT_EQ(moved.fingerId, 3);
    EXPECT_EQ(moved.position, Vector2(15, 12));
    // The delta is the new position minus the last frame's: (15 - 10, 12 - 20) = (5, -8).
    EXPECT_EQ(moved.deltaPosition, Vector2(5, -8));
    input.Release(3);
    World::Step();
    // The lifted touch keeps its last position and has not moved.
    Touch ended = Input::GetTouch(0);
    EXPECT_EQ(ended.phase, TouchPhase::Ended);
    EXPECT_EQ(ended.position, Vector2(15, 12));
    EXPECT_EQ(ended.deltaPosition, Vector2::zero());
}

// A tap shorter than a frame must not be lost, so its two phases are spread over two frames, Began
// first.
TEST_F(InputTouches, APressReleasedBeforeAnyFrameStillBeginsAndEnds) {
    ScriptedInput input;
    input.Press(0, {1, 1});
    input.Release(0);
    World::Step();
    EXPECT_EQ(Phases(), "0:Began");
    World::Step();
    EXPECT_EQ(Phases(), "0:Ended");
}

TEST_F(InputTouches, OutOfRangeTouchIsLoggedAndAnswersADefault) {
    LogCapture log;
    // Nothing is pressed, so the list is empty and index 2 lies past its end.
    Touch t = Input::GetTouch(2);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_TRUE(log.Contains("out of range"));
}

TEST_F(InputTouches, TheMouseReadsTheFirstTouchOnATouchDevice) {
    ScriptedInput input;
    input.Press(0, {40, 50});
    World::Step();
    // The button's down edge lasts for the Began frame alone, while GetMouseButton stays true as
    // long as the finger is held.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(40, 50));
    World::Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    input.Release(0);
    World::Step();  // the Ended frame: the button is up
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTouches, KeysTextAndGyroLastTheirSample) {
    ScriptedInput input;
    // PressKey is a whole keystroke, down in one frame and up in the next. KeyDown leaves the key
    // held, so A loses its down edge in the second frame but still reads as pressed.
    input.PressKey(KeyCode::Return);
    input.KeyDown(KeyCode::A);
    input.TypeText("hi");
    input.SetGyroRotationRate({0.5f, 0, 0});
    World::Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_EQ(Input::inputString(), "hi");
    EXPECT_EQ(Input::gyroRotationRate().x, 0.5f);
    World::Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Return));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputTouches, AWorldResetDropsTheSourceAndTheScriptReinstallsItself) {
    ScriptedInput input;
    input.Press(0, {1, 1});
    World::Step();
    // The reset forgets the source and every touch, but the script keeps its own record of finger
    // 0. The next Press installs the script again, and both fingers are then new to Input.
    World::Reset();
    EXPECT_EQ(Input::source(), nullptr);
    EXPECT_EQ(Input::touchCount(), 0);
    input.Press(1, {2, 2});
    World::Step();
    // The finger still held by the script begins again in the fresh world.
    EXPECT_EQ(Phases(), "0:Began 1:Began");
}

}  // namespace
