// The death effects of the catalogue: the spawn, the stun and the explosion.
#include "battle/drawing/WaveDrawCallback.h"
#include "core/events/GameEvents.h"
#include "entities/effects/CombatParticles.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/skills/DeathExplosionSkill.h"
#include "entities/skills/DeathSpawnSkill.h"
#include "entities/skills/DeathStunSkill.h"
#include "entities/units/Archer.h"
#include "entities/units/Knight.h"
#include "entities/units/MiniBread.h"

#include "tests/entities/skills/SkillTestWorld.h"

#include <engine/core/GameObject.h>

#include <memory>
#include <vector>

using namespace SkillTests;

namespace {

// Each test attaches its death skill to the knight template before spawning, so the knights taken
// from the pool carry it, and then brings the host down through Kill.
class DeathSkillsTest : public SkillWorldTest {
protected:
    void SetUp() override {
        SkillWorldTest::SetUp();
        knightTemplate = pools.AddUnitTemplate<Knight>("GroundUnit");
        pools.AddUnitTemplate<Archer>("GroundUnit");
    }

    /// Kills `victim` with one blow from a fresh unit of the other side far away.
    void Kill(MortalEntity* victim, ArmyType killerSide) {
        // The killer's attack power of 1.0e6 dwarfs the 100 hit points the hosts have. The
        // command's damage of -1 sets no fixed amount, so the blow draws on that power.
        auto* killer = Spawn<Archer>(killerSide, Vector3(40, 0, 40), FighterStats(100.0f, 1.0e6f));
        auto command = std::make_shared<AttackCommand>(killer, 1.0f, -1.0f);
        victim->Hit(*command);
        // A failed fatal assertion returns from this helper only; the calling test carries on.
        ASSERT_FALSE(victim->IsAlive());
    }

    // Height is dropped, so a difference in y between two units cannot fail a distance check.
    static float Horizontal(Vector3 a, Vector3 b) { return Vector3(a.x - b.x, 0.0f, a.z - b.z).magnitude(); }

    Knight* knightTemplate = nullptr;
};

TEST_F(DeathSkillsTest, ADeathSpawnLeavesSmallOnesBehindAndAnnouncesOnlyThePlayers) {
    // The bread and its particle need pools of their own before the host dies. Taken gives -1 for
    // a class without a pool, which would spoil the counts below.
    pools.AddUnitTemplate<MiniBread>("GroundUnit");
    pools.AddTemplate<BreadDeathParticle>();
    AddTo<DeathSpawnSkill>(knightTemplate);  // three
    std::vector<WaveDrawCallback> waves;
    // The wave is copied out of the pointer, so the checks further down do not depend on how long
    // the announced object lives.
    GameEvents::OnPlayerDrawnWave->Subscribe(
        Handler<WaveDrawCallback*>::Closure(1, [&waves](WaveDrawCallback* wave) { waves.push_back(*wave); }, "waves"));
    struct Case { ArmyType side; std::size_t waves; };
    for (auto [side, waveCount] : {Case{ArmyType::Enemy, 0u}, Case{ArmyType::Player, 1u}}) {
        SCOPED_TRACE(side == ArmyType::Player ? "the player's" : "the enemy's");
        waves.clear();
        const Vector3 at(0, 0, side == ArmyType::Player ? 10.0f : 0.0f);
        auto* bread = Spawn<Knight>(side, at);
        // Both counts are taken as baselines, because breads and effects of the enemy's case may
        // still be out when the player's case runs.
        const int before = Taken<MiniBread>();
        const int effectsBefore = Taken<BreadDeathParticle>();
        Kill(bread, side == ArmyType::Player ? ArmyType::Enemy : ArmyType::Player);
        // Checked in the frame they come out, before they walk off.
        StepUntil([&] { return Taken<MiniBread>() > before; }, 10);
        // Stepping ends on the first frame the count rises, so this also requires all three to
        // come out in the same frame.
        ASSERT_EQ(Taken<MiniBread>(), before + 3);
        // Behind the host (it faces +z), scattered half a unit around the point 1.5 back.
        const Vector3 back = at - Vector3(0, 0, 1.5f);
        int found = 0;
        for (const Ref<MortalEntity>& entry : Managers::ArmyManager::Armies().at(side)->AllEntities()) {
            const MortalEntity* entity = entry.Get();
            // An entry may no longer resolve to an entity, and the side's list can hold other
            // kinds too.
            if (entity == nullptr || entity->GetMortalEntityType() != MortalEntityType::MiniBread) continue;
            if (Horizontal(entity->Position(), back) > 0.5f + 1e-3f) continue;
            ++found;
        }
        EXPECT_EQ(found, 3) << "three of the host's side around the point behind it";
        // One effect belongs to the death, not one to each of the three breads.
        EXPECT_EQ(Taken<BreadDeathParticle>(), effectsBefore + 1);
        ASSERT_EQ(waves.size(), waveCount);
        if (waveCount == 0) continue;
        EXPECT_EQ(waves[0].MortalEntityType, MortalEntityType::MiniBread);
        EXPECT_NEAR(Horizontal(waves[0].Position, at), 0.0f, 1e-3f) << "where the skill stood";
    }
}

TEST_F(DeathSkillsTest, ADeathStunHoldsOnlyTheChosenKindsOfOtherSidesNearby) {
    pools.AddTemplate<StunDeathParticle>();
    // With a radius of 2, each bystander but the first fails one condition: the archer at 1.5 is
    // of another kind, the far knight stands at 4, and the ally at 1 is on the host's side.
    AddTo<DeathStunSkill>(knightTemplate, R"({"_stunRadius": 2, "_stunTime": 2, "_stunTargets": [1]})");
    auto* host = Spawn<Knight>(ArmyType::Player, Vector3(0, 0, 0));
    auto* knightNear = Spawn<Knight>(ArmyType::Enemy, Vector3(1.5f, 0, 0));
    auto* archerNear = Spawn<Archer>(ArmyType::Enemy, Vector3(-1.5f, 0, 0));
    auto* knightFar = Spawn<Knight>(ArmyType::Enemy, Vector3(0, 0, 4.0f));
    auto* ally = Spawn<Knight>(ArmyType::Player, Vector3(0, 0, -1.0f));
    Kill(host, ArmyType::Enemy);

    EXPECT_TRUE(knightNear->IsStunned()) << "at once, with the death";
    EXPECT_FALSE(archerNear->IsStunned()) << "not a chosen kind";
    EXPECT_FALSE(knightFar->IsStunned());
    EXPECT_FALSE(ally->IsStunned());
    EXPECT_EQ(Taken<StunDeathParticle>(), 1);
    // The extra 0.2 seconds carry the clock past the stun time of 2.
    StepSeconds(2.2f);
    EXPECT_FALSE(knightNear->IsStunned()) << "for the stun time";
}

TEST_F(DeathSkillsTest, ADeathExplosionHopsTheBodyForwardThenBlastsAroundIt) {
    pools.AddTemplate<GyroDeathParticle>();
    AddTo<DeathExplosionSkill>(knightTemplate, R"({"_effectDelay": 0.5})");  // half the power within 2, hop up to 1.5
    // The attack power of 40 sets the blast: half of it is 20, which takes the near knight from
    // 100 to 80.
    auto* gyro = Spawn<Knight>(ArmyType::Player, Vector3(0, 0, 0), FighterStats(100.0f, 40.0f));
    // Within the reach of 2 (plus its capsule's 0.5) wherever the body lands, and beyond it.
    auto* near = Spawn<Knight>(ArmyType::Enemy, Vector3(0, 0, 0.5f), FighterStats(100.0f, 0.0f));
    auto* far = Spawn<Knight>(ArmyType::Enemy, Vector3(0, 0, -5.0f), FighterStats(100.0f, 0.0f));
    Kill(gyro, ArmyType::Enemy);
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(near->EntityData.CurrentHitPoints, 100.0f) << "not before the delay";
    EXPECT_EQ(Taken<GyroDeathParticle>(), 0);
    // This brings the total to 0.6 seconds, just past the delay of 0.5.
    StepSeconds(0.2f);

    // Somewhere ahead within 90° either way, at most 1.5 away.
    const Vector3 landed = gyro->Position();
    EXPECT_LE(Horizontal(landed, Vector3(0, 0, 0)), 1.5f + 1e-3f);
    // The host faces +z, so a hop of up to 90° to either side can never end at a negative z, apart
    // from rounding.
    EXPECT_GE(landed.z, -1e-3f);
    EXPECT_FLOAT_EQ(near->EntityData.CurrentHitPoints, 80.0f);
    EXPECT_FLOAT_EQ(far->EntityData.CurrentHitPoints, 100.0f);
    EXPECT_EQ(Taken<GyroDeathParticle>(), 1);
}

}  // namespace
