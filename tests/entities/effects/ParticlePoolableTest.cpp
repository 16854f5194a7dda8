/*
 * Checks how pooled effects start, follow an entity, end and return to their pools, and how an
 * entity's own particle set answers to its events. An effect with a particle system ends in two
 * stages: emission stops first, and about half a second later the object goes back, so the tests
 * look at the emission and the pool count separately. The container tests build on the same
 * fixture but attach the shipped particle part to the victims' template, then raise hits, stuns
 * and shield changes and read the systems by name.
 */
#include "entities/effects/ArrowParticle.h"
#include "entities/effects/CombatParticles.h"
#include "entities/effects/EntityParticle.h"
#include "entities/effects/EntityParticlesContainer.h"
#include "entities/effects/ParticlePoolable.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/framework/army/ArmyExtensions.h"
#include "entities/framework/army/ArmySettings.h"

#include "tests/entities/combat/projectiles/ProjectileTestWorld.h"

#include <engine/particles/ParticleSystem.h>
#include <engine/particles/ParticleTypes.h>

#include <fstream>
#include <limits>
#include <sstream>

using namespace ProjectileTests;

namespace {

// A looping system that keeps emitting until its effect ends.
constexpr const char* LOOPING_SYSTEM = R"({"name": "Particles", "components": [{"type": "ParticleSystem",
    "main": {"loop": true, "duration": 1, "startLifetime": 0.3, "startSpeed": 0, "maxParticles": 20},
    "emission": {"rateOverTime": 20}, "randomSeed": 1, "useAutoRandomSeed": false}]})";

// A path that cannot be opened gives an empty string and no error, so the caller has to check what
// it parsed.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ParticlePoolableTest : public ProjectileWorldTest {
protected:
    void SetUp() override {
        ProjectileWorldTest::SetUp();
        // The template texts below name a ParticleSystem component, so its type must be registered
        // before they are read.
        RegisterEngineParticleTypes();
    }

    /// A frost effect (stopping when its entity dies when `stopAfterDeath`)
    /// over a looping particle system.
    FrostParticle* AddFrost(bool stopAfterDeath) {
        // The looping system goes in as a child object, so the effect has to find it below itself
        // and not on its own object.
        return AddTemplateFromText<FrostParticle>(std::string(R"({"name": "Frost", "components": [{"type": "FrostParticle",
            "_stopAfterDeath": )") + (stopAfterDeath ? "true" : "false") + "}], \"children\": [" + LOOPING_SYSTEM + "]}");
    }

    // The pool is used without a null check, so the template of the type must have been added
    // first.
    int TakenOf(std::type_index type) const { return pools.Find(type)->TakenCount(); }
};

TEST_F(ParticlePoolableTest, AFollowedEntitysDeathStopsTheEmissionNextFrameAndTheEffectIsBackHalfASecondLater) {
    AddFrost(true);
    Archer* victim = Victim(Vector3(2, 0, 0));
    auto* frost = Take<FrostParticle>(Vector3::zero());
    frost->ConnectTo(victim, Vector3(0, 1, 0));
    ParticleSystem* system = frost->GetParticleSystem();
    ASSERT_NE(system, nullptr);
    World::StepFrames(10);
    // The victim at (2, 0, 0) plus the offset (0, 1, 0); the effect was taken at the origin, so it
    // has moved.
    EXPECT_EQ(frost->transform()->position(), Vector3(2, 1, 0)) << "it follows at its offset";
    EXPECT_TRUE(system->isEmitting());
    EXPECT_GT(system->particleCount(), 0);

    victim->Die();
    World::Step();
    // Particles live 0.3 s, so some are still visible at this point, and they are gone before the
    // half second until the return is over.
    EXPECT_FALSE(system->isEmitting()) << "the first frame after the death";
    EXPECT_GT(system->particleCount(), 0) << "what was emitted plays out";
    World::StepFrames(30);  // 0.47 s
    EXPECT_EQ(TakenOf(typeid(FrostParticle)), 1);
    World::StepFrames(3);  // 0.52 s
    EXPECT_EQ(TakenOf(typeid(FrostParticle)), 0);
    EXPECT_FALSE(frost->gameObject()->activeSelf());
}

TEST_F(ParticlePoolableTest, TheLifetimeEndsTheEffectZeroAtItsNextFrameTheLargestFloatNever) {
    AddFrost(false);
    auto* frost = Take<FrostParticle>(Vector3::zero());
    ParticleSystem* system = frost->GetParticleSystem();
    World::StepFrames(10);
    frost->SetLifeTime(std::numeric_limits<float>::max());
    // Far beyond the template's normal lifetime and the system's own one-second loop, so only the
    // endless setting keeps it playing.
    World::StepSeconds(20.0f);
    EXPECT_TRUE(system->isEmitting()) << "endless";
    EXPECT_EQ(TakenOf(typeid(FrostParticle)), 1);

    frost->SetLifeTime(0.0f);
    World::Step();
    EXPECT_FALSE(system->isEmitting());
    // Just over the half second between the end of emission and the return.
    World::StepSeconds(0.55f);
    EXPECT_EQ(TakenOf(typeid(FrostParticle)), 0);

    // Taken again it plays afresh for its template's lifetime.
    ASSERT_EQ(Take<FrostParticle>(Vector3::zero()), frost);
    // The zero set in the last use must not survive in the pool, or the effect would end on its
    // first frame.
    EXPECT_FLOAT_EQ(frost->GetLifeTime(), ParticlePoolable::DEFAULT_LIFE_TIME);
    EXPECT_TRUE(system->isEmitting());
    EXPECT_EQ(system->particleCount(), 0) << "nothing left over from the last use";

    // Without a particle system the effect goes back the moment its lifetime ends.
    pools.AddTemplate<GrenadeParticle>();
    Take<GrenadeParticle>(Vector3::zero());
    // The margin of 0.05 s is far shorter than the half second an effect with particles would
    // wait, so a return by now shows that the wait was skipped.
    World::StepSeconds(ParticlePoolable::DEFAULT_LIFE_TIME + 0.05f);
    EXPECT_EQ(TakenOf(typeid(GrenadeParticle)), 0);
}

TEST_F(ParticlePoolableTest, AnArrowInAUnitThatDiesIsBackUnderItsPoolAtUnitScale) {
    pools.AddTemplate<ArrowParticle>();
    Pool* pool = pools.Find(typeid(ArrowParticle));
    Archer* unit = Victim(Vector3(3, 0, 0), 10000.0f);
    unit->transform()->SetLocalScale(Vector3(2, 2, 2));
    auto* arrow = Take<ArrowParticle>(Vector3::zero());
    arrow->Init(unit, Vector3(2.5f, 1, 0), Vector3(1, 0, 0));
    ASSERT_EQ(arrow->transform()->parent(), unit->transform());
    // A local scale of 0.5 under a parent scaled by 2 gives a world size of 1.
    EXPECT_NEAR(arrow->transform()->localScale().x, 0.5f, 1e-4f) << "kept its size on the bigger unit";

    unit->Die();
    // No frame is stepped after Die, so the arrow has to be handed back during the call.
    EXPECT_EQ(pool->TakenCount(), 0) << "at once";
    EXPECT_EQ(arrow->transform()->parent(), pool->Container()->transform());
    // The 0.5 that made up for the big unit has to be undone, or the next use of this arrow would
    // start at half size.
    EXPECT_EQ(arrow->transform()->localScale(), Vector3::one());
    EXPECT_EQ(arrow->Owner(), nullptr);
}

class EntityParticlesContainerTest : public ParticlePoolableTest {
protected:
    void SetUp() override {
        ParticlePoolableTest::SetUp();
        // The shipped part, under the victims' template.
        const auto json = JsonValue::Parse(
            ReadFile(std::string(VANTU_SOURCE_DIR) + "/data/resources/Poolable/Effects/Parts/EntityParticles.json"));
        ASSERT_TRUE(json.has_value());
        std::string error;
        GameObject* part = TemplateLoader::Load(*json, "Poolable/Effects/Parts/EntityParticles", "EntityParticles.json",
                                                "EntityParticles", error);
        ASSERT_NE(part, nullptr) << error;
        // Attached to the pool's reference object, so victims copied from it carry the part. This
        // has to come before a test takes its victim.
        part->transform()->SetParent(pools.Find(typeid(Archer))->Reference()->transform(), false);
        // Red is the colour the hit test looks for on its victim.
        ArmyExtensions::GetArmyController(ArmyType::Enemy)->GetArmySettings()->HitParticleColor = Color(1, 0, 0, 1);
    }

    static ParticleSystem* SystemOf(MortalEntity* unit, const char* name) {
        // The lookups are chained without checks, so both the part and the named child must exist
        // on the unit.
        return unit->transform()->Find("EntityParticles")->Find(name)->gameObject()->GetComponent<ParticleSystem>();
    }
};

TEST_F(EntityParticlesContainerTest, HitsShowAtMostOneEffectPerDelayAndNoneForHiddenFeedback) {
    ShooterKnight* shooter = Shooter(ArmyType::Player, Vector3(0, 0, 0));
    Archer* victim = Victim(Vector3(3, 0, 0), 10000.0f);
    ParticleSystem* hit = SystemOf(victim, "Hit");
    // Each strike is a new command from the same shooter, and only the feedback flag differs.
    auto strike = [&](bool hideFeedback) {
        auto command = Command(shooter);
        command->HideDamageFeedback = hideFeedback;
        victim->Hit(*command);
    };

    strike(false);
    EXPECT_FALSE(hit->isEmitting()) << "never in the first delay after the entity is enabled";
    // The strikes bracket the delay: 0.6 s is enough for an effect and 0.3 s is not.
    World::StepSeconds(0.6f);
    strike(false);
    EXPECT_TRUE(hit->isEmitting());
    EXPECT_EQ(hit->main.startColor.colorMax, Color(1, 0, 0, 1)) << "the side's hit colour";
    EXPECT_FLOAT_EQ(hit->transform()->localPosition().y, 0.0f) << "at the entity's feet";
    // The victim stands at x = 3 and is struck from the origin, so the point on its near side is
    // 0.5 closer.
    EXPECT_NEAR(hit->transform()->position().x, 2.5f, 0.05f) << "under the point struck";

    World::StepSeconds(0.3f);
    // The burst must have ended by itself first, otherwise the next check could not tell an old
    // effect from a new one.
    ASSERT_FALSE(hit->isEmitting()) << "the burst is over";
    strike(false);
    EXPECT_FALSE(hit->isEmitting()) << "0.3 s after the last: no second effect";

    World::StepSeconds(0.3f);
    strike(true);
    EXPECT_FALSE(hit->isEmitting()) << "the blow hides its feedback";
    // Comes in the same frame as the hidden blow and still shows, so a hidden blow does not start
    // the delay again.
    strike(false);
    EXPECT_TRUE(hit->isEmitting()) << "the delay is over";
}

TEST_F(EntityParticlesContainerTest, TheStunPlaysForItsTimeAndTheShieldShowsWhileUp) {
    Archer* victim = Victim(Vector3(3, 0, 0));
    ParticleSystem* stun = SystemOf(victim, "Stun");
    ParticleSystem* shield = SystemOf(victim, "Shield");
    EXPECT_FALSE(shield->gameObject()->activeSelf());

    // The event is raised directly, so only the container's answer is tested and not a real stun.
    victim->OnStunned.Invoke(1.0f);
    World::StepSeconds(0.5f);
    EXPECT_TRUE(stun->isEmitting());
    // Makes 1.1 s in total, just past the one second of the stun.
    World::StepSeconds(0.6f);
    EXPECT_FALSE(stun->isEmitting());

    victim->OnShieldStateChanged.Invoke(true);
    EXPECT_TRUE(shield->gameObject()->activeInHierarchy());
    EXPECT_TRUE(shield->isEmitting());
    // Read without a step in between: the shield's object is switched off by the event itself, not
    // by a later frame.
    victim->OnShieldStateChanged.Invoke(false);
    EXPECT_FALSE(shield->gameObject()->activeSelf());
}

}  // namespace
