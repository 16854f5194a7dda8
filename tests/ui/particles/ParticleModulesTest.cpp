/*
 * Steps particle systems by hand and checks what the optional modules do to speed, size, colour,
 * rotation, placement and child systems. A test configures a fresh system, emits particles
 * explicitly and calls Simulate with a fixed step, so the age at the moment of checking is known
 * from the number of calls. Settings come before Emit, and the results are read from Particles().
 * Several cases choose their numbers so that a different rule, such as multiplying where adding is
 * meant, would give another result.
 */
#include "ui/particles/ParticleSystemUI.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/ui/particles/ParticleSystemUIFixture.h"

using namespace ParticleTests;
using namespace Vantu::VFX;

namespace {

class ParticleModules : public ParticleFixture {};

// An eighth of a second has an exact binary form, so repeated steps add up without rounding: eight
// make precisely 1 s, and comparisons against whole times stop on the intended step.
constexpr float STEP = 0.125f;

}  // namespace

TEST_F(ParticleModules, LimitVelocityDampensTowardTheLimitAndRaisesSlowParticles) {
    struct Case {
        float startSpeed, dampen, seconds, expectedSpeed;
    };
    // Damping takes a fixed share of the start speed per second and does not compound. At 5 and
    // 0.5 a step removes 0.3125, so eight steps leave 2.5. After 3 s the loss would be 7.5, more
    // than there is, and the speed is held at the limit of 1.
    const Case cases[] = {
        {5.0f, 0.0f, 1.0f, 5.0f},   // above the limit without damping: unchanged
        {0.5f, 0.0f, 0.125f, 1.0f},  // below the limit: raised at once
        {5.0f, 0.5f, 1.0f, 2.5f},   // loses 5 x 0.5 a second
        {5.0f, 0.5f, 3.0f, 1.0f},   // but never below the limit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << c.startSpeed << " dampen " << c.dampen << " after " << c.seconds);
        ParticleSystemUI* system = MakeQuietSystem();
        system->Main.StartSpeed = c.startSpeed;
        system->LimitVelocityOverLifetime.Enabled = true;
        system->LimitVelocityOverLifetime.Dampen = c.dampen;
        system->Emit(1);
        float travelled = 0.0f;
        // Driven by the system's own clock, so the 0.125 s case takes one step and the 3 s case
        // takes 24.
        while (system->PlaybackTime() < c.seconds) {
            system->Simulate(STEP);
            // Adds up the speed as it stands after the step. The match with the position below
            // shows that limiting happens before moving, not after.
            travelled += system->Particles()[0].Speed * STEP;
        }
        EXPECT_FLOAT_EQ(system->Particles()[0].Speed, c.expectedSpeed);
        // Moves by the limited speed of each step.
        EXPECT_NEAR(system->Particles()[0].Position.y, travelled, 1e-4f);
    }
}

TEST_F(ParticleModules, SizeOverLifetimeIsAddedToTheStartSize) {
    struct Case {
        AnimationCurve curve;
        float expected;
    };
    // Multiplying would give 2 x 0.5 = 1 in the last two cases, and 0 for the zero curve, so these
    // numbers tell the two rules apart.
    const Case cases[] = {
        {AnimationCurve(), 2.0f},                                  // nothing keyed: zero everywhere
        {AnimationCurve::Constant(0.0f, 1.0f, 0.0f), 2.0f},        // a zero curve leaves the start size
        {AnimationCurve::Constant(0.0f, 1.0f, 0.5f), 2.5f},        // added, not multiplied
        {AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f), 2.5f},    // at half its life
    };
    for (const Case& c : cases) {
        ParticleSystemUI* system = MakeQuietSystem();
        system->Main.StartLifetime = 2.0f;
        system->Main.StartSize = 2.0f;
        system->SizeOverLifetime.Enabled = true;
        system->SizeOverLifetime.Size = c.curve;
        system->Emit(1);
        // Eight steps are 1 s, half of the 2 s lifetime, where the linear curve stands at 0.5.
        for (int i = 0; i < 8; ++i) system->Simulate(STEP);
        ASSERT_EQ(Count(system), 1);
        EXPECT_FLOAT_EQ(system->Particles()[0].Size, c.expected);
    }
}

TEST_F(ParticleModules, ColorAndRotationFollowTheParticlesAge) {
    ParticleSystemUI* system = MakeQuietSystem();
    system->Main.StartLifetime = 1.0f;
    system->Main.StartColor = Color(1.0f, 0.5f, 1.0f, 1.0f);
    Gradient fade;
    // Colour keys come first, then alpha keys. Half way through, red has dropped to 0.5, green is
    // still 1 and alpha is 0.5, and these values multiply the start colour.
    fade.SetKeys({{Color::white(), 0.0f}, {Color(0.0f, 1.0f, 0.0f), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    system->ColorOverLifetime.Enabled = true;
    system->ColorOverLifetime.Color = fade;
    system->RotationOverLifetime.Enabled = true;
    system->RotationOverLifetime.Rotation = 90.0f;
    system->Emit(1);
    // Four steps make 0.5 s, half of the one-second lifetime.
    for (int i = 0; i < 4; ++i) system->Simulate(STEP);

    const ParticleUI& particle = system->Particles()[0];
    EXPECT_FLOAT_EQ(particle.NormalizedLifetime(), 0.5f);
    EXPECT_FLOAT_EQ(particle.Color.r, 0.5f);   // start 1 x 0.5
    EXPECT_FLOAT_EQ(particle.Color.g, 0.5f);   // start 0.5 x 1
    EXPECT_FLOAT_EQ(particle.Color.a, 0.5f);
    EXPECT_FLOAT_EQ(particle.AngularVelocity, 90.0f);
    // The rate is in degrees per second, so half a second turns the particle by 45.
    EXPECT_FLOAT_EQ(particle.Rotation, 90.0f * 0.5f);
}

TEST_F(ParticleModules, ShapesPlaceNewParticlesWithinTheirVolume) {
    struct Case {
        std::string name;
        ShapeType type;
        float thickness;
        bool rectVolume;
    };
    // A negative thickness means the whole volume is filled, while zero or more asks for a band
    // along the outline. That makes zero a real setting, with particles exactly on the border.
    const Case cases[] = {
        {"disc", ShapeType::Circle, -1.0f, false},   {"ring", ShapeType::Circle, 10.0f, false},
        {"rect disc", ShapeType::Circle, -1.0f, true}, {"box", ShapeType::Box, -1.0f, false},
        {"box border", ShapeType::Box, 0.0f, false},  {"edge", ShapeType::Edge, -1.0f, false},
        {"thick edge", ShapeType::Edge, 4.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleSystemUI* system = MakeQuietSystem();  // its rectangle is 100 x 100
        // At zero speed the step adds no travel, so the distance from the emit point is purely the
        // work of the shape.
        system->Main.StartSpeed = 0.0f;
        system->Shape.Enabled = true;
        system->Shape.Type = c.type;
        system->Shape.Thickness = c.thickness;
        system->Shape.RectVolume = c.rectVolume;
        system->Shape.Radius = 40.0f;
        system->Shape.Size = {60.0f, 20.0f};
        // Placement is random, hence the many particles and the checks against bounds instead of
        // exact points. The offset (5, 5) shows that the shape is centred on the emit position and
        // not on the origin.
        system->Emit(200, {5.0f, 5.0f});
        system->Simulate(STEP);
        for (const ParticleUI& particle : system->Particles()) {
            Vector2 offset = particle.Position - Vector2(5.0f, 5.0f);
            switch (c.type) {
                case ShapeType::Circle: {
                    // With RectVolume the radius is half of the 100-unit rectangle, and the 40 set
                    // above is disregarded.
                    float outer = c.rectVolume ? 50.0f : 40.0f;
                    // For the ring this gives 40 - 10 = 30, so its particles lie between 30 and 40
                    // from the centre.
                    float inner = c.thickness >= 0.0f ? outer - c.thickness : 0.0f;
                    EXPECT_LE(offset.magnitude(), outer + 1e-3f);
                    EXPECT_GE(offset.magnitude(), inner - 1e-3f);
                    EXPECT_NEAR(particle.Direction.magnitude(), 1.0f, 1e-4f);
                    break;
                }
                case ShapeType::Box:
                    // Size holds full lengths, so 60 x 20 reaches 30 and 10 from the centre.
                    EXPECT_LE(std::abs(offset.x), 30.0f + 1e-3f);
                    EXPECT_LE(std::abs(offset.y), 10.0f + 1e-3f);
                    if (c.thickness >= 0.0f) {
                        // Pushed onto the border.
                        EXPECT_TRUE(std::abs(std::abs(offset.x) - 30.0f) < 1e-3f ||
                                    std::abs(std::abs(offset.y) - 10.0f) < 1e-3f);
                    }
                    break;
                case ShapeType::Edge:
                    // An edge reads Radius as half its length. Its thickness is spread evenly, so
                    // 4 allows 2 to either side, and without one the particles sit exactly on the
                    // line.
                    EXPECT_LE(std::abs(offset.x), 40.0f + 1e-3f);
                    EXPECT_LE(std::abs(offset.y), c.thickness >= 0.0f ? c.thickness / 2.0f + 1e-3f : 0.0f);
                    EXPECT_EQ(particle.Direction, Vector2(0.0f, 1.0f));
                    break;
            }
        }
        // Only the first step places a particle.
        std::vector<ParticleUI> placed = system->Particles();
        // `placed` is a copy taken before this step, because the system's own particles are
        // updated by it.
        system->Simulate(STEP);
        EXPECT_EQ(system->Particles()[0].Position, placed[0].Position);
    }
}

TEST_F(ParticleModules, SubEmittersFireOncePerBirthOrDeath) {
    ParticleSystemUI* parent = MakeQuietSystem("Parent");
    parent->Main.StartLifetime = 0.5f;
    parent->Main.StartSpeed = 4.0f;
    ParticleSystemUI* onDeath = MakeQuietSystem("OnDeath");
    ParticleSystemUI* onBirth = MakeQuietSystem("OnBirth");
    for (ParticleSystemUI* child : {onDeath, onBirth}) {
        child->Main.PlayOnAwake = false;
        child->Stop();
        // A child that never stepped still draws from a generator of its own.
        child->Main.StartSpeed = MinMaxCurve(1.0f, 2.0f);
    }
    parent->SubEmitters.Enabled = true;
    // The two last entries must have no effect. If the parent fed itself, four births would add 4
    // x 5 = 20 particles to its own count, which is expected to stay at 4.
    parent->SubEmitters.Emitters = {
        SubEmitter{onDeath, SubEmitterTrigger::Death, 2},
        SubEmitter{onBirth, SubEmitterTrigger::Birth, 3},
        SubEmitter{parent, SubEmitterTrigger::Birth, 5},  // itself: skipped
        SubEmitter{nullptr, SubEmitterTrigger::Death, 5},
    };
    parent->Emit(4);
    parent->Simulate(STEP);
    // Births fire during the first step after Emit: four particles with three each make 12.
    EXPECT_EQ(Count(onBirth), 12);
    EXPECT_EQ(Count(onDeath), 0);
    EXPECT_EQ(Count(parent), 4);

    // Ten more steps go well past the 0.5 s lifetime. The counts then show that each of the four
    // deaths fired once, 4 x 2 = 8, and that births did not fire again.
    for (int i = 0; i < 10; ++i) parent->Simulate(STEP);
    EXPECT_EQ(Count(parent), 0);
    EXPECT_EQ(Count(onDeath), 8);
    EXPECT_EQ(Count(onBirth), 12);
    // Born where the parent particle was when it died, before that step moved it.
    EXPECT_FLOAT_EQ(onDeath->Particles()[0].Position.y, 4.0f * 0.375f);
    // Receiving particles from the parent does not start a stopped child system.
    EXPECT_FALSE(onDeath->IsPlaying());
}
