/*
 * Drives a particle system through emission, looping, capping, pausing, seeding and loading from
 * templates, then checks what it holds. Two clocks are in use: Simulate advances one system by a
 * given step, while World::Step runs an engine frame and moves only systems that are playing.
 * Tests that compare exact times use Simulate with STEP, mostly through GrowthUntil, which turns a
 * run into a map from playback time to change in count. Many tests start from MakeQuietSystem, so
 * that particles come only from what the test itself configures.
 */
#include "ui/particles/ParticleSystemUI.h"

#include <engine/loop/Time.h>
#include <engine/loop/World.h>
#include <engine/math/Random.h>
#include <engine/serialization/Instantiate.h>
#include <engine/serialization/JsonValue.h>
#include <engine/serialization/TemplateLoader.h>
#include <engine/serialization/TypeRegistry.h>
#include <engine/ui/widgets/Button.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/ui/particles/ParticleSystemUIFixture.h"
#include "ui/particles/ParticleSystemUITypes.h"

using namespace ParticleTests;
using namespace Vantu::VFX;

namespace {

// Adds nothing to ParticleFixture; GoogleTest takes the suite name from the fixture class, so
// these tests are listed under ParticleEmission.
class ParticleEmission : public ParticleFixture {};

constexpr float STEP = 0.125f;  // exact in binary, so loop boundaries fall on steps

/// Steps the system to `seconds` and answers the playback times at which the
/// particle count grew, with the growth.
std::map<float, int> GrowthUntil(ParticleSystemUI* system, float seconds) {
    std::map<float, int> growth;
    // Particles already alive are the baseline and not growth, so a call after an Emit reports
    // only what the steps change.
    int before = static_cast<int>(system->Particles().size());
    // The step that reaches the limit is still taken: from 0 to 12.0 is 96 steps, and an event at
    // exactly 12.0 is counted. Each step has to move PlaybackTime forward, or the loop never ends.
    while (system->PlaybackTime() < seconds) {
        system->Simulate(STEP);
        int now = static_cast<int>(system->Particles().size());
        // The key is the time after the step. Deaths are recorded too, as negative numbers, so
        // tests that compare the map use particles that outlive the run.
        if (now != before) growth[system->PlaybackTime()] = now - before;
        before = now;
    }
    return growth;
}

// Burst(0.0f, 30, 2, 0.5f) asks for 30 particles twice in each loop, half a second apart.
EmissionBurst Burst(float time, int count, int cycles, float interval) {
    EmissionBurst burst;
    burst.Time = time;
    burst.Count = count;
    burst.Cycles = cycles;
    burst.Interval = interval;
    return burst;
}

}  // namespace

TEST_F(ParticleEmission, BurstsFireAtTheirIntervalsAndAgainEveryLoop) {
    ParticleSystemUI* system = MakeQuietSystem();
    system->Emission.Bursts = {Burst(0.0f, 30, 2, 0.5f)};
    // A burst at time 0 waits for its interval; its second firing is one interval later, then it rests until the loop ends.
    std::map<float, int> expected{{0.5f, 30}, {1.0f, 30}, {5.5f, 30}, {6.0f, 30}, {10.5f, 30}, {11.0f, 30}};
    // Duration is left at its default, and the expected times repeat every 5 seconds: 0.5 + 5 =
    // 5.5 and 1.0 + 5 = 6.0. The whole map is compared, so an extra firing fails as surely as a
    // missing one.
    EXPECT_EQ(GrowthUntil(system, 12.0f), expected);
}

TEST_F(ParticleEmission, BurstsStartAtTheirTimeInTheLoop) {
    ParticleSystemUI* system = MakeQuietSystem();
    system->Main.Duration = 2.0f;
    // The later burst is listed first, so firing must not depend on the list being sorted. Times
    // count from the start of the loop: with a Duration of 2, the burst at 1.0 returns at 2 + 1 =
    // 3.0.
    system->Emission.Bursts = {Burst(1.0f, 4, 1, 0.01f), Burst(0.0f, 1, 3, 0.25f)};
    std::map<float, int> expected{{0.25f, 1}, {0.5f, 1}, {0.75f, 1}, {1.0f, 4},
                                  {2.25f, 1}, {2.5f, 1}, {2.75f, 1}, {3.0f, 4}};
    // Stopping at 3.5 covers all of the second loop's bursts and ends before the third loop begins
    // at 4.0.
    EXPECT_EQ(GrowthUntil(system, 3.5f), expected);
}

TEST_F(ParticleEmission, MaxParticlesCapsABurstAndTheRate) {
    ParticleSystemUI* system = MakeQuietSystem();
    system->Main.MaxParticles = 100;
    system->Emission.Bursts = {Burst(0.0f, 30, 1, 0.5f)};
    // Emit adds its particles at once, without a step. With 90 of 100 places taken, the burst of
    // 30 at 0.5 can add only 10.
    system->Emit(90);
    ASSERT_EQ(Count(system), 90);
    GrowthUntil(system, 1.0f);
    EXPECT_EQ(Count(system), 100);

    system->Emission.Rate = 50.0f;
    // A rate of 50 over 0.125 seconds makes about 6 particles due, and none of them fits.
    system->Simulate(STEP);
    EXPECT_EQ(Count(system), 100);
    // The form of Emit that takes a vector has to obey the same cap.
    system->Emit(5, {1.0f, 1.0f});
    EXPECT_EQ(Count(system), 100);
}

TEST_F(ParticleEmission, DefaultsEmitAboutTenASecondOneAtMostPerFrameFromTheDisc) {
    ParticleSystemUI* system = MakeSystem();
    ASSERT_TRUE(system->IsPlaying());  // plays on its own when created
    int before = 0;
    // Eight seconds at 60 frames a second outlast the five-second lives, so by the end births and
    // deaths balance and the count has settled.
    for (int frame = 0; frame < 60 * 8; ++frame) {
        World::Step();
        int now = Count(system);
        ASSERT_LE(now - before, 1) << "frame " << frame;
        before = now;
        for (const ParticleUI& particle : system->Particles()) {
            // Born inside the disc of radius 100, heading away from its centre at 5 units a second
            // (its birth step moves it too).
            float age = system->PlaybackTime() - particle.PlaybackTime + Time::unscaledDeltaTime();
            // A particle 2 seconds old may be up to 100 + 5 * 2 = 110 units out. The extra 1e-3
            // absorbs rounding.
            EXPECT_LE(particle.Position.magnitude(), 100.0f + 5.0f * age + 1e-3f);
            EXPECT_GE(Vector2::Dot(particle.Position, particle.Direction), -1e-3f);
            EXPECT_FLOAT_EQ(particle.Speed, 5.0f);
        }
        if (frame == 59) {
            EXPECT_GE(now, 8);
            EXPECT_LE(now, 10);
        }
    }
    // Five-second lives at about ten a second.
    EXPECT_GE(Count(system), 40);
    EXPECT_LE(Count(system), 50);
}

TEST_F(ParticleEmission, NonLoopingSystemsStopEmittingButKeepSimulating) {
    ParticleSystemUI* system = MakeQuietSystem();
    system->Main.Looping = false;
    system->Main.Duration = 1.0f;
    system->Main.StartLifetime = 2.0f;
    // One particle is due every 0.25 seconds. With lives of 2 seconds, the first dies at about
    // 2.25 and the last, born at 0.75, at about 2.75, so the checks at 2.0 and 3.5 fall on either
    // side of the deaths.
    system->Emission.Rate = 4.0f;
    GrowthUntil(system, 1.0f);
    // At 0.25, 0.5 and 0.75: the step that reaches the duration emits nothing.
    const int emitted = Count(system);
    EXPECT_EQ(emitted, 3);
    GrowthUntil(system, 2.0f);
    EXPECT_EQ(Count(system), emitted);
    GrowthUntil(system, 3.5f);
    EXPECT_EQ(Count(system), 0);
    // Passing the duration and losing the last particle do not end playback; the system still
    // counts as playing.
    EXPECT_TRUE(system->IsPlaying());
}

TEST_F(ParticleEmission, StopClearsAndTheNextPlayRefiresTheBursts) {
    ParticleSystemUI* system = MakeQuietSystem();
    system->Emission.Bursts = {Burst(0.0f, 30, 1, 0.5f)};
    // The loop is still the default 5 seconds, so at 2.0 the single-cycle burst has fired and is
    // spent for this loop. Its second firing below therefore has to come from the reset in Stop.
    GrowthUntil(system, 2.0f);
    ASSERT_EQ(Count(system), 30);

    system->Stop();
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_EQ(Count(system), 0);
    EXPECT_EQ(system->PlaybackTime(), 0.0f);
    // Stop empties the mesh at once, before another frame runs, so no old particles stay on
    // screen.
    EXPECT_EQ(system->mesh().currentVertCount(), 0);
    for (int frame = 0; frame < 10; ++frame) World::Step();
    EXPECT_EQ(system->PlaybackTime(), 0.0f);  // stopped systems do not step

    system->Play();
    std::map<float, int> expected{{0.5f, 30}};
    // Playback starts again from 0, so the burst lands at 0.5 once more.
    EXPECT_EQ(GrowthUntil(system, 2.0f), expected);
}

TEST_F(ParticleEmission, PausedSystemsFreezeTheirParticlesAndStillDrawThem) {
    ParticleSystemUI* system = MakeQuietSystem();
    system->Main.StartSpeed = 10.0f;
    system->Emit(3);
    World::Step();
    // This is a copy and not a reference, because later frames change the system's own list.
    const std::vector<ParticleUI> frozen = system->Particles();
    const float time = system->PlaybackTime();
    ASSERT_GT(time, 0.0f);

    system->Pause();
    for (int frame = 0; frame < 5; ++frame) World::Step();
    EXPECT_EQ(system->PlaybackTime(), time);
    ASSERT_EQ(Count(system), 3);
    EXPECT_EQ(system->Particles()[0].Position, frozen[0].Position);
    // Each of the 3 particles is a quad of four vertices. The mesh has to survive frames in which
    // the system does not step.
    EXPECT_EQ(system->mesh().currentVertCount(), 12);

    system->Play();
    World::Step();
    // Play after Pause carries on from the frozen state: the same particle moves further up,
    // whereas after Stop the list would be empty.
    EXPECT_GT(system->Particles()[0].Position.y, frozen[0].Position.y);
}

TEST_F(ParticleEmission, UnscaledSystemsStepWithRealFrameTime) {
    ParticleSystemUI* scaled = MakeQuietSystem("Scaled");
    ParticleSystemUI* unscaled = MakeQuietSystem("Unscaled");
    unscaled->Main.UseUnscaledTime = true;
    unscaled->Main.SimulationSpeed = 2.0f;
    // A zero time scale halts scaled time only, so a single frame is enough to tell the two
    // systems apart.
    Time::SetTimeScale(0.0f);
    World::Step();
    EXPECT_EQ(scaled->PlaybackTime(), 0.0f);
    // SimulationSpeed applies on top of the unscaled frame time, so one frame counts double here.
    EXPECT_FLOAT_EQ(unscaled->PlaybackTime(), 2.0f * Time::unscaledDeltaTime());
    EXPECT_FLOAT_EQ(unscaled->DeltaTime(), 2.0f * Time::unscaledDeltaTime());
}

TEST_F(ParticleEmission, ASeedGivesTheSameParticlesEveryRun) {
    auto configure = [](ParticleSystemUI* system) {
        system->Main.StartSpeed = MinMaxCurve(1.0f, 3.0f);
        system->Main.StartColor = MinMaxGradient(Color::red(), Color::blue());
        system->Emission.Bursts = {Burst(0.0f, 20, 1, 0.1f)};
    };
    auto run = [](ParticleSystemUI* system) {
        // Eight steps of 0.125 make one second, long enough for both the burst of 20 and the
        // default rate to emit.
        for (int i = 0; i < 8; ++i) system->Simulate(STEP);
        return system->Particles();
    };
    ParticleSystemUI* first = MakeSystem("First");
    ParticleSystemUI* second = MakeSystem("Second");
    ParticleSystemUI* other = MakeSystem("Other");
    // Only the seed differs, so a difference in this system's particles can come only from the
    // random numbers.
    other->Main.RandomSeed = 8;
    for (ParticleSystemUI* system : {first, second, other}) configure(system);

    std::vector<ParticleUI> a = run(first), b = run(second), c = run(other);
    ASSERT_EQ(a.size(), b.size());
    // How many particles are born depends on time and not on the seed. The index loop below relies
    // on this, since it reads all three lists with one index.
    ASSERT_EQ(a.size(), c.size());
    bool differs = false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].Position, b[i].Position);
        EXPECT_EQ(a[i].StartSpeed, b[i].StartSpeed);
        EXPECT_EQ(a[i].StartColor, b[i].StartColor);
        EXPECT_GE(a[i].StartSpeed, 1.0f);
        EXPECT_LT(a[i].StartSpeed, 3.0f);
        // One differing position is enough, as two seeds may agree on a single particle by chance.
        differs = differs || a[i].Position != c[i].Position;
    }
    EXPECT_TRUE(differs);

    // An automatic seed comes from the engine's source, so a seeded run repeats too.
    std::vector<std::vector<ParticleUI>> autoRuns;
    for (const char* name : {"AutoA", "AutoB"}) {
        // The engine's source is reset before each system is created, so both get the same
        // automatic seed. Without this the second would carry on from wherever the first left the
        // sequence.
        Random::InitState(1234);
        ParticleSystemUI* system = MakeSystem(name);
        system->Main.AutoRandomSeed = true;
        configure(system);
        autoRuns.push_back(run(system));
    }
    ASSERT_EQ(autoRuns[0].size(), autoRuns[1].size());
    for (std::size_t i = 0; i < autoRuns[0].size(); ++i) EXPECT_EQ(autoRuns[0][i].Position, autoRuns[1][i].Position);
}

TEST_F(ParticleEmission, DegenerateDurationsAndStepsDoNotBreakTheSystem) {
    ParticleSystemUI* system = MakeQuietSystem();
    // A loop of no length cannot be counted or wrapped, so Cycle and CycleTime are expected to
    // stay 0 even after half a second of steps.
    system->Main.Duration = 0.0f;
    system->Emission.Bursts = {Burst(0.0f, 2, 1, 0.1f)};
    // A default-constructed Gradient, given no keys, still has to serve as a start colour when
    // particles are born.
    system->Main.StartColor = MinMaxGradient(Gradient());
    for (int i = 0; i < 4; ++i) system->Simulate(STEP);
    EXPECT_EQ(system->Cycle(), 0);
    EXPECT_EQ(system->CycleTime(), 0.0f);
    const float time = system->PlaybackTime();
    // NaN added to the playback time would stay there for good, because every later sum is NaN
    // too. The step has to leave the time as it was.
    system->Simulate(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(system->PlaybackTime(), time);
    for (const ParticleUI& particle : system->Particles()) EXPECT_TRUE(std::isfinite(particle.Position.y));
}

TEST_F(ParticleEmission, TemplatesSetEveryModuleAndCopiesStartFresh) {
    RegisterEngineTypes();
    RegisterParticleSystemUITypes();
    // Registering the types again must do no harm: the next test registers them as well, possibly
    // in the same process.
    RegisterParticleSystemUITypes();
    std::optional<JsonValue> json = JsonValue::Parse(R"({
      "name": "Effect",
      "components": [{"type": "RectTransform"}, {"type": "ParticleSystemUI",
        "Main": {"Duration": 2, "Looping": false, "StartSpeed": {"mode": "TwoConstants", "constantMin": 1, "constantMax": 4},
                 "StartColor": "#FF000080", "StartSize": {"mode": "Curve", "curveMax": {"keys": [{"time": 0, "value": 2}]}}, "MaxParticles": 7, "PlayOnAwake": false},
        "Emission": {"Rate": 3, "Bursts": [{"Time": 0.5, "Count": 4, "Cycles": 2, "Interval": 0.25}]},
        "Shape": {"Type": "Box", "Size": [10, 20], "Thickness": 0},
        "SizeOverLifetime": {"Enabled": true, "Size": {"keys": [{"time": 0, "value": 1}]}},
        "SubEmitters": {"Enabled": true, "Emitters": [{"ParticleSystem": {"ref": "Sparks", "type": "ParticleSystemUI"},
                                                       "Trigger": "Death", "Count": 3}]},
        "Renderer": {"PPU": 50, "NineSlice": true, "FillCenter": false}}],
      "children": [{"name": "Sparks", "components": [{"type": "RectTransform"}, {"type": "ParticleSystemUI"}]}]
    })");
    ASSERT_TRUE(json.has_value());
    std::string error;
    GameObject* original = TemplateLoader::Load(*json, "Test/Effect", "Effect.json", "Effect", error);
    ASSERT_NE(original, nullptr) << error;
    // The checks below read the copy and never the loaded original, so each value has to survive
    // both loading and copying.
    GameObject* copy = Instantiate(original, canvas->transform());
    auto* system = copy->GetComponent<ParticleSystemUI>();
    ASSERT_NE(system, nullptr);

    EXPECT_FALSE(system->IsPlaying());
    EXPECT_EQ(system->Main.Duration, 2.0f);
    EXPECT_FALSE(system->Main.Looping);
    EXPECT_EQ(system->Main.StartSpeed.mode, MinMaxCurveMode::TwoConstants);
    EXPECT_EQ(system->Main.StartSpeed.constantMax, 4.0f);
    EXPECT_EQ(system->Main.StartColor.color(), *Color::FromHex("FF000080"));
    EXPECT_EQ(system->Main.MaxParticles, 7);
    EXPECT_EQ(system->Main.StartSize.mode, MinMaxCurveMode::Curve);
    EXPECT_EQ(system->Main.StartLifetime.constant(), 5.0f);  // untouched defaults stay
    EXPECT_EQ(system->Emission.Rate.constant(), 3.0f);
    ASSERT_EQ(system->Emission.Bursts.size(), 1u);
    EXPECT_EQ(system->Emission.Bursts[0].Cycles, 2);
    EXPECT_EQ(system->Shape.Type, ShapeType::Box);
    EXPECT_EQ(system->Shape.Size, Vector2(10, 20));
    EXPECT_TRUE(system->SizeOverLifetime.Enabled);
    EXPECT_EQ(system->Renderer.PPU, 50.0f);
    EXPECT_FALSE(system->Renderer.FillCenter);
    ASSERT_EQ(system->SubEmitters.Emitters.size(), 1u);
    EXPECT_EQ(system->SubEmitters.Emitters[0].Trigger, SubEmitterTrigger::Death);
    // The reference inside the template now points at the copy's own child.
    auto* sparks = copy->transform()->Find("Sparks")->GetComponent<ParticleSystemUI>();
    EXPECT_EQ(system->SubEmitters.Emitters[0].ParticleSystem.Get(), sparks);
    // Sparks has no Main block, so it keeps the default and plays on its own, while PlayOnAwake
    // false holds its parent still.
    EXPECT_TRUE(sparks->IsPlaying());
    EXPECT_EQ(Count(system), 0);
}

TEST_F(ParticleEmission, TemplateButtonsPlayPauseAndStopTheSystem) {
    RegisterEngineTypes();
    RegisterParticleSystemUITypes();
    std::optional<JsonValue> json = JsonValue::Parse(R"({
      "name": "Effect",
      "components": [{"type": "RectTransform"}, {"type": "ParticleSystemUI",
        "Main": {"PlayOnAwake": false, "StartLifetime": 100, "MaxParticles": 100}, "Emission": {"Rate": 0}}],
      "children": [
        {"name": "Play", "components": [{"type": "RectTransform"},
          {"type": "Button", "onClick": [{"target": {"ref": "", "type": "ParticleSystemUI"}, "method": "Play"}]}]},
        {"name": "Pause", "components": [{"type": "RectTransform"},
          {"type": "Button", "onClick": [{"target": {"ref": "", "type": "ParticleSystemUI"}, "method": "Pause"}]}]},
        {"name": "Stop", "components": [{"type": "RectTransform"},
          {"type": "Button", "onClick": [{"target": {"ref": "", "type": "ParticleSystemUI"}, "method": "Stop"}]}]}]
    })");
    ASSERT_TRUE(json.has_value());
    std::string error;
    GameObject* original = TemplateLoader::Load(*json, "Test/Buttons", "Buttons.json", "Effect", error);
    ASSERT_NE(original, nullptr) << error;
    GameObject* copy = Instantiate(original, canvas->transform());
    auto* system = copy->GetComponent<ParticleSystemUI>();
    // Calls Press directly, without input events. The system being watched is the copy's, so each
    // onClick target has to lead into the copy and not back to the loaded original.
    auto press = [copy](const char* name) { copy->transform()->Find(name)->GetComponent<Button>()->Press(); };

    ASSERT_FALSE(system->IsPlaying());
    press("Play");
    EXPECT_TRUE(system->IsPlaying());
    // The rate is 0, so these three are the only particles and the count after the pause can be
    // exact.
    system->Emit(3);
    World::StepFrames(2);
    const float time = system->PlaybackTime();
    EXPECT_GT(time, 0.0f);

    press("Pause");
    World::StepFrames(2);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_EQ(system->PlaybackTime(), time);
    EXPECT_EQ(Count(system), 3);  // a pause keeps the particles

    press("Stop");
    EXPECT_FALSE(system->IsPlaying());
    // Unlike Pause, Stop drops the particles at once, with no frame in between.
    EXPECT_EQ(Count(system), 0);
}
