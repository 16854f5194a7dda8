// The window's input, fed with SDL events pushed into SDL's own queue (video
// on the dummy driver), read through the engine's Input as the game reads it.
#include "../../support/SdlTestEvents.h"
#include "../../support/WorldTest.h"

#include <engine/input/Input.h>
#include <engine/loop/World.h>
#include <engine/platform/Application.h>
#include <engine/platform/Screen.h>
#include <engine/window/SdlInputSource.h>

#include <gtest/gtest.h>

#ifdef VANTU_HAS_SDL2
#include <SDL.h>
#endif

#include <functional>
#include <memory>
#include <string>

namespace {

using namespace TestSupport;

// Installs a real SdlInputSource behind Input for each test. Events are pushed into SDL's queue,
// World::Step takes them in, and the checks read the result from Input.
class SdlInput : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        ASSERT_TRUE(video.error().empty()) << video.error();
        std::string reason;
        source = SdlInputSource::Create(reason);
        ASSERT_NE(source, nullptr) << reason;
        Input::SetSource(source.get());
        // Expected positions depend on this size: a mouse row y counted from the top becomes 960 -
        // 1 - y from the bottom.
        Screen::SetResolution(540, 960);
    }
    void TearDown() override {
        // Input was given a plain pointer, so it is detached before the source is destroyed.
        Input::SetSource(nullptr);
        source.reset();
        WorldTest::TearDown();
    }

    // Writes the frame's touches in the order Input lists them, as in 0:Began@100,759 for finger
    // 0, separated by spaces. Coordinates are cut to whole numbers, and an empty string means no
    // touch.
    static std::string Touches() {
        // Indexed by the numeric value of the touch phase, so the order here must match that enum.
        static const char* NAMES[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
        std::string text;
        for (const Touch& t : Input::touches()) {
            if (!text.empty()) text += " ";
            text += std::to_string(t.fingerId) + ":" + NAMES[static_cast<int>(t.phase)] + "@" +
                    std::to_string(static_cast<int>(t.position.x)) + "," + std::to_string(static_cast<int>(t.position.y));
        }
        return text;
    }

    // Declared before source, so the video is set up first and torn down last.
    SdlDummyVideo video;
    std::unique_ptr<SdlInputSource> source;
};

TEST_F(SdlInput, TheLeftButtonIsFingerZeroWithTheRowsCountedFromTheBottom) {
    struct Frame {
        std::function<void()> events;
        std::string touches;
        bool held;
    };
    // Each row is one frame. Motion without a button gives no touch, row 200 reads as 960 - 1 -
    // 200 = 759, and of two motions in one frame the last position counts.
    const Frame frames[] = {
        {[] { PushMouseMotion(100, 200); }, "", false},
        {[] { PushMouseButton(true, 100, 200); }, "0:Began@100,759", true},
        {[] {}, "0:Stationary@100,759", true},
        {[] { PushMouseMotion(110, 0); PushMouseMotion(120, 10); }, "0:Moved@120,949", true},
        {[] { PushMouseButton(false, 130, 959); }, "0:Ended@120,949", false},
        {[] {}, "", false},
    };
    for (std::size_t i = 0; i < std::size(frames); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        frames[i].events();
        World::Step();
        EXPECT_EQ(Touches(), frames[i].touches);
        EXPECT_EQ(Input::GetMouseButton(0), frames[i].held);
        EXPECT_TRUE(Input::mousePresent());
    }
    // The release came at row 959, which is 0 from the bottom. The pointer moved there, although
    // the ended touch kept its last held position, (120, 949).
    EXPECT_EQ(Input::mousePosition(), Vector2(130, 0));
}

// The release is held over to the following frame, so code that polls once a frame sees both
// edges. Without SDL2 the body is empty.
TEST_F(SdlInput, APressAndReleaseBetweenTwoFramesIsStillSeenDownOnce) {
#ifdef VANTU_HAS_SDL2
    PushMouseButton(true, 10, 959);
    PushMouseButton(false, 10, 959);
    // SDL numbers the right button 3, and Input reads it as button 1.
    PushMouseButton(true, 50, 50, 3);
    PushMouseButton(false, 50, 50, 3);
    PushKey(true, SDLK_SPACE);
    PushKey(false, SDLK_SPACE);
    World::Step();
    EXPECT_EQ(Touches(), "0:Began@10,0");
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(1)) << "the right button";
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    World::Step();
    EXPECT_EQ(Touches(), "0:Ended@10,0");
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    World::Step();
    EXPECT_EQ(Touches(), "");
#endif
}

TEST_F(SdlInput, APressAfterAnUnseenReleaseWaitsForTheReleaseSoTwoTapsStayTwo) {
#ifdef VANTU_HAS_SDL2
    // Held and seen, then up here and down there before the next frame.
    PushMouseButton(true, 100, 200);
    World::Step();
    // The finger was already seen down, so this release is reported at once and the new press has
    // to wait a frame. Merged into one frame, the two would look like a single unbroken hold.
    PushMouseButton(false, 100, 200);
    PushMouseButton(true, 400, 800);
    PushKey(true, SDLK_SPACE);
    World::Step();
    EXPECT_EQ(Touches(), "0:Ended@100,759");
    EXPECT_FALSE(Input::GetKey(KeyCode::Space)) << "events after the held-back press wait with it";
    World::Step();
    EXPECT_EQ(Touches(), "0:Began@400,159");
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));

    // Two whole clicks and a key tapped twice before one frame: each is seen down, then up.
    PushMouseButton(false, 400, 800);
    // One frame shows the release and the next is empty, so the clicks below start with no touch
    // left over.
    World::Step();
    World::Step();
    PushMouseButton(true, 10, 10);
    PushMouseButton(false, 10, 10);
    PushMouseMotion(300, 300);
    PushMouseButton(true, 20, 20);
    PushMouseButton(false, 20, 20);
    // Four events take four frames: rows 10 and 20 become 949 and 939, and the motion to (300,
    // 300) between the clicks shows in neither.
    const char* expected[] = {"0:Began@10,949", "0:Ended@10,949", "0:Began@20,939", "0:Ended@20,939", ""};
    for (const char* frame : expected) {
        World::Step();
        EXPECT_EQ(Touches(), frame) << "a click lands where it was made, not where the pointer went";
    }
#endif
}

TEST_F(SdlInput, LosingTheFocusCancelsFingersAndLetsGoOfButtonsAndKeys) {
#ifdef VANTU_HAS_SDL2
    PushMouseButton(true, 100, 200);
    PushKey(true, SDLK_a);
    World::Step();
    // No release events are pushed; losing the focus alone has to end the touch, the button and
    // the key.
    PushFocusLost();
    World::Step();
    EXPECT_EQ(Touches(), "0:Canceled@100,759");
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    World::Step();
    EXPECT_EQ(Touches(), "");
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
#endif
}

TEST_F(SdlInput, FingersAreTouchesWithSmallIdsAndTheMouseReadsTheFirst) {
    // Finger positions are fractions of the screen from its top left: 0.5 * 540 = 270 and (1 -
    // 0.25) * 960 = 720. SDL's id 9001 becomes finger 0.
    PushFinger(FingerEvent::Down, 9001, 0.5f, 0.25f);
    // SDL's mouse copy of the same touch must not add a second contact.
    PushMouseButton(true, 270, 240, 1, true);
    World::Step();
    EXPECT_EQ(Touches(), "0:Began@270,720");
    // A mouse event that SDL made from a touch does not count as a mouse being there, though the
    // position and button 0 still follow the first finger.
    EXPECT_FALSE(Input::mousePresent());
    EXPECT_EQ(Input::mousePosition(), Vector2(270, 720));
    EXPECT_TRUE(Input::GetMouseButton(0));

    PushFinger(FingerEvent::Down, 42, 0.0f, 1.0f);
    PushFinger(FingerEvent::Motion, 9001, 1.0f, 0.0f);
    PushMouseMotion(0, 0, true);
    World::Step();
    // Fractions reach the full edge, so the top row gives 960 here, where a mouse at row 0 would
    // give 959.
    EXPECT_EQ(Touches(), "0:Moved@540,960 1:Began@0,0");

    PushFinger(FingerEvent::Up, 9001, 1.0f, 0.0f);
    World::Step();
    EXPECT_EQ(Touches(), "0:Ended@540,960 1:Stationary@0,0");
    // A new finger takes the lowest free id again.
    PushFinger(FingerEvent::Down, 77, 0.1f, 0.5f);
    World::Step();
    // Id 0 is free once its ended frame has passed. The new finger is listed after the older one,
    // so list order follows arrival rather than id.
    EXPECT_EQ(Touches(), "1:Stationary@0,0 0:Began@54,480");
}

TEST_F(SdlInput, KeysTextAndTheWheel) {
#ifdef VANTU_HAS_SDL2
    PushKey(true, SDLK_a);
    PushKey(true, SDLK_F3);
    PushKey(true, SDLK_PRINTSCREEN);  // not a key the game reads
    PushText("h\xC3\xA9");
    PushKey(true, SDLK_BACKSPACE);
    PushKey(true, SDLK_BACKSPACE, true);
    PushKey(true, SDLK_RETURN);
    PushWheel(0.0f, 2.0f);
    // The last argument marks a flipped wheel, whose amounts are negated: (0, 2) and (-1, -1) add
    // up to (-1, 1).
    PushWheel(1.0f, 1.0f, true);
    World::Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::F3));
    EXPECT_TRUE(Input::GetKey(KeyCode::Backspace));
    // Text, deletions and Return are joined in the order they arrived; the press of Backspace and
    // its repeat give one deletion each.
    EXPECT_EQ(Input::inputString(), "h\xC3\xA9\b\b\n") << "a held Backspace deletes again";
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(-1.0f, 1.0f));

    PushKey(true, SDLK_a, true);
    World::Step();
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A)) << "a repeat is the same press";
    // A key event for a letter adds no character by itself; letters come from text events, and
    // each frame starts with an empty string.
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2::zero());

    PushKey(false, SDLK_a);
    World::Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    // F3 was never released, so it stays held across frames without further events.
    EXPECT_TRUE(Input::GetKey(KeyCode::F3));
#endif
}

TEST_F(SdlInput, TheCloseButtonAsksToQuitAndAResizeSetsTheScreen) {
    EXPECT_FALSE(Application::quitRequested());
    PushResize(720, 1280);
    PushQuit();
    World::Step();
    // Quitting is only a request that the program can read, and the world goes on stepping below.
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_EQ(Screen::width(), 720);
    EXPECT_EQ(Screen::height(), 1280);
    // Rows are now flipped against the new height.
    PushMouseButton(true, 0, 0);
    World::Step();
    // With the new height the top row is 1280 - 1 - 0 = 1279.
    EXPECT_EQ(Touches(), "0:Began@0,1279");
}

}  // namespace
