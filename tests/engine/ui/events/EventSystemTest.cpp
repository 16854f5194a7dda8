/*
 * Plays scripted touches through the event system and compares the handler calls they cause with
 * expected names. A typical test builds graphics on the fixture's canvas, queues a press, move or
 * release, advances one frame with World::Step and reads the log shared by the probes. Reading
 * through TakeLog also empties that log, so each comparison covers only what happened since the
 * previous one. The raycast test skips input and frames and queries the event system directly.
 */
#include <gtest/gtest.h>

#include "../../../support/WorldTest.h"
#include "UITestScene.h"

#include <engine/core/LogCapture.h>
#include <engine/input/ScriptedInput.h>
#include <engine/loop/World.h>
#include <engine/platform/Screen.h>
#include <engine/ui/CanvasGroup.h>
#include <engine/ui/Mask.h>
#include <engine/ui/RectMask2D.h>

#include <stdexcept>

using namespace UITestScene;

namespace {

class EventSystemTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The log is a static inside EventProbe and outlives each test, so it is emptied before
        // the scene is built as well as in TearDown.
        EventProbe::log().clear();
        events = MakeEventSystem();
        canvas = MakeCanvas("Canvas");
    }
    void TearDown() override {
        EventProbe::log().clear();
        WorldTest::TearDown();
    }
    std::vector<std::string> TakeLog() {
        std::vector<std::string> log = EventProbe::log();
        EventProbe::log().clear();
        return log;
    }
    // Casts at one point without running a frame; only the position of the event data is filled
    // in. The names keep the result order, topmost first.
    std::vector<std::string> HitsAt(Vector2 point) {
        PointerEventData probe;
        probe.position = point;
        std::vector<RaycastResult> results;
        events->RaycastAll(probe, results);
        std::vector<std::string> names;
        for (const RaycastResult& r : results) names.push_back(r.gameObject->name());
        return names;
    }

    // As a fixture member it is constructed before SetUp and destroyed after TearDown, so it is
    // there for every frame a test runs.
    ScriptedInput input;
    EventSystem* events = nullptr;
    Canvas* canvas = nullptr;
};

using Names = std::vector<std::string>;

// One scene serves all cases; its parts sit in separate screen areas so that each point exercises
// a single rule, apart from A, B and Top, which overlap on purpose.
TEST_F(EventSystemTest, RaycastOrdersByCanvasSortingThenReverseDrawOrder) {
    MakeGraphic(canvas->transform(), "A", {0, 0, 200, 200});
    MakeGraphic(canvas->transform(), "B", {100, 100, 200, 200});  // later sibling: on top of A
    Canvas* high = MakeCanvas("High", 5);
    MakeGraphic(high->transform(), "Top", {150, 150, 20, 20});
    // This canvas sorts above the others and its graphic fills the screen, so if a disabled
    // raycaster still counted, "Unseen" would head every result.
    Canvas* silent = MakeCanvas("NoRaycaster", 9);
    silent->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    MakeGraphic(silent->transform(), "Unseen", {0, 0, 1080, 1920});

    GameObject* group = MakeElement(canvas->transform(), "Group", {400, 0, 300, 300});
    group->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    MakeGraphic(group->transform(), "InGroup", {0, 0, 100, 100});
    MakeGraphic(canvas->transform(), "NotATarget", {800, 800, 50, 50})->SetRaycastTarget(false);
    Graphic* behindGroup = MakeGraphic(canvas->transform(), "Child", {0, 0, 1, 1});
    // Passing false keeps the local placement, so the 1 x 1 child moves from the canvas corner to
    // the parent's corner at (600, 600). The point (600.5, 600.5) then lies in both.
    behindGroup->transform()->SetParent(MakeGraphic(canvas->transform(), "Parent", {600, 600, 100, 100})->transform(), false);

    // Overflow is 300 wide inside a mask 100 wide, so x = 250 is within its own rectangle but
    // outside the mask. The same widths are used for the clip below, which has no graphic of its
    // own and so does not appear in the hits.
    Graphic* mask = MakeGraphic(canvas->transform(), "Mask", {0, 1000, 100, 100});
    mask->gameObject()->AddComponent<Mask>();
    MakeGraphic(mask->transform(), "Overflow", {0, 0, 300, 100});
    GameObject* clip = MakeElement(canvas->transform(), "Clip", {0, 1200, 100, 100});
    clip->AddComponent<RectMask2D>();
    MakeGraphic(clip->transform(), "Clipped", {0, 0, 300, 100});

    struct Case {
        Vector2 point;
        Names hits;
    };
    // At (160, 160) Top wins by its canvas order 5, then B comes before A because it is the later
    // sibling. At (250, 250) only B, covering 100 to 300, is left.
    const Case cases[] = {
        {{160, 160}, {"Top", "B", "A"}},
        {{50, 50}, {"A"}},
        {{250, 250}, {"B"}},
        {{410, 10}, {}},  // the group does not block raycasts: its subtree is not hit
        {{810, 810}, {}},
        {{600.5f, 600.5f}, {"Child", "Parent"}},  // children are drawn after their parent
        {{50, 1050}, {"Overflow", "Mask"}},
        {{250, 1050}, {}},  // outside the mask: its child is clipped there
        {{50, 1250}, {"Clipped"}},
        {{250, 1250}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.point.x) + "," + std::to_string(c.point.y));
        EXPECT_EQ(HitsAt(c.point), c.hits);
    }
}

// The panel has no graphic and is reached only through its child. Enter and Exit go to the whole
// chain of parents, child first, while Down, Up and Click stop at the first handler, so the panel
// logs none of those.
TEST_F(EventSystemTest, ATapDeliversEnterDownUpClickExitInOrder) {
    GameObject* panel = MakeElement(canvas->transform(), "Panel", {0, 0, 500, 500});
    panel->AddComponent<EventProbe>();
    MakeGraphic(panel->transform(), "Button", {100, 100, 100, 100})->gameObject()->AddComponent<EventProbe>();

    input.Press(0, {150, 150});
    World::Step();
    EXPECT_EQ(TakeLog(), (Names{"Button.Enter", "Panel.Enter", "Button.Down"}));
    input.Release(0);
    World::Step();
    // Up and Click come before the exits, since lifting the finger also ends its hover.
    EXPECT_EQ(TakeLog(), (Names{"Button.Up", "Button.Click1", "Button.Exit", "Panel.Exit"}));
}

TEST_F(EventSystemTest, ReleasedElsewhereTheClickIsLostAndHoverFollowsTheFinger) {
    MakeGraphic(canvas->transform(), "A", {0, 0, 100, 100})->gameObject()->AddComponent<EventProbe>();
    MakeGraphic(canvas->transform(), "B", {300, 0, 100, 100})->gameObject()->AddComponent<EventProbe>();

    input.Press(0, {50, 50});
    World::Step();
    input.Move(0, {350, 50});
    World::Step();
    input.Release(0);
    World::Step();
    // Up still goes to A, which took the press, though the finger is over B. The click is dropped
    // because press and release have different targets.
    EXPECT_EQ(TakeLog(), (Names{"A.Enter", "A.Down", "A.Exit", "B.Enter", "A.Up", "B.Exit"}));
}

TEST_F(EventSystemTest, TheClickGoesToTheHandlerAboveAnUnhandledGraphic) {
    GameObject* button = MakeGraphic(canvas->transform(), "Button", {0, 0, 300, 300})->gameObject();
    button->AddComponent<EventProbe>();
    MakeGraphic(button->transform(), "Label", {10, 10, 50, 50});
    input.Tap({20, 20});
    input.Tap({20, 20});  // within the multi-click time
    // Tap runs its own frames, so no Step is needed before the log is read. The point (20, 20)
    // lies on the label, which has no handler, so the events climb to the button.
    Names log = TakeLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Button.Click1"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Button.Click2"), 1);
}

// The threshold scales with the screen height: 10 x 960 / 1920 = 5 px. Travel exactly equal to it
// already starts the drag, as the second value of each case shows.
TEST_F(EventSystemTest, ADragStartsBeyondTheThresholdAndTakesThePress) {
    struct Case {
        int screenHeight;
        float below, beyond;  // finger travel in pixels
    };
    // 10 reference pixels: 10 px on a 1920 px screen, 5 px on a 960 px screen.
    for (Case c : {Case{1920, 9, 10}, Case{960, 4.5f, 5}}) {
        SCOPED_TRACE(c.screenHeight);
        Screen::SetResolution(c.screenHeight * 9 / 16, c.screenHeight);
        // The canvas must take over the new resolution before the raycasts, or the elements would
        // not match the pixel positions of the touches.
        Canvas::SyncWithScreen();
        EventProbe::log().clear();
        GameObject* list = MakeGraphic(canvas->transform(), "List", {0, 0, 400, 400})->gameObject();
        list->AddComponent<DragProbe>();
        MakeGraphic(list->transform(), "Item", {0, 0, 200, 200})->gameObject()->AddComponent<EventProbe>();

        input.Press(0, {50, 50});
        World::Step();
        // Item takes the press, but the drag family goes to List, the nearest parent that handles
        // it.
        EXPECT_EQ(TakeLog(), (Names{"Item.Enter", "Item.Down", "List.InitDrag"}));
        input.Move(0, {50, 50 + c.below});
        World::Step();
        EXPECT_EQ(TakeLog(), Names{});
        input.Move(0, {50, 50 + c.beyond});
        World::Step();
        // Item gets its Up as soon as the drag begins, between BeginDrag and the first Drag, so
        // the later release has no press left to click.
        EXPECT_EQ(TakeLog(), (Names{"List.BeginDrag", "Item.Up", "List.Drag"}));
        input.Release(0);
        World::Step();
        // No click: the drag took the press. Released over the list: a drop.
        EXPECT_EQ(TakeLog(), (Names{"List.Drop", "List.EndDrag", "Item.Exit"}));
        // The canvas is shared by both cases, so the list has to go before the next one builds its
        // own in the same place.
        Object::DestroyImmediate(list);
    }
}

// Stores what game code sees in Update for fingers 0 and 1. The vector is replaced each frame, so
// it holds the latest frame only, and a current event system must exist.
class OverUIProbe : public Behaviour {
public:
    std::vector<bool> seen;

protected:
    void Update() override {
        EventSystem* es = EventSystem::current();
        seen = {es->IsPointerOverGameObject(0), es->IsPointerOverGameObject(1)};
    }
};

TEST_F(EventSystemTest, IsPointerOverGameObjectAnswersForThisFrameBeforeUpdate) {
    MakeGraphic(canvas->transform(), "Button", {0, 0, 100, 100});
    auto* probe = GameObject::Create("Probe")->AddComponent<OverUIProbe>();
    World::Step();  // the probe starts

    input.Press(0, {50, 50});
    input.Press(1, {500, 500});
    World::Step();
    // Finger 1 at (500, 500) is down but over nothing, so being pressed alone does not count as
    // being over the UI.
    EXPECT_EQ(probe->seen, (std::vector<bool>{true, false}));
    input.Release(0);
    World::Step();  // the lifted touch still answers in its Ended frame
    EXPECT_EQ(probe->seen, (std::vector<bool>{true, false}));
    World::Step();
    EXPECT_EQ(probe->seen, (std::vector<bool>{false, false}));
}

class ThrowingHandler : public Behaviour, public IPointerDownHandler {
public:
    void OnPointerDown(PointerEventData&) override { throw std::runtime_error("handler failed"); }
};

// The throwing handler is added before the probe on the same object. The probe must still get its
// Down, and the press must survive the exception so that the release makes a click.
TEST_F(EventSystemTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
    LogCapture log;
    GameObject* button = MakeGraphic(canvas->transform(), "Button", {0, 0, 100, 100})->gameObject();
    button->AddComponent<ThrowingHandler>();
    button->AddComponent<EventProbe>();
    input.Tap({50, 50});
    EXPECT_TRUE(log.Contains("handler failed"));
    Names events = TakeLog();
    EXPECT_NE(std::find(events.begin(), events.end(), "Button.Down"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "Button.Click1"), events.end());
}

// Runs a function chosen by the test during pointer down and hands it the component, so it can
// destroy its own object. Set the action before any press, since calling an empty std::function
// throws.
class DownAction : public Behaviour, public IPointerDownHandler {
public:
    std::function<void(DownAction&)> action;
    void OnPointerDown(PointerEventData&) override { action(*this); }
};

TEST_F(EventSystemTest, AHandlerMaySwitchOffTheEventSystemOrDestroyItsObject) {
    struct Case {
        const char* name;
        std::function<void(DownAction&)> action;
    };
    const Case cases[] = {
        {"event system off", [this](DownAction&) { events->gameObject()->SetActive(false); }},
        {"object destroyed", [](DownAction& self) { Object::DestroyImmediate(self.gameObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventProbe::log().clear();
        // Held by Ref rather than a raw pointer, because one case destroys the button during the
        // press and the cleanup below refers to it again.
        Ref<GameObject> button = MakeGraphic(canvas->transform(), "Button", {0, 0, 100, 100})->gameObject();
        button->AddComponent<DownAction>()->action = c.action;
        button->AddComponent<EventProbe>();
        input.Press(0, {50, 50});
        input.Press(1, {60, 60});  // a second finger processed after the first one's handler ran
        World::Step();
        input.Release(0);
        input.Release(1);
        World::StepFrames(2);
        Names log = TakeLog();
        // Neither case may click: in one the system was off before the release, in the other the
        // pressed object is gone.
        EXPECT_EQ(std::count(log.begin(), log.end(), "Button.Click1"), 0);
        // Switched back on for the next case and for the final tap, which shows that no stale
        // press is left behind.
        events->gameObject()->SetActive(true);
        Object::DestroyImmediate(button.Get());
    }
    // Still working afterwards.
    MakeGraphic(canvas->transform(), "Next", {0, 0, 100, 100})->gameObject()->AddComponent<EventProbe>();
    input.Tap({50, 50});
    Names log = TakeLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Next.Click1"), 1);
}

TEST_F(EventSystemTest, ASecondEventSystemStaysIdle) {
    LogCapture log;
    EventSystem* second = MakeEventSystem();
    EXPECT_EQ(EventSystem::current(), events);
    EXPECT_TRUE(log.Contains("second event system"));
    MakeGraphic(canvas->transform(), "Button", {0, 0, 100, 100})->gameObject()->AddComponent<EventProbe>();
    input.Tap({50, 50});
    Names taps = TakeLog();
    EXPECT_EQ(std::count(taps.begin(), taps.end(), "Button.Click1"), 1);  // delivered once, not twice
    // Disabling the first system hands the role to the waiting one, with no need to create it
    // again.
    events->SetEnabled(false);
    EXPECT_EQ(EventSystem::current(), second);
}

}  // namespace
