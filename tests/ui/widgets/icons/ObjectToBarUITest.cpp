/*
 * Flies pooled icons to a point or a moving rectangle and checks flight time, path, spin, landing
 * report and return to the pool. A flight starts with Init, whose callback adds to the entry of
 * `landings` for that slot, and SecondsUntilLanded steps the world until that entry changes. The
 * entries are never reset within a test, so a second landing of the same flight shows as a 2.
 * Flight times are measured in real seconds, and some tests slow the game clock to tell the two
 * clocks apart.
 */
#include "ui/widgets/icons/IconTypes.h"
#include "ui/widgets/icons/ObjectToBarKinds.h"
#include "ui/widgets/icons/ObjectToBarUI.h"

#include "core/services/pools/Pool.h"

#include "tests/ui/framework/buttons/WidgetFixture.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/loop/Time.h>
#include <engine/loop/World.h>
#include <engine/platform/Screen.h>
#include <engine/resources/Resources.h>
#include <engine/ui/Canvas.h>
#include <engine/ui/Image.h>
#include <engine/ui/RectTransform.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace Vantu;
using namespace Vantu::UI;

namespace {

// A linear move (the position is the flight's progress), a scale curve from
// 1 to 0.5, and the spin range given per template.
std::string IconTemplate(const std::string& kind, const std::string& spin = "[20, 90]") {
    // `kind` is both the object's name and the type of its component, and `spin` is pasted in as
    // it is, so it must be a JSON array of two numbers. The shown scale is the curve's value times
    // `_maxScale`: 1.2 at the start and 0.6 at the end.
    return R"({"name": ")" + kind + R"(", "components": [
        {"type": "RectTransform", "sizeDelta": [96, 96]},
        {"type": ")" + kind + R"(", "_graphic": {"ref": "Icon", "type": "Image"},
         "_moveCurve": {"keys": [{"time": 0, "value": 0, "inTangent": 1, "outTangent": 1},
                                 {"time": 1, "value": 1, "inTangent": 1, "outTangent": 1}]},
         "_scaleCurve": {"keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0.5}]},
         "_time": 1, "_maxScale": 1.2, "_rotateOverTimeAngles": )" + spin + R"(}],
      "children": [{"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})";
}

/// A 1080 x 1920 screen, so the canvas scale is 1 and canvas units are
/// pixels from the screen centre; pools of flying icons made from test
/// templates; each icon launched records its landings.
class ObjectToBarUITest : public Testing::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        RegisterIconTypes();
        // The resolution comes before the sync, which then fits the canvas to it. The distances
        // and positions in the tests rest on the resulting scale of 1.
        Screen::SetResolution(1080, 1920);
        Canvas::SyncWithScreen();
    }

    template <class T>
    std::shared_ptr<Pool> MakePool(const std::string& spin = "[20, 90]") {
        // The counter gives each template a path of its own, so two pools of one kind can have
        // different spins in the same test.
        const std::string path = "Icons/" + std::to_string(_templates++);
        WriteResource(path, IconTemplate(TypeRegistry::NameOf<T>(), spin));
        return std::make_shared<Pool>(Resources::Load<T>(path));
    }

    /// Takes a copy, hangs it under the canvas and flies it; its landings
    /// are counted in `landings[slot]`.
    ObjectToBarUI* Launch(Pool& pool, Vector2 start, Vector3 end, int slot, float timeOffset = 0.0f) {
        auto* icon = dynamic_cast<ObjectToBarUI*>(pool.TakeElement({}));
        icon->transform()->SetParent(canvas->transform(), false);
        // Must happen before Init, as the callback indexes `landings` without a check. Growing
        // keeps the counts of earlier slots.
        if (landings.size() <= static_cast<std::size_t>(slot)) landings.resize(slot + 1, 0);
        // The callback keeps the slot number and not a reference to the entry, because a later
        // launch may resize the vector and move its entries.
        icon->Init(start, Color::white(), end, [this, slot] { ++landings[slot]; }, timeOffset);
        // Without a rectangle the icon flies to `end`. A test that wants a rectangle sets it after
        // Launch, or this line would undo it.
        icon->SetTargetRect(nullptr);
        return icon;
    }

    /// Real seconds from now until `landings[slot]` counts one.
    float SecondsUntilLanded(int slot) {
        const float start = Time::realtimeSinceStartup();
        // The cap of 600 frames, ten seconds at 60 a second, lets a flight that never lands fail
        // at the check below instead of hanging the run.
        for (int frame = 0; frame < 60 * 10 && landings[slot] == 0; ++frame) World::Step();
        EXPECT_EQ(landings[slot], 1);
        return Time::realtimeSinceStartup() - start;
    }

    static Vector3 CanvasPosition(Transform* transform) {
        // A transform's position counts from the screen's corner, so the centre of 1080 x 1920,
        // (540, 960), is taken off to compare with the canvas units given to Init.
        return transform->position() - Vector3(540.0f, 960.0f, 0.0f);
    }

    // Indexed by the slot given to Launch: 0 while the icon flies, 1 once it has landed.
    std::vector<int> landings;

private:
    int _templates = 0;
};

constexpr float FRAME = 1.0f / 60.0f;

TEST_F(ObjectToBarUITest, FlightTimeGrowsWithTheDistanceInHalfScreenHeightsAndNeverFallsBelowTheBaseTime) {
    struct Case {
        float distance;
        float timeOffset;
        float seconds;
    };
    // The game runs at a quarter speed meanwhile: icons fly on real time.
    Time::SetTimeScale(0.25f);
    auto pool = MakePool<BrickToBarUI>();
    // The base time of 1 s covers 960 units, so 1,920 units take 2 s. An offset of 0.4 makes that
    // (1 + 0.4) x 2 = 2.8 s. The floor applies to the finished product: 100 units with the same
    // offset come to about 0.15 s and are raised to 1 s, not to 1.4 s.
    const Case cases[] = {{480.0f, 0.0f, 1.0f}, {960.0f, 0.0f, 1.0f}, {1920.0f, 0.0f, 2.0f},
                          {1920.0f, 0.4f, 2.8f}, {100.0f, 0.4f, 1.0f}};
    int slot = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.distance) + " units, offset " + std::to_string(c.timeOffset));
        Launch(*pool, {0.0f, -c.distance / 2}, {0.0f, c.distance / 2, 0.0f}, slot, c.timeOffset);
        // One frame of start-up and at most one of rounding on each side.
        EXPECT_NEAR(SecondsUntilLanded(slot), c.seconds, 2.5f * FRAME);
        ++slot;
    }
}

TEST_F(ObjectToBarUITest, FlightFollowsTheMoveAndScaleCurvesFromTheStartToTheEnd) {
    // A coin stays out of its pool for a second after landing, so its final position, scale and
    // hidden graphic can still be read below.
    auto pool = MakePool<CoinToBarUI>();
    // 1,920 units: a two-second flight.
    ObjectToBarUI* icon = Launch(*pool, {-200.0f, -960.0f}, {-200.0f, 960.0f, 0.0f}, 0);
    World::StepSeconds(1.0f);
    const Vector3 halfway = CanvasPosition(icon->transform());
    EXPECT_NEAR(halfway.x, -200.0f, 0.01f);
    // The icon covers 16 units a frame here, so the tolerance of 32 allows for two frames.
    EXPECT_NEAR(halfway.y, 0.0f, 1920.0f * FRAME);
    // Halfway through, the scale curve from 1 to 0.5 stands at 0.75, and times 1.2 that gives 0.9.
    EXPECT_NEAR(icon->transform()->localScale().x, 0.75f * 1.2f, 0.02f);

    SecondsUntilLanded(0);
    const Vector3 landed = CanvasPosition(icon->transform());
    // The tolerance is far below one frame's 16 units, so the last step must end on the target and
    // not run past it.
    EXPECT_NEAR(landed.y, 960.0f, 0.01f);
    EXPECT_NEAR(icon->transform()->localScale().x, 0.5f * 1.2f, 1e-4f);
    EXPECT_FALSE(icon->Graphic()->enabled()) << "a landed icon hides while it waits to go back";
}

TEST_F(ObjectToBarUITest, EveryFlightEndsTurnedByItsWholeSpinWithinTheRangeEitherWay) {
    // A fixed spin shows the whole of it is applied; the default range shows
    // both directions and the bounds.
    auto fixed = MakePool<BrickToBarUI>("[45, 45]");
    auto ranged = MakePool<BrickToBarUI>();
    int turnedLeft = 0;
    int turnedRight = 0;
    for (int flight = 0; flight < 24; ++flight) {
        const bool isFixed = flight < 4;
        // 300 units stay under the 1 s floor, so every flight takes the same second and only the
        // spin differs.
        ObjectToBarUI* icon = Launch(isFixed ? *fixed : *ranged, {0.0f, 0.0f}, {0.0f, 300.0f, 0.0f}, flight);
        SecondsUntilLanded(flight);
        // A copy going back keeps its local rotation.
        float angle = icon->transform()->localEulerAngles().z;
        // Euler angles are read as 0 to 360, so a turn of -45 arrives as 315; taking off 360
        // brings back its direction.
        if (angle > 180.0f) angle -= 360.0f;
        if (isFixed) {
            EXPECT_NEAR(std::fabs(angle), 45.0f, 0.01f) << "flight " << flight;
        } else {
            EXPECT_GE(std::fabs(angle), 20.0f - 0.01f) << "flight " << flight;
            EXPECT_LE(std::fabs(angle), 90.0f + 0.01f) << "flight " << flight;
        }
        (angle > 0.0f ? turnedLeft : turnedRight) += 1;
    }
    EXPECT_GT(turnedLeft, 0);
    EXPECT_GT(turnedRight, 0);
}

TEST_F(ObjectToBarUITest, AnIconHeadsForItsTargetRectangleWhereverItMovesButKeepsItsFlightTime) {
    auto pool = MakePool<CoinToBarUI>();
    auto* target = static_cast<RectTransform*>(GameObject::Create<RectTransform>("Bar")->transform());
    target->SetParent(canvas->transform(), false);
    target->SetPosition(Vector3(540.0f + 300.0f, 960.0f + 800.0f, 0.0f));

    // The end point passed (the canvas origin) sizes the flight: 480 units, 1 s.
    ObjectToBarUI* icon = Launch(*pool, {0.0f, -480.0f}, Vector3::zero(), 0);
    // Has to follow Launch, which sets the target to null.
    icon->SetTargetRect(target);
    World::StepSeconds(0.5f);
    // At half time the bar moves to (-400, 600). Landing there shows that the icon follows the
    // rectangle during the flight. The half second still to go shows that the time stays fixed,
    // since the way from the start to the new place is about 1,152 units and would take 1.2 s.
    target->SetPosition(Vector3(540.0f - 400.0f, 960.0f + 600.0f, 0.0f));

    EXPECT_NEAR(SecondsUntilLanded(0), 0.5f, 2.5f * FRAME);
    const Vector3 landed = CanvasPosition(icon->transform());
    EXPECT_NEAR(landed.x, -400.0f, 0.01f);
    EXPECT_NEAR(landed.y, 600.0f, 0.01f);
}

TEST_F(ObjectToBarUITest, AnIconGoesBackToItsPoolAtOnceOrAfterASecondOfItsOwnTime) {
    struct Case {
        const char* kind;
        std::shared_ptr<Pool> pool;
        float backAfterRealSeconds;
    };
    // At half speed: a second of game time is two real ones.
    Time::SetTimeScale(0.5f);
    // Bricks go back at once. Coins and crystals return after one real second, so their wait
    // ignores the half speed; stars and cards need two real seconds, so theirs runs on game time.
    Case cases[] = {{"BrickToBarUI", MakePool<BrickToBarUI>(), 0.0f},
                    {"CoinToBarUI", MakePool<CoinToBarUI>(), 1.0f},
                    {"CrystalToBarUI", MakePool<CrystalToBarUI>(), 1.0f},
                    {"StarToBarUI", MakePool<StarToBarUI>(), 2.0f},
                    {"CardToBarUI", MakePool<CardToBarUI>(), 2.0f}};
    int slot = -1;
    for (Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ++slot;
        Pool& pool = *c.pool;
        // The next flight starts in the landing frame itself.
        auto* first = dynamic_cast<ObjectToBarUI*>(pool.TakeElement({}));
        first->transform()->SetParent(canvas->transform(), false);
        landings.push_back(0);
        ObjectToBarUI* next = nullptr;
        // The lambda takes its other names by reference, but `slot` moves on with the loop, so the
        // number of this flight is copied.
        const int landedSlot = slot;
        first->Init({0.0f, 0.0f}, Color::white(), {0.0f, 100.0f, 0.0f},
                    [&, landedSlot] {
                        ++landings[landedSlot];
                        // Taken inside the callback to see the pool at the moment of landing: it
                        // can hand out `first` again only if that copy went back before the
                        // callback ran.
                        next = dynamic_cast<ObjectToBarUI*>(pool.TakeElement({}));
                    },
                    0.0f);
        SecondsUntilLanded(slot);
        ASSERT_NE(next, nullptr);
        if (c.backAfterRealSeconds == 0.0f) {
            EXPECT_EQ(next, first) << "the landed copy is ready again at once";
            continue;
        }
        EXPECT_NE(next, first) << "the landed copy is still taken";
        EXPECT_TRUE(first->gameObject()->activeSelf());
        // The two steps close in on the return: three frames before the time the copy must still
        // be out, and one frame after it must be gone.
        World::StepSeconds(c.backAfterRealSeconds - 3 * FRAME);
        EXPECT_TRUE(first->gameObject()->activeSelf()) << "still waiting";
        World::StepSeconds(4 * FRAME);
        EXPECT_FALSE(first->gameObject()->activeSelf()) << "back in its pool";
        EXPECT_EQ(landings[slot], 1) << "going back is no second landing";
    }
}

TEST_F(ObjectToBarUITest, ClearingThePoolLandsEveryIconStillInFlightOnceAndNoLandedOneAgain) {
    // Two counters of one currency share the pool; one clears it.
    auto pool = MakePool<CoinToBarUI>();
    Launch(*pool, {0.0f, 0.0f}, {0.0f, 100.0f, 0.0f}, 0);  // lands first, then waits its second
    ObjectToBarUI* mine = Launch(*pool, {0.0f, -960.0f}, {0.0f, 960.0f, 0.0f}, 1);
    ObjectToBarUI* theirs = Launch(*pool, {100.0f, -960.0f}, {100.0f, 960.0f, 0.0f}, 2);
    SecondsUntilLanded(0);
    // Now the pool has copies in both states: the first has landed and is waiting out its second,
    // the other two are about 1.25 s into flights of 2 s.
    World::StepSeconds(0.25f);
    ASSERT_EQ(landings, (std::vector<int>{1, 0, 0}));

    pool->ClearPool();

    EXPECT_EQ(landings, (std::vector<int>{1, 1, 1})) << "the flights in the air report their landing";
    EXPECT_FALSE(mine->gameObject()->activeSelf());
    EXPECT_FALSE(theirs->gameObject()->activeSelf());
    EXPECT_EQ(pool->TakenCount(), 0);
    // Three seconds outlast both the rest of the flights and the first copy's wait, so any timer
    // that survived the clearing would have fired.
    World::StepSeconds(3.0f);
    EXPECT_EQ(landings, (std::vector<int>{1, 1, 1})) << "no flight lands twice";
}

TEST_F(ObjectToBarUITest, ACopyLaunchedAgainInFlightReportsTheEarlierFlightOnceAndFliesTheNewOne) {
    auto pool = MakePool<BrickToBarUI>();
    ObjectToBarUI* icon = Launch(*pool, {0.0f, -960.0f}, {0.0f, 960.0f, 0.0f}, 0);
    World::StepSeconds(0.5f);
    // The entry for the second flight must exist before Init passes on a callback that writes to
    // it.
    landings.push_back(0);
    // Init is called on the flying copy itself, without the pool. The check that follows steps no
    // frame, so the earlier flight has to be reported within this call.
    icon->Init({0.0f, 0.0f}, Color::white(), {0.0f, 100.0f, 0.0f}, [this] { ++landings[1]; }, 0.0f);
    EXPECT_EQ(landings, (std::vector<int>{1, 0}));
    EXPECT_NEAR(SecondsUntilLanded(1), 1.0f, 2.5f * FRAME);
    // By now 3.5 s have passed since the first launch, well beyond the 2 s of the abandoned
    // flight, which would have landed again if it were still running.
    World::StepSeconds(2.0f);
    EXPECT_EQ(landings, (std::vector<int>{1, 1}));
}

TEST_F(ObjectToBarUITest, ACopyClearedWhileWaitingOutItsSecondFliesItsNextFlightWhole) {
    auto pool = MakePool<CoinToBarUI>();
    ObjectToBarUI* icon = Launch(*pool, {0.0f, 0.0f}, {0.0f, 100.0f, 0.0f}, 0);
    SecondsUntilLanded(0);
    // Clears the pool while the landed copy still has nearly all of its second to wait.
    pool->ClearPool();

    // The same copy, flown again at once: its old wait must not cut this
    // two-second flight short.
    ASSERT_EQ(Launch(*pool, {0.0f, -960.0f}, {0.0f, 960.0f, 0.0f}, 1), icon);
    // 1.5 s is longer than the old wait and shorter than the new flight, so a leftover timer would
    // have put the copy away by now.
    World::StepSeconds(1.5f);
    EXPECT_TRUE(icon->gameObject()->activeSelf());
    EXPECT_EQ(landings[1], 0);
    EXPECT_NEAR(SecondsUntilLanded(1), 0.5f, 2.5f * FRAME);
}

}  // namespace
