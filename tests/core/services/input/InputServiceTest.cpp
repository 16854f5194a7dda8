/*
 * Feeds scripted touches to the input service frame by frame and compares the pressed, hold and
 * released callbacks with an expected list. The fixture builds a canvas with a button, adds the
 * service and its listeners, and runs one frame before the test begins. Touch changes take effect
 * in the next step, so each test alternates between changing the input and stepping. The order of
 * the events matters as much as their number.
 */
#include "core/services/input/InputService.h"

#include "tests/support/ButtonCanvas.h"
#include "tests/support/WorldTest.h"

#include <engine/core/GameObject.h>
#include <engine/input/ScriptedInput.h>
#include <engine/loop/World.h>
#include <engine/ui/Canvas.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/events/EventSystem.h>
#include <engine/ui/events/GraphicRaycaster.h>

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace Vantu {
namespace {

/// A screen-space canvas with one 200 x 200 button graphic at (100, 100)
/// and the input service, each callback written to `events` as
/// "Pressed(x,y)", "Hold(x,y)" or "Released(x,y)".
class InputServiceTest : public WorldTest {
protected:
    // The listeners are added before the first step, so no callback can be missed.
    void SetUp() override {
        WorldTest::SetUp();
        TestSupport::BuildButtonCanvas();
        service = GameObject::Create("InputService")->AddComponent<InputService>();
        Listen();
        World::Step();  // Start switches the service on
    }

    void Listen() {
        // Coordinates are cut to whole numbers, so the expected texts need no decimals. The
        // closures keep a pointer to the fixture and write into its list.
        auto note = [this](const char* what) {
            return [this, what](Vector2 p) {
                events.push_back(std::string(what) + "(" + std::to_string(static_cast<int>(p.x)) + "," +
                                 std::to_string(static_cast<int>(p.y)) + ")");
            };
        };
        service->AddOnPressed(Handler<Vector2>::Closure(1, note("Pressed"), "pressed"));
        service->AddOnHold(Handler<Vector2>::Closure(2, note("Hold"), "hold"));
        service->AddOnReleased(Handler<Vector2>::Closure(3, note("Released"), "released"));
    }

    ScriptedInput input;
    InputService* service = nullptr;
    std::vector<std::string> events;
};

// FIELD lies off the button and BUTTON on it; where a touch begins decides whether it counts as a
// press.
const Vector2 FIELD{600, 1200};
const Vector2 BUTTON{200, 200};

TEST_F(InputServiceTest, StoresItselfAsTheInstanceAndStartsEnabled) {
    EXPECT_EQ(InputService::Instance(), service);
    EXPECT_TRUE(service->Enabled());
    EXPECT_FALSE(service->IsPressed());
}

TEST_F(InputServiceTest, AThreeFramePressGivesOnePressThreeHoldsAndOneRelease) {
    input.Press(0, FIELD);
    World::Step();  // Began
    EXPECT_TRUE(service->IsPressed());
    EXPECT_EQ(service->Point(), FIELD);
    World::Step();  // Stationary
    input.Release(0);
    World::Step();  // Ended: the lifted touch is still listed
    World::Step();  // no touch
    // The first frame gives both the press and a hold. The frame in which the finger lifts still
    // holds, and the release follows one frame later. By then there is no touch to read a position
    // from, so it carries (0,0); listeners must not use it as the place of the lift.
    EXPECT_EQ(events, (std::vector<std::string>{"Pressed(600,1200)", "Hold(600,1200)", "Hold(600,1200)",
                                                "Hold(600,1200)", "Released(0,0)"}));
    EXPECT_FALSE(service->IsPressed());
    World::StepFrames(3);
    EXPECT_EQ(events.size(), 5u);
}

TEST_F(InputServiceTest, ATapStartingOnAButtonRaisesNothing) {
    input.Tap(BUTTON);
    input.Drag(BUTTON, FIELD, 5);  // moving off the button does not start it either
    World::StepFrames(2);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(service->IsPressed());
}

TEST_F(InputServiceTest, ATouchFromTheFieldKeepsHoldingOverAButton) {
    input.Press(0, FIELD);
    World::Step();
    for (int i = 1; i <= 4; ++i) {
        // The steps go through (500,950), (400,700) and (300,450) to (200,200).
        input.Move(0, Vector2::Lerp(FIELD, BUTTON, i / 4.0f));
        World::Step();
    }
    // Checks the premise: without the pointer really being over the button, the rest would prove
    // nothing.
    ASSERT_TRUE(EventSystem::current()->IsPointerOverGameObject(0));
    EXPECT_TRUE(service->IsPressed());
    // Pressed and Hold from the first frame plus one Hold for each of the four moves make six.
    EXPECT_EQ(events.size(), 6u);
    EXPECT_EQ(events.back(), "Hold(200,200)");
    EXPECT_EQ(service->Point(), BUTTON);
}

TEST_F(InputServiceTest, ASecondFingerDoesNotStartAnotherPress) {
    input.Press(0, FIELD);
    World::Step();
    input.Press(1, {300, 1500});
    World::StepFrames(2);
    EXPECT_EQ(events.front(), "Pressed(600,1200)");
    EXPECT_EQ(std::count(events.begin(), events.end(), "Pressed(600,1200)"), 1);
    // The point stays with the finger that pressed first.
    EXPECT_EQ(service->Point(), FIELD);
}

TEST_F(InputServiceTest, DisablingDuringAHoldDropsThePressWithoutARelease) {
    input.Press(0, FIELD);
    World::StepFrames(2);
    service->SetEnabled(false);
    World::Step();
    // The press ends without a Released, and lifting the finger later does not bring one. A
    // listener that undoes something on release must therefore handle a disabled service on its
    // own.
    EXPECT_FALSE(service->IsPressed());
    input.Release(0);
    World::StepFrames(3);
    EXPECT_EQ(events, (std::vector<std::string>{"Pressed(600,1200)", "Hold(600,1200)", "Hold(600,1200)"}));
}

TEST_F(InputServiceTest, AFollowedTouchCountsAtOnceAfterReEnabling) {
    // The touch that was followed when input went off is still followed:
    // switching back on presses again without a new Began.
    input.Press(0, FIELD);
    World::Step();
    service->SetEnabled(false);
    World::StepFrames(2);
    // Drops the events from before, so the list shows what switching on again causes.
    events.clear();
    service->SetEnabled(true);
    World::Step();
    EXPECT_EQ(events, (std::vector<std::string>{"Pressed(600,1200)", "Hold(600,1200)"}));
}

}  // namespace
}  // namespace Vantu
