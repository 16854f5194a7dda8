/*
 * Checks the tween builders on real objects: which behaviour hosts a tween, which transform
 * property a builder writes, and how relative, rotating, looping and sequenced tweens move an
 * object. A test builds tweens, steps the world in the fixture's frames of 0.25 s, then reads the
 * transform or counts the events that Mark logged. Angles go through AngleDelta, because the same
 * direction can be read back as different numbers.
 */
#include "TweenFixture.h"

#include "core/services/tweens/TweenTypes.h"
#include "core/entity/Entity.h"

#include <engine/core/Transform.h>
#include <engine/serialization/TypeRegistry.h>

#include <gtest/gtest.h>
#include "tests/support/HookProbe.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace Vantu;

namespace {

class TweenBuilders : public TweenFixture {};

/// The difference of two angles in degrees, folded into -180..180.
float AngleDelta(float a, float b) {
    // fmod keeps the sign of a - b, so d lies between -360 and 360 and one correction is enough:
    // 350 - 10 = 340 becomes -20.
    float d = std::fmod(a - b, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

void ExpectNear(const Vector3& actual, const Vector3& expected, bool angles) {
    // With angles set, each axis is compared as a direction, so 360 and 0 count as equal.
    // Positions and scales need the plain difference.
    const float dx = angles ? AngleDelta(actual.x, expected.x) : actual.x - expected.x;
    const float dy = angles ? AngleDelta(actual.y, expected.y) : actual.y - expected.y;
    const float dz = angles ? AngleDelta(actual.z, expected.z) : actual.z - expected.z;
    EXPECT_NEAR(dx, 0.0f, 1e-3f);
    EXPECT_NEAR(dy, 0.0f, 1e-3f);
    EXPECT_NEAR(dz, 0.0f, 1e-3f);
}

TEST_F(TweenBuilders, DataIsKeptPerTweenableAndTheHostIsTheFirstBehaviourOfItsObject) {
    GameObject* object = GameObject::Create("Panel");
    // Added before the tweenable, which makes it the first behaviour on the object and so the
    // expected host.
    auto* first = object->AddComponent<HookProbe>();
    auto* tweenable = object->AddComponent<TweensHost>();

    TweenableData& data = TweenExtensions::GetData(tweenable);
    // Compares addresses: if a second call made a new record, the update type set below would be
    // lost.
    EXPECT_EQ(&TweenExtensions::GetData(tweenable), &data);
    EXPECT_EQ(TweenExtensions::GetHost(tweenable), first);
    EXPECT_EQ(data.UpdateType, UpdateType::Normal);
    EXPECT_EQ(TweenExtensions::GetHost(host()), host());

    // A panel's tweens ignore the time scale once its data says so.
    data.UpdateType = UpdateType::Unscaled;
    // Scaled time now stands still, while the 6 frames below still add up to 1.5 s of unscaled
    // time, enough for a delay of 0.5 s.
    Time::SetTimeScale(0);
    TweenExtensions::TweenDelay(tweenable, 0.5f)->OnComplete(Mark("unscaled"));
    TweenExtensions::TweenDelay(host(), 0.5f)->OnComplete(Mark("scaled"));
    World::StepFrames(6);
    EXPECT_EQ(Count("unscaled@"), 1);
    EXPECT_EQ(Count("scaled@"), 0);

    // The tweens run on the host: its object going inactive ends them.
    int steps = 0;
    // The time scale is still 0, so this tween advances only because its tweenable is set to
    // unscaled.
    TweenExtensions::TweenTo01(tweenable, 1, [&steps](float) { ++steps; });
    World::StepFrames(1);
    first->SetEnabled(false);  // disabling alone does not stop routines
    World::StepFrames(1);
    object->SetActive(false);
    // The tween has had 2 of its 4 frames by now. If deactivation merely paused it, the 5 frames
    // after reactivation would raise the count.
    const int seen = steps;
    object->SetActive(true);
    World::StepFrames(5);
    EXPECT_EQ(steps, seen);
}

TEST_F(TweenBuilders, AnEntityIsItsOwnHostWhenItIsItsObjectsOnlyBehaviour) {
    GameObject* object = GameObject::Create("Unit");
    auto* entity = object->AddComponent<Entity>();
    EXPECT_EQ(TweenExtensions::GetHost(entity), entity);
    TweenExtensions::TweenCallback(entity, Mark("called"));
    World::StepFrames(2);
    EXPECT_EQ(Count("called@"), 1);
}

TEST_F(TweenBuilders, TheGlobalHostIsStoredWhenCreatedAndForgottenByAReset) {
    EXPECT_EQ(TweensHost::Instance(), host());
    RegisterTweenTypes();
    // A repeated registration has to be accepted and leave the type name as it was.
    RegisterTweenTypes();
    EXPECT_EQ(TypeRegistry::NameOf<TweensHost>(), "TweensHost");
    World::Reset();
    // The reset ends the world that held the host, so only the static lookup is asked here and
    // host() is not used again.
    EXPECT_EQ(TweensHost::Instance(), nullptr);
}

TEST_F(TweenBuilders, EachPropertyBuilderWritesItsOwnProperty) {
    // A moved, turned parent makes world and local values differ, so a
    // builder writing the wrong one is seen.
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({100, 0, 0});
    parent->transform()->SetEulerAngles({0, 90, 0});

    using Read = std::function<Vector3(const Transform&)>;
    const Read world = [](const Transform& t) { return t.position(); };
    const Read local = [](const Transform& t) { return t.localPosition(); };
    const Read worldAngles = [](const Transform& t) { return t.eulerAngles(); };
    const Read localAngles = [](const Transform& t) { return t.localEulerAngles(); };
    const Read scale = [](const Transform& t) { return t.localScale(); };
    using Build = TweenPtr (*)(ITweenable*, Vector3, float);
    struct Case {
        const char* name;
        Build build;
        Vector3 argument;
        Read read;
        // True when the argument is added to the value read beforehand, false when it is the value
        // to reach.
        bool relative;
        bool angles;
    };
    // Order matters. Count matches by prefix and the log is not cleared between cases, so a name
    // must come before the names that extend it: with TweenMoveLocal first, the count for
    // TweenMove would be 2.
    const Case cases[] = {
        {"TweenMove", TweenExtensions::TweenMove, {10, 20, 30}, world, false, false},
        {"TweenMoveLocal", TweenExtensions::TweenMoveLocal, {10, 20, 30}, local, false, false},
        {"TweenMoveBy", TweenExtensions::TweenMoveBy, {1, 2, 3}, world, true, false},
        {"TweenMoveByLocal", TweenExtensions::TweenMoveByLocal, {1, 2, 3}, local, true, false},
        {"TweenRotate", TweenExtensions::TweenRotate, {0, 45, 0}, worldAngles, false, true},
        {"TweenRotateLocal", TweenExtensions::TweenRotateLocal, {0, 45, 0}, localAngles, false, true},
        {"TweenRotateBy", TweenExtensions::TweenRotateBy, {0, 30, 0}, worldAngles, true, true},
        {"TweenRotateByLocal", TweenExtensions::TweenRotateByLocal, {0, 30, 0}, localAngles, true, true},
        {"TweenScale", TweenExtensions::TweenScale, {2, 3, 4}, scale, false, false},
        {"TweenScaleBy", TweenExtensions::TweenScaleBy, {1, 1, 1}, scale, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* object = GameObject::Create(c.name, parent->transform());
        // The start values are not neutral, so mixing up relative and absolute shows. TweenScaleBy
        // must take {1, 2, 1} to {2, 3, 2}, not to {1, 1, 1}.
        object->transform()->SetLocalPosition({1, 1, 1});
        object->transform()->SetLocalEulerAngles({0, 10, 0});
        object->transform()->SetLocalScale({1, 2, 1});
        auto* tweenable = object->AddComponent<TweensHost>();
        const Vector3 before = c.read(*object->transform());

        c.build(tweenable, c.argument, 1)->OnComplete(Mark(c.name));
        World::StepFrames(6);

        ASSERT_EQ(Count(c.name), 1);
        // TweenRotateBy, for example, starts at a world angle of 90 + 10 = 100 and must end at
        // 130.
        ExpectNear(c.read(*object->transform()), c.relative ? before + c.argument : c.argument, c.angles);
    }
}

TEST_F(TweenBuilders, AnAbsoluteMoveStartsFromWhereTheObjectIsAtTheFirstPass) {
    std::vector<float> xs;
    host()->transform()->SetPosition({0, 0, 0});
    TweenExtensions::TweenMove(host(), {10, 0, 0}, 1)->SetEase(Ease::OutBack);
    host()->transform()->SetPosition({-10, 0, 0});  // moved by something else before the next frame
    for (int i = 0; i < 5; ++i) {
        World::Step();
        xs.push_back(host()->transform()->position().x);
    }
    // One frame is a quarter of the 1 s tween. The expected start is -10, so a start captured
    // while building, 0, would fail.
    EXPECT_FLOAT_EQ(xs.front(), Easing::Evaluate(Ease::OutBack, -10, 10, 0.25f));
    // The third frame is at 0.75, where OutBack is about 1.064, so x is about -10 + 20 * 1.064 =
    // 11.3.
    EXPECT_GT(xs[2], 10.0f) << "an overshooting ease is not clamped";
    EXPECT_EQ(xs.back(), 10.0f);
}

TEST_F(TweenBuilders, ARotationFrom270To0IsAQuarterTurnUp) {
    host()->transform()->SetLocalEulerAngles({0, 270, 0});
    // The short way from 270 to 0 is up by 90, not down by 270. Half way that is 315, the same
    // direction as -45; the long way would pass 135.
    TweenExtensions::TweenRotateLocal(host(), {0, 0, 0}, 1);
    World::StepFrames(2);  // a fraction of 0.5 reached at the end of the second frame
    EXPECT_NEAR(AngleDelta(host()->transform()->localEulerAngles().y, -45.0f), 0.0f, 1e-3f);
    World::StepFrames(4);
    EXPECT_NEAR(AngleDelta(host()->transform()->localEulerAngles().y, 0.0f), 0.0f, 1e-3f);
}

TEST_F(TweenBuilders, RelativeScalesInASequenceEndWhereTheyStarted) {
    host()->transform()->SetLocalScale({1, 2, 3});
    // The changes cancel out, 0.2 - 0.4 + 0.2 = 0 on each axis, and the lengths add up to 8 s,
    // inside the 10 s stepped below.
    TweenExtensions::TweenSequence(host(), {TweenExtensions::TweenScaleBy(host(), {0.2f, 0.2f, 0.2f}, 2),
                                            TweenExtensions::TweenScaleBy(host(), {-0.4f, -0.4f, -0.4f}, 4),
                                            TweenExtensions::TweenScaleBy(host(), {0.2f, 0.2f, 0.2f}, 2)})
        ->SetEase(Ease::InOutSine)
        ->OnComplete(Mark("done"));
    World::StepSeconds(10);
    ASSERT_EQ(Count("done@"), 1);
    ExpectNear(host()->transform()->localScale(), {1, 2, 3}, false);
}

TEST_F(TweenBuilders, RelativeMovesAddToOtherMotionAndRepeatPerLoopType) {
    // Restart replays the same stretch: at the end of each second the object
    // reaches 100 and, in the same step, the repetition's first step moves it
    // back by the whole amount.
    GameObject* bouncer = GameObject::Create("Bouncer");
    auto* bouncing = bouncer->AddComponent<TweensHost>();
    TweenExtensions::TweenMoveBy(bouncing, {0, 100, 0}, 1)->SetLoops(-1, LoopType::Restart);
    // Increment continues from where the last pass ended.
    GameObject* climber = GameObject::Create("Climber");
    auto* climbing = climber->AddComponent<TweensHost>();
    TweenExtensions::TweenMoveBy(climbing, {0, 100, 0}, 1)->SetLoops(3, LoopType::Increment);

    std::vector<float> heights;
    for (int frame = 0; frame < 40; ++frame) {
        World::Step();
        heights.push_back(bouncer->transform()->position().y);
        // Applied between tween steps. A tween writing absolute positions would wipe it out,
        // whereas adding differences lets x reach 40 * 0.5 = 20 while y reaches 3 * 100 = 300.
        climber->transform()->SetPosition(climber->transform()->position() + Vector3{0.5f, 0, 0});
    }
    // 0.25 is exact in binary, so this is exactly 4 and the cast cuts nothing off.
    const int framesPerSecond = static_cast<int>(1.0f / FRAME);
    EXPECT_EQ(std::vector<float>(heights.begin(), heights.begin() + framesPerSecond),
              (std::vector<float>{25, 50, 75, 0}));
    // Comparing with the height 4 frames earlier carries the first second's pattern through all 40
    // frames, so drift between repetitions would show.
    for (std::size_t i = static_cast<std::size_t>(framesPerSecond); i < heights.size(); ++i) {
        EXPECT_FLOAT_EQ(heights[i], heights[i - static_cast<std::size_t>(framesPerSecond)]) << "frame " << i;
    }
    EXPECT_FLOAT_EQ(climber->transform()->position().y, 300.0f);
    EXPECT_FLOAT_EQ(climber->transform()->position().x, 20.0f) << "the other motion is kept";
}

}  // namespace
