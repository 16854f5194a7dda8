/*
 * Checks which vibrations the feedback service sends, using a recording device that keeps every
 * call with its kind, strength and frame. A test asks for a haptic by type, by strength or by
 * record, steps the world where time matters and reads the recorded calls. Time is counted in
 * frames at 60 per second. The recording grows through a whole test, so loops clear it before each
 * case. The switch, the divider and the time scale are state that changes the outcome of later
 * requests.
 */
#include "core/services/haptics/FeedbackService.h"

#include "core/config/Configs.h"
#include "core/services/haptics/HapticConfig.h"
#include "core/config/remote/RemoteVersionConfigs.h"

#include "tests/support/WorldTest.h"

#include <engine/core/GameObject.h>
#include <engine/loop/Time.h>
#include <engine/loop/World.h>
#include <engine/platform/Haptics.h>

#include <gtest/gtest.h>

#include <vector>

namespace Vantu {
namespace {

using Kind = RecordingHaptics::Kind;
using T = FeedbackHapticTypes;

/// The service on a live object, switched on, over the recording device,
/// with a haptic config whose divider the test sets.
class FeedbackServiceTest : public WorldTest {
protected:
    // Both configs are registered before the service is added, so it finds them from its first
    // moment. They are registered by address and are members of the fixture, so a test can change
    // a value later and the service sees it. The service starts switched off, hence the explicit
    // SetEnabled.
    void SetUp() override {
        WorldTest::SetUp();
        Configs::Set<Remote::RemoteVersionConfigs>(&versions);
        Configs::Set<HapticConfig>(&config);
        service = GameObject::Create("Services")->AddComponent<FeedbackService>();
        service->SetEnabled(true);
    }

    // Returns the live list, not a copy, so later calls appear in it and a Clear empties it.
    const std::vector<RecordingHaptics::Call>& calls() { return Haptics::Recording().calls(); }

    // Returns a filtered copy in recorded order, which stays as it is when more calls follow.
    std::vector<RecordingHaptics::Call> CallsOf(Kind kind) {
        std::vector<RecordingHaptics::Call> found;
        for (const auto& call : calls()) {
            if (call.kind == kind) found.push_back(call);
        }
        return found;
    }

    // Curve time runs from 0 to 1 over the whole pattern, whatever its duration in seconds. Curve
    // values are raw and get divided by the configured divider before they reach the device.
    static HapticData Custom(AnimationCurve intensity, AnimationCurve sharpness, float duration, float delayPerTick) {
        HapticData data;
        data.IsCustomHaptic = true;
        data.CustomIntensity = std::move(intensity);
        data.CustomSharpness = std::move(sharpness);
        data.CustomDuration = duration;
        data.DelayPerTick = delayPerTick;
        return data;
    }

    Remote::RemoteVersionConfigs versions;
    HapticConfig config;
    FeedbackService* service = nullptr;
};

TEST_F(FeedbackServiceTest, ADestroyedServiceIsNotHandedOutAnyLonger) {
    ASSERT_EQ(FeedbackService::Instance(), service);
    Object::DestroyImmediate(service->gameObject());
    EXPECT_EQ(FeedbackService::Instance(), nullptr);
}

TEST_F(FeedbackServiceTest, EachTypeHasItsFixedVibration) {
    // The type is a plain int so that values giving no vibration, such as -1, can stand in the
    // same table.
    struct Case {
        int type;
        bool vibrates;
        float amplitude;
        float duration;
    };
    const Case cases[] = {
        {0, true, 0.015f, 0.01f}, {1, true, 0.03f, 0.012f}, {2, true, 0.5f, 0.012f}, {3, true, 0.015f, 0.01f},
        {4, true, 0.03f, 0.012f}, {5, true, 0.03f, 0.012f}, {6, true, 0.03f, 0.014f}, {7, false, 0, 0},
        {8, true, 0.01f, 0.01f},  {9, false, 0, 0},         {-1, false, 0, 0},
    };
    for (const Case& c : cases) {
        Haptics::Recording().Clear();
        // No step is needed between request and check: a fixed type reaches the device within the
        // call.
        service->Haptic(static_cast<T>(c.type));
        if (!c.vibrates) {
            EXPECT_TRUE(calls().empty()) << "type " << c.type;
            continue;
        }
        ASSERT_EQ(calls().size(), 1u) << "type " << c.type;
        EXPECT_EQ(calls()[0].kind, Kind::Constant) << "type " << c.type;
        EXPECT_FLOAT_EQ(calls()[0].amplitude, c.amplitude) << "type " << c.type;
        EXPECT_FLOAT_EQ(calls()[0].frequency, 0.0f) << "type " << c.type;
        EXPECT_FLOAT_EQ(calls()[0].duration, c.duration) << "type " << c.type;
    }

    Haptics::Recording().Clear();
    // All three direct ways to start a vibration have to respect the switch.
    service->SetEnabled(false);
    service->Haptic(T::HeavyImpact);
    service->Haptic(1.0f, 1.0f);
    service->StartContinuousHaptic(1.0f, 1.0f, 2.0f);
    EXPECT_TRUE(calls().empty()) << "switched off";
}

// Called every frame at 60 frames per second for two seconds.
TEST_F(FeedbackServiceTest, LimitedPulsesKeepTheirTypesMinimumInterval) {
    // Gaps are in frames: 6 frames are 0.1 s and 18 frames are 0.3 s. The maximum is one frame
    // more, because summed frame times may fall just short of the interval and push the pulse to
    // the next frame.
    struct Case {
        T type;
        int minGap;
        int maxGap;
    };
    const Case cases[] = {{T::LightImpact, 6, 7}, {T::MediumImpact, 18, 19}, {T::HeavyImpact, 18, 19}};
    for (const Case& c : cases) {
        Haptics::Recording().Clear();
        for (int frame = 0; frame < 120; ++frame) {
            service->HapticLimited(c.type);
            World::Step();
        }
        const auto pulses = CallsOf(Kind::Constant);
        // Even at the longest gap, 19 frames, 120 frames hold six pulses. The minimum count keeps
        // the gap loop from passing on an empty or near-empty list.
        ASSERT_GE(pulses.size(), 5u) << static_cast<int>(c.type);
        for (std::size_t i = 1; i < pulses.size(); ++i) {
            const int gap = pulses[i].frame - pulses[i - 1].frame;
            EXPECT_GE(gap, c.minGap) << static_cast<int>(c.type);
            EXPECT_LE(gap, c.maxGap) << static_cast<int>(c.type);
        }
    }

    Haptics::Recording().Clear();
    for (int frame = 0; frame < 60; ++frame) {
        service->HapticLimited(T::Soft);
        service->HapticLimited(T::Selection);
        World::Step();
    }
    EXPECT_TRUE(calls().empty()) << "only the three impact types are limited pulses";
}

TEST_F(FeedbackServiceTest, ALimitedPulseHeardOrNotStartsTheInterval) {
    World::Step();
    service->SetEnabled(false);
    // The time of the pulse is noted although the switch is off. Five frames later, 0.08 s, the
    // medium interval of 0.3 s still blocks; at frame 25, 0.42 s, it has passed and the pulse is
    // heard.
    service->HapticLimited(T::MediumImpact);
    service->SetEnabled(true);
    World::StepFrames(5);
    service->HapticLimited(T::MediumImpact);
    EXPECT_TRUE(calls().empty()) << "the silent pulse still counts";
    World::StepFrames(20);
    service->HapticLimited(T::MediumImpact);
    EXPECT_EQ(CallsOf(Kind::Constant).size(), 1u);
}

TEST_F(FeedbackServiceTest, FlatCurvesPlayOneContinuousVibration) {
    service->Haptic(Custom(AnimationCurve::Constant(0, 1, 25.0f), AnimationCurve::Constant(0, 1, 10.0f), 0.8f, 0.05f));
    // One second is longer than the 0.8 s pattern, so a pulse per tick would have shown up as
    // extra calls.
    World::StepFrames(60);

    // A flat pattern needs just two calls: a stop for whatever is running, then one vibration for
    // the full length. The raw values 25 and 10 become 0.5 and 0.2, which is a divider of 50, the
    // value the config has when the test leaves it alone.
    ASSERT_EQ(calls().size(), 2u);
    EXPECT_EQ(calls()[0].kind, Kind::Stop);
    EXPECT_EQ(calls()[1].kind, Kind::Constant);
    EXPECT_FLOAT_EQ(calls()[1].amplitude, 0.5f);
    EXPECT_FLOAT_EQ(calls()[1].frequency, 0.2f);
    EXPECT_FLOAT_EQ(calls()[1].duration, 0.8f);
}

TEST_F(FeedbackServiceTest, CurvedPatternPulsesEveryTickUntilItsEnd) {
    // 0.5 s at 60 frames per second with a pulse at most every 0.05 s (3 frames).
    service->Haptic(Custom(AnimationCurve::Linear(0, 0, 1, 50), AnimationCurve::Linear(0, 50, 1, 0), 0.5f, 0.05f));
    // 90 frames are three times the pattern's length, so pulses after its end would be caught.
    World::StepFrames(90);

    EXPECT_TRUE(CallsOf(Kind::Constant).empty());
    const auto pulses = CallsOf(Kind::Emphasis);
    // Half a second is 30 frames, so a pulse every 3 frames gives at most 30 / 3 + 1 = 11. The
    // lower bound leaves room for ticks that slip by a frame or more through rounding.
    ASSERT_GE(pulses.size(), 6u);
    ASSERT_LE(pulses.size(), 11u);
    for (std::size_t i = 1; i < pulses.size(); ++i) {
        EXPECT_GE(pulses[i].frame - pulses[i - 1].frame, 3) << "pulse " << i;
        EXPECT_GT(pulses[i].amplitude, pulses[i - 1].amplitude) << "intensity follows its rising curve";
        EXPECT_LT(pulses[i].frequency, pulses[i - 1].frequency) << "sharpness follows its falling curve";
    }
    // 30 frames of pattern plus one for rounding.
    EXPECT_LE(pulses.back().frame - pulses.front().frame, 31) << "ends about 0.5 s after it starts";
    EXPECT_LE(pulses.back().amplitude, 1.0f);
}

TEST_F(FeedbackServiceTest, APatternWithoutLengthPulsesOnceAtItsEnd) {
    // Progress through the pattern cannot be found by dividing by such a duration, so the service
    // goes straight to the end of the curves: 50 / 50 = 1.0 for intensity and 25 / 50 = 0.5 for
    // sharpness. One call in total means that no stop is sent first.
    for (float duration : {0.0f, -1.0f}) {
        Haptics::Recording().Clear();
        service->Haptic(Custom(AnimationCurve::Linear(0, 0, 1, 50), AnimationCurve::Linear(0, 0, 1, 25), duration, 0));
        World::StepFrames(30);
        ASSERT_EQ(calls().size(), 1u) << duration;
        EXPECT_EQ(calls()[0].kind, Kind::Emphasis);
        EXPECT_FLOAT_EQ(calls()[0].amplitude, 1.0f);
        EXPECT_FLOAT_EQ(calls()[0].frequency, 0.5f);
    }
}

TEST_F(FeedbackServiceTest, ARecordWaitsItsDelayInScaledTime) {
    HapticData data;
    data.HapticType = T::HeavyImpact;
    data.PlayDelay = 0.5f;
    Time::SetTimeScale(0.5f);
    service->Haptic(data);
    // At half speed the delay of 0.5 s takes 60 frames, which lies between the checks at frames 50
    // and 70.
    World::StepFrames(50);
    EXPECT_TRUE(calls().empty()) << "50 frames are 0.42 s of game time";
    World::StepFrames(20);
    ASSERT_EQ(calls().size(), 1u);
    // 0.5 is the fixed strength of the type. It is not divided, unlike the values of custom
    // curves.
    EXPECT_FLOAT_EQ(calls()[0].amplitude, 0.5f);
}

TEST_F(FeedbackServiceTest, SwitchedOffStartsNoRecordButStillStops) {
    HapticData fixed;
    fixed.PlayDelay = 0.1f;
    service->SetEnabled(false);
    service->Haptic(fixed);
    service->Haptic(Custom(AnimationCurve::Constant(0, 1, 10.0f), AnimationCurve::Constant(0, 1, 10.0f), 1.0f, 0));
    // Switching on again before the 0.1 s delay could have ended shows that the request was
    // dropped, not merely held back.
    service->SetEnabled(true);
    World::StepFrames(30);
    EXPECT_TRUE(calls().empty()) << "the switch is read when the record is asked for";

    service->Haptic(fixed);
    service->SetEnabled(false);
    World::StepFrames(30);
    EXPECT_TRUE(calls().empty()) << "and again when its delay is over";

    // A stop passes even while switched off, so a vibration that began earlier can still be ended.
    service->StopContinuousHaptic();
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls()[0].kind, Kind::Stop);
}

TEST_F(FeedbackServiceTest, CurveValuesAreDividedByTheConfiguredDivider) {
    struct Case {
        float divider;
        float expected;
    };
    // A divider of zero or below would give infinite or negative strengths:
    // the values then pass undivided.
    for (const Case& c : {Case{50.0f, 0.02f}, Case{1.0f, 1.0f}, Case{0.0f, 1.0f}, Case{-5.0f, 1.0f}}) {
        // The service already exists here, so it has to read the divider when a haptic is asked
        // for; a value cached at creation would fail the later cases.
        config.AndroidCustomHapticDivider = c.divider;
        Haptics::Recording().Clear();
        service->Haptic(1.0f, 1.0f);
        service->StartContinuousHaptic(1.0f, 1.0f, 0.3f);
        // The single haptic is the call at index 0 and the continuous vibration the one at index
        // 2. With a divider of 50, a strength of 1.0 arrives as 0.02.
        ASSERT_EQ(calls().size(), 3u) << c.divider;
        EXPECT_FLOAT_EQ(calls()[0].amplitude, c.expected) << c.divider;
        EXPECT_FLOAT_EQ(calls()[0].frequency, c.expected) << c.divider;
        EXPECT_FLOAT_EQ(calls()[2].amplitude, c.expected) << c.divider;
        EXPECT_FLOAT_EQ(calls()[2].duration, 0.3f) << c.divider;
    }
}

TEST_F(FeedbackServiceTest, TheServiceIsTheInstanceOnceCreated) {
    EXPECT_EQ(FeedbackService::Instance(), service);
    EXPECT_FALSE(GameObject::Create("Other")->AddComponent<FeedbackService>()->Enabled()) << "off until set";
}

}  // namespace
}  // namespace Vantu
