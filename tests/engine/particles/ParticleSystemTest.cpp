/*
 * Runs particle systems through whole frames and checks how many particles they hold, where these
 * are and which state the system reports. MakeSystem gives a still, silent system, so the
 * particles counted are those the test asked for by rate, burst or Emit. The world steps in
 * sixtieths of a second, which turns rates and lifetimes into frame counts: 60 a second is one a
 * frame, and a lifetime of 0.5 lasts 30 frames. Tests with several cases reset the world between
 * them. The last tests cover which systems a frame serves when some are switched off or on.
 */
#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/loop/Time.h>
#include <engine/loop/World.h>
#include <engine/math/Random.h>
#include <engine/particles/ParticleSystem.h>
#include <engine/particles/ParticleTypes.h>
#include <engine/resources/Resources.h>
#include <engine/serialization/Instantiate.h>

#include "tests/support/TempDataRoot.h"
#include "tests/support/WorldTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace {

/// Runs what the test gives it the first time its object is switched off.
class OffProbe : public Behaviour {
public:
    std::function<void()> onDisable;

protected:
    void OnDisable() override {
        // The callback is moved out and cleared before it runs, so switching the object off again,
        // even from inside the callback, does not run it twice. The explicit clear matters because
        // a moved-from std::function may still hold something.
        const std::function<void()> run = std::move(onDisable);
        onDisable = nullptr;
        if (run) run();
    }
};

class ParticleSystemTest : public WorldTest {
protected:
    // A system whose particles stay where they are born for a long life,
    // emitting only what the test sets; it plays from its creation.
    static ParticleSystem* MakeSystem(const char* name = "Effect", Transform* parent = nullptr) {
        GameObject* object = GameObject::Create(name);
        if (parent != nullptr) object->transform()->SetParent(parent, false);
        auto* system = object->AddComponent<ParticleSystem>();
        // The system already plays when AddComponent returns, so these values must be set before
        // the next frame. Lifetime and cycle of 100 seconds outlast the two seconds or so that the
        // longest run takes, so nothing dies or starts over unless a test shortens them.
        system->main.startSpeed = 0.0f;
        system->main.startLifetime = 100.0f;
        system->main.duration = 100.0f;
        system->emission.rateOverTime = 0.0f;
        return system;
    }
};

TEST_F(ParticleSystemTest, RateOverTimeEmitsByScaledFrameTime) {
    struct Case {
        const char* label;
        float rate;
        float simulationSpeed;
        float timeScale;
        int frames;
        int expected;
    };
    // The expected count is rate × simulation speed × time scale × frames / 60, so 10 × 2 × 1 × 60
    // / 60 = 20. At 3 a second a frame earns 0.05 of a particle, and the remainder must be kept
    // between frames or none would ever be born.
    const Case cases[] = {
        {"10 per second for one second", 10.0f, 1.0f, 1.0f, 60, 10},
        {"two seconds", 10.0f, 1.0f, 1.0f, 120, 20},
        {"a fraction carried over frames", 3.0f, 1.0f, 1.0f, 60, 3},
        {"simulation speed doubles time", 10.0f, 2.0f, 1.0f, 60, 20},
        {"time scale halves it", 10.0f, 1.0f, 0.5f, 60, 5},
        {"paused world time", 10.0f, 1.0f, 0.0f, 60, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        World::Reset();
        Time::SetTimeScale(c.timeScale);
        ParticleSystem* system = MakeSystem();
        system->emission.rateOverTime = c.rate;
        system->main.simulationSpeed = c.simulationSpeed;
        World::StepFrames(c.frames);
        EXPECT_EQ(system->particleCount(), c.expected);
    }
}

TEST_F(ParticleSystemTest, BurstsFireTheirCyclesAtTheirIntervals) {
    ParticleSystem* system = MakeSystem();
    // The first cycle comes at 0.1 and two more follow 0.2 apart, at 0.3 and 0.5, with 5 particles
    // each. By frame 67, at 1.117 s, all 15 are out, and the loop of 100 seconds keeps the burst
    // from starting again.
    system->emission.bursts = {{0.1f, 5.0f, 3, 0.2f}};
    World::StepFrames(5);  // 0.083 s
    EXPECT_EQ(system->particleCount(), 0);
    World::StepFrames(2);  // 0.117 s
    EXPECT_EQ(system->particleCount(), 5);
    World::StepFrames(60);
    EXPECT_EQ(system->particleCount(), 15) << "three cycles, then no more";

    // Endless cycles repeat in every loop of the emission cycle.
    ParticleSystem* looping = MakeSystem("Looping");
    looping->main.duration = 1.0f;
    // Zero cycles means no limit, so the burst repeats every 0.2 until the loop of one second
    // ends: five firings a loop, ten in 120 frames.
    looping->emission.bursts = {{0.1f, 1.0f, 0, 0.2f}};
    World::StepFrames(120);
    EXPECT_EQ(looping->particleCount(), 10) << "0.1, 0.3, 0.5, 0.7, 0.9 in each of two seconds";
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetime) {
    ParticleSystem* system = MakeSystem();
    system->main.startLifetime = 0.5f;
    system->Emit(3);
    // A lifetime of 0.5 ends at frame 30. The checks stand at 29 and 31 because rounding in the
    // summed frame times could decide the exact boundary either way.
    World::StepFrames(29);
    EXPECT_EQ(system->particleCount(), 3);
    World::StepFrames(2);
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticleSystemTest, MaxParticlesCapsEmission) {
    ParticleSystem* system = MakeSystem();
    system->main.maxParticles = 7;
    system->emission.rateOverTime = 1000.0f;
    // Emit is cut off at the cap at once, and the rate, worth about 16 particles a frame, must not
    // push past it later.
    system->Emit(20);
    EXPECT_EQ(system->particleCount(), 7);
    World::StepFrames(10);
    EXPECT_EQ(system->particleCount(), 7);
}

TEST_F(ParticleSystemTest, StopEmittingLetsParticlesPlayOutWhileStopAndClearEmptiesTheFamily) {
    for (const auto behavior : {ParticleSystemStopBehavior::StopEmitting, ParticleSystemStopBehavior::StopEmittingAndClear}) {
        const bool clear = behavior == ParticleSystemStopBehavior::StopEmittingAndClear;
        SCOPED_TRACE(clear ? "stop and clear" : "stop emitting");
        World::Reset();
        ParticleSystem* parent = MakeSystem("Parent");
        ParticleSystem* child = MakeSystem("Child", parent->transform());
        for (ParticleSystem* s : {parent, child}) {
            s->main.startLifetime = 0.5f;
            s->emission.rateOverTime = 60.0f;
        }
        World::StepFrames(10);
        ASSERT_EQ(child->particleCount(), 10);
        ASSERT_TRUE(parent->IsAlive());

        parent->Stop(true, behavior);
        for (ParticleSystem* s : {parent, child}) {
            EXPECT_FALSE(s->isEmitting());
            EXPECT_EQ(s->particleCount(), clear ? 0 : 10);
            // Without clearing, the system stops emitting but does not count as stopped until its
            // last particle has died.
            EXPECT_EQ(s->isStopped(), clear);
            EXPECT_EQ(s->IsAlive(), !clear);
        }
        World::StepFrames(5);
        EXPECT_EQ(child->particleCount(), clear ? 0 : 10) << "nothing new is emitted";
        World::StepFrames(30);
        for (ParticleSystem* s : {parent, child}) {
            EXPECT_EQ(s->particleCount(), 0);
            EXPECT_TRUE(s->isStopped());
            EXPECT_FALSE(s->IsAlive());
        }
    }
}

TEST_F(ParticleSystemTest, IsAliveCountsChildrenUnlessAskedNotTo) {
    ParticleSystem* parent = MakeSystem("Parent");
    ParticleSystem* child = MakeSystem("Child", parent->transform());
    // Only the parent is stopped here; the child plays on, so whatever life the parent reports
    // comes from the child.
    parent->Stop(false);
    child->Emit(1);
    EXPECT_TRUE(parent->IsAlive());
    EXPECT_FALSE(parent->IsAlive(false));
    child->Clear();
    child->Stop();
    EXPECT_FALSE(parent->IsAlive());
}

TEST_F(ParticleSystemTest, ANonLoopingSystemEndsAfterItsDurationAndAppliesItsStopAction) {
    ParticleSystem* system = MakeSystem();
    system->main.loop = false;
    system->main.duration = 1.0f;
    system->main.startLifetime = 0.5f;
    system->main.stopAction = ParticleSystemStopAction::Disable;
    system->emission.rateOverTime = 10.0f;
    World::StepFrames(61);
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->isPlaying()) << "its last particles play out";
    EXPECT_TRUE(system->gameObject()->activeSelf());
    // Emission ends at 1 second and the last particles live 0.5 longer, to about frame 90. By
    // frame 92 none is left, and only then does the stop action switch the object off.
    World::StepFrames(31);
    EXPECT_TRUE(system->isStopped());
    EXPECT_FALSE(system->gameObject()->activeSelf());
}

TEST_F(ParticleSystemTest, PauseFreezesAndPlayResumes) {
    ParticleSystem* system = MakeSystem();
    system->emission.rateOverTime = 60.0f;
    World::StepFrames(10);
    system->Pause();
    EXPECT_TRUE(system->isPaused());
    EXPECT_FALSE(system->isPlaying());
    World::StepFrames(10);
    EXPECT_EQ(system->particleCount(), 10);
    system->Play();
    World::StepFrames(10);
    EXPECT_EQ(system->particleCount(), 20);
}

TEST_F(ParticleSystemTest, AFixedSeedRepeatsExactlyAndAnotherSeedDoesNot) {
    auto run = [&](std::uint32_t seed) {
        World::Reset();
        Random::InitState(static_cast<int>(seed) + 100);  // the global source must not matter
        ParticleSystem* system = MakeSystem();
        // The seed and the random ranges are set before Play, so the first particle already draws
        // from the fixed sequence. 30 a second over 30 frames makes 15 particles.
        system->main.playOnAwake = false;
        system->useAutoRandomSeed = false;
        system->randomSeed = seed;
        system->shape.shapeType = ParticleSystemShapeType::Sphere;
        system->main.startSpeed = MinMaxCurve(1.0f, 3.0f);
        system->emission.rateOverTime = 30.0f;
        system->Play();
        World::StepFrames(30);
        std::vector<Vector3> positions;
        for (const Particle& p : system->particles()) positions.push_back(p.position);
        return positions;
    };
    const std::vector<Vector3> first = run(42);
    ASSERT_EQ(first.size(), 15u);
    const std::vector<Vector3> again = run(42);
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].x, again[i].x);
        EXPECT_EQ(first[i].y, again[i].y);
        EXPECT_EQ(first[i].z, again[i].z);
    }
    EXPECT_NE(run(43)[0].x, first[0].x);
}

TEST_F(ParticleSystemTest, LocalParticlesFollowTheirObjectWorldParticlesStayBehind) {
    for (const auto space : {ParticleSystemSimulationSpace::Local, ParticleSystemSimulationSpace::World}) {
        const bool local = space == ParticleSystemSimulationSpace::Local;
        SCOPED_TRACE(local ? "local" : "world");
        World::Reset();
        ParticleSystem* system = MakeSystem();
        system->main.simulationSpace = space;
        // With the shape off a particle starts at the object's own position and flies along its
        // forward, so the expected numbers hold without randomness.
        system->shape.enabled = false;
        system->main.startSpeed = 1.0f;  // along the object's forward
        system->transform()->SetPosition({0.0f, 2.0f, 0.0f});
        system->Emit(1);
        // Moving the object after the birth tells the spaces apart. Positions read back are in
        // world space for both: the local particle comes along to x = 5, the world one stays at 0,
        // and both have flown 1 along z.
        system->transform()->SetPosition({5.0f, 2.0f, 0.0f});
        World::StepFrames(60);  // one second
        std::vector<Particle> particles;
        ASSERT_EQ(system->GetParticles(particles), 1);
        EXPECT_NEAR(particles[0].position.x, local ? 5.0f : 0.0f, 1e-4f);
        EXPECT_NEAR(particles[0].position.y, 2.0f, 1e-4f);
        EXPECT_NEAR(particles[0].position.z, 1.0f, 1e-3f);
    }
}

TEST_F(ParticleSystemTest, GravityPullsByItsModifier) {
    ParticleSystem* system = MakeSystem();
    system->shape.enabled = false;
    system->main.gravityModifier = 0.5f;
    system->Emit(1);
    World::StepFrames(60);
    // v grows by 0.5 g a second; positions integrate that once a frame.
    EXPECT_NEAR(system->particles()[0].velocity.y, -0.5f * 9.81f, 1e-3f);
    // After one second at 4.905 the fall is about 2.45, a little more or less by the order in
    // which a frame updates velocity and position; -2 holds for either.
    EXPECT_LT(system->particles()[0].position.y, -2.0f);
}

TEST_F(ParticleSystemTest, TemplateFieldsLoadAndSizeAndColourFollowTheLifetime) {
    RegisterEngineParticleTypes();
    TestSupport::TempDataRoot data("particles");
    data.WriteResource("Poolable/Spark", R"({"name": "Spark", "components": [{"type": "ParticleSystem",
        "main": {"startLifetime": 1, "startSpeed": 0, "startSize": 2, "startColor": [1, 0, 0, 1],
                 "loop": false, "duration": 0.5, "simulationSpace": "World", "maxParticles": 50, "stopAction": "Destroy"},
        "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 4}]},
        "shape": {"shapeType": "Hemisphere", "radius": 0.5},
        "sizeOverLifetime": {"enabled": true, "size": {"mode": "Curve",
            "curveMax": {"keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]}}},
        "colorOverLifetime": {"enabled": true, "color": {"mode": "Gradient",
            "gradientMax": {"alphaKeys": [{"alpha": 1, "time": 0}, {"alpha": 0, "time": 1}]}}},
        "renderer": {"material": "Materials/Spark", "renderMode": "Billboard"},
        "randomSeed": 9, "useAutoRandomSeed": false}]})");
    auto* source = Resources::Load<GameObject>("Poolable/Spark");
    ASSERT_NE(source, nullptr);
    auto* system = Instantiate(source)->GetComponent<ParticleSystem>();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->main.simulationSpace, ParticleSystemSimulationSpace::World);
    EXPECT_EQ(system->shape.shapeType, ParticleSystemShapeType::Hemisphere);
    EXPECT_EQ(system->renderer.material, "Materials/Spark");
    EXPECT_EQ(system->randomSeed, 9u);

    World::StepFrames(31);  // born in the first frame, half a second old now
    ASSERT_EQ(system->particleCount(), 4);
    const Particle& p = system->particles()[0];
    // At half its life the size curve, falling from 1 to 0, gives 0.5 of the start size 2, and the
    // alpha keys give 0.5 likewise. Red stays as the start colour set it.
    EXPECT_NEAR(p.size, 2.0f * 0.5f, 0.02f);
    EXPECT_NEAR(p.color.r, 1.0f, 1e-4f);
    EXPECT_NEAR(p.color.g, 0.0f, 1e-4f);
    EXPECT_NEAR(p.color.a, 0.5f, 0.02f);
    EXPECT_GE(p.position.z, 0.0f) << "the hemisphere opens towards +z";
    EXPECT_LE(p.position.magnitude(), 0.5f + 1e-4f);

    // The id is taken while the object lives, since its pointer may not be used after the stop
    // action destroys it. After 62 frames the particles are past their lifetime of one second.
    const InstanceId id = system->gameObject()->GetInstanceID();
    World::StepFrames(31);
    EXPECT_FALSE(Object::IsAlive(id)) << "destroyed once its burst died out";
}

TEST_F(ParticleSystemTest, SimulateFastForwardsAndLeavesThePauseOn) {
    ParticleSystem* system = MakeSystem();
    system->main.playOnAwake = false;
    system->emission.rateOverTime = 10.0f;
    // No world frame runs here: the call alone emits 10 × 2 = 20 particles and moves the system's
    // time to 2.
    system->Simulate(2.0f);
    EXPECT_EQ(system->particleCount(), 20);
    EXPECT_TRUE(system->isPaused());
    EXPECT_NEAR(system->time(), 2.0f, 1e-4f);
}

TEST_F(ParticleSystemTest, ShapesBornWithinTheirVolume) {
    struct Case {
        ParticleSystemShapeType type;
        bool shell;
    };
    const Case cases[] = {{ParticleSystemShapeType::Sphere, false},  {ParticleSystemShapeType::Sphere, true},
                          {ParticleSystemShapeType::Cone, false},    {ParticleSystemShapeType::Box, false},
                          {ParticleSystemShapeType::Circle, true},   {ParticleSystemShapeType::Hemisphere, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 2 + c.shell);
        World::Reset();
        ParticleSystem* system = MakeSystem();
        system->shape.shapeType = c.type;
        system->shape.emitFromShell = c.shell;
        system->shape.radius = 2.0f;
        // The round shapes go by the radius and the box by the scale, whose side of 2 puts its
        // faces 1 from the centre.
        system->shape.scale = {2.0f, 2.0f, 2.0f};
        system->Emit(50);
        for (const Particle& p : system->particles()) {
            const float r = p.position.magnitude();
            if (c.type == ParticleSystemShapeType::Box) {
                EXPECT_LE(std::max({std::fabs(p.position.x), std::fabs(p.position.y), std::fabs(p.position.z)}), 1.0f);
            } else {
                EXPECT_LE(r, 2.0f + 1e-4f);
                if (c.shell) {
                    EXPECT_NEAR(r, 2.0f, 1e-4f);
                }
            }
            if (c.type == ParticleSystemShapeType::Cone || c.type == ParticleSystemShapeType::Circle) {
                EXPECT_EQ(p.position.z, 0.0f);
            }
        }
    }
}

// The frame serves only systems that run: a stopped one must be served again
// from the frame after anything sets it running, and one switched off and on
// while it runs goes on where it was.
TEST_F(ParticleSystemTest, AStoppedSystemIsServedAgainOnceItEmitsOrPlays) {
    ParticleSystem* system = MakeSystem();
    system->main.playOnAwake = false;
    system->main.startLifetime = 0.5f;
    system->Stop();
    ASSERT_TRUE(system->isStopped());
    World::StepFrames(5);

    // Emit sets a stopped system running for its particles without starting emission, which is why
    // it counts as stopped again once they have died.
    system->Emit(2);
    World::StepFrames(10);
    system->gameObject()->SetActive(false);
    World::StepFrames(10);
    system->gameObject()->SetActive(true);
    ASSERT_EQ(system->particleCount(), 2);
    // The particles had 10 frames before the switch, so 21 more make 31, one past their 30.
    World::StepFrames(21);
    EXPECT_EQ(system->particleCount(), 0) << "they age again once switched back on";
    EXPECT_TRUE(system->isStopped());

    system->emission.rateOverTime = 60.0f;
    system->Play();
    World::StepFrames(10);
    EXPECT_EQ(system->particleCount(), 10);
}

// What a stop action does to the systems after the one it fires on, in the
// same frame: one switched off and on again before its turn is served; one
// switched on for the first time waits for the next frame; the list of
// enabled systems stays in id order.
TEST_F(ParticleSystemTest, AStopActionSwitchingLaterSystemsDecidesWhetherTheyAreServedThisFrame) {
    // Creation order matters, as systems are served in id order: reference comes before the one
    // whose stop action fires, restarted and woken after it.
    ParticleSystem* reference = MakeSystem("Reference");
    ParticleSystem* ending = MakeSystem("Ending");
    ParticleSystem* restarted = MakeSystem("Restarted");
    ParticleSystem* woken = MakeSystem("Woken");
    for (ParticleSystem* s : {reference, restarted, woken}) {
        s->main.playOnAwake = false;
        s->Emit(1);
    }
    woken->gameObject()->SetActive(false);
    ending->main.startLifetime = 0.1f;
    ending->main.stopAction = ParticleSystemStopAction::Disable;
    ending->Emit(1);
    // Stop leaves the emitted particle alive, so the action fires when it dies, after about 6
    // frames, in the middle of a frame's pass over the systems.
    ending->Stop();
    auto* probe = ending->gameObject()->AddComponent<OffProbe>();
    probe->onDisable = [restarted, woken] {
        restarted->gameObject()->SetActive(false);
        restarted->gameObject()->SetActive(true);
        woken->gameObject()->SetActive(true);
    };

    for (int frame = 0; frame < 20 && ending->gameObject()->activeSelf(); ++frame) World::Step();
    ASSERT_FALSE(ending->gameObject()->activeSelf());
    const float age = reference->particles()[0].age;
    EXPECT_GT(age, 0.0f);
    // Equal ages show that restarted was served once in this frame, neither skipped nor aged
    // twice.
    EXPECT_EQ(restarted->particles()[0].age, age);
    EXPECT_EQ(woken->particles()[0].age, 0.0f);
    std::vector<InstanceId> ids;
    // The ending system is absent since it is switched off; restarted and woken are back in their
    // places although they were switched on again later.
    for (const auto& [id, system] : ParticleSystem::enabledSystems()) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<InstanceId>{reference->GetInstanceID(), restarted->GetInstanceID(), woken->GetInstanceID()}));

    World::Step();
    EXPECT_GT(woken->particles()[0].age, 0.0f);
    EXPECT_EQ(restarted->particles()[0].age, reference->particles()[0].age);
}

}  // namespace
