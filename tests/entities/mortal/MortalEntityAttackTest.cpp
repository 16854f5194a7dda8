#include "entities/mortal/MortalEntity.h"

#include "core/events/GameEvents.h"
#include "entities/combat/AttackCommand.h"
#include "entities/mortal/MortalEntitySkills.h"
#include "entities/units/Archer.h"
#include "entities/units/Knight.h"

#include "tests/entities/mortal/MortalTestWorld.h"

#include <engine/loop/Time.h>
#include <engine/serialization/TypeRegistry.h>

#include <vector>

using namespace MortalTests;

namespace {

/// An active skill that accepts every target and counts its uses.
class CountingSkill : public ActiveEntitySkill {
public:
    int uses = 0;
    void UseSkill(AttackCommand&, MortalEntity*) override { ++uses; }
};

class MortalEntityAttackTest : public MortalWorldTest {
protected:
    void SetUp() override {
        MortalWorldTest::SetUp();
        World::SetFixedFrameDelta(0.05f);
        TypeRegistry::RegisterComponent<CountingSkill>("CountingSkill");
        pools.AddUnitTemplate<Knight>("GroundUnit");
        pools.AddUnitTemplate<Archer>("GroundUnit");
        GameEvents::OnMortalEntityAttackStarted->Subscribe(Handler<MortalEntity*>::Closure(
            1, [this](MortalEntity* entity) { if (entity == attacker) starts.push_back(Time::time()); }, "t"));
        GameEvents::OnMortalEntityAttackCompleted->Subscribe(Handler<MortalEntity*>::Closure(
            2, [this](MortalEntity* entity) { if (entity == attacker) completions.push_back(Time::time()); }, "t"));
    }

    /// A Knight at the origin facing an enemy Archer 1.5 away (inside the
    /// attack radius of 2), its near targets found before the first frame.
    void Duel(const MortalEntityStats& stats) {
        attacker = Spawn<Knight>(ArmyType::Player, Vector3(0, 0, 0), stats);
        target = Spawn<Archer>(ArmyType::Enemy, Vector3(1.5f, 0, 0), FighterStats(1000.0f));
        attacker->FindTargets();
        ASSERT_EQ(attacker->CurrentTargetForAttack(), target);
    }

    static MortalEntityStats Timing(float attackTime, int hitFrame) {
        MortalEntityStats stats = FighterStats();
        stats.AttackInfo.AttackTime = attackTime;
        stats.AttackInfo.HitFrame = hitFrame;
        return stats;
    }

    MortalEntity* attacker = nullptr;
    MortalEntity* target = nullptr;
    std::vector<float> starts;
    std::vector<float> completions;
};

TEST_F(MortalEntityAttackTest, AttacksStartOnTheIntervalAndHitAfterTheDelayAndAFrame) {
    ASSERT_NO_FATAL_FAILURE(Duel(Timing(1.0f, 12)));  // hit delay 0.4 s
    ASSERT_FLOAT_EQ(attacker->HitDelay(), 0.4f);

    World::Step();
    ASSERT_EQ(starts.size(), 1u) << "the first check is at the end of the first frame";
    EXPECT_FLOAT_EQ(target->EntityData.CurrentHitPoints, 1000.0f);

    StepUntil([&] { return target->EntityData.CurrentHitPoints < 1000.0f; }, 100);
    EXPECT_NEAR(Time::time() - starts[0], 0.45f, 0.051f) << "delay plus one frame";
    EXPECT_FLOAT_EQ(target->EntityData.CurrentHitPoints, 990.0f);

    StepUntil([&] { return starts.size() == 3; }, 100);
    EXPECT_NEAR(starts[1] - starts[0], 1.0f, 0.051f);
    EXPECT_NEAR(starts[2] - starts[1], 1.0f, 0.051f);
}

TEST_F(MortalEntityAttackTest, AnIntervalShorterThanTheHitDelayNeverLandsAHit) {
    ASSERT_NO_FATAL_FAILURE(Duel(Timing(0.3f, 15)));  // hit delay 0.5 s
    StepUntil([] { return Time::time() >= 3.0f; }, 1000);
    EXPECT_GE(starts.size(), 8u);
    EXPECT_TRUE(completions.empty());
    EXPECT_FLOAT_EQ(target->EntityData.CurrentHitPoints, 1000.0f);
}

TEST_F(MortalEntityAttackTest, AHitWhoseTargetDiedGoesToAnotherInRangeOrNowhere) {
    ASSERT_NO_FATAL_FAILURE(Duel(Timing(1.0f, 12)));
    auto* second = Spawn<Archer>(ArmyType::Enemy, Vector3(0, 0, 1.5f), FighterStats(1000.0f));
    attacker->FindTargets();
    World::Step();
    ASSERT_EQ(starts.size(), 1u);
    target->Die();
    StepUntil([&] { return !completions.empty(); }, 100);
    EXPECT_FLOAT_EQ(second->EntityData.CurrentHitPoints, 990.0f);

    // Alone this time: the hit finds nobody, yet the attack completes.
    StepUntil([&] { return starts.size() == 2; }, 100);
    second->Die();
    StepUntil([&] { return completions.size() == 2; }, 100);
    EXPECT_EQ(completions.size(), 2u);
    EXPECT_FLOAT_EQ(second->EntityData.CurrentHitPoints, 990.0f);
}

TEST_F(MortalEntityAttackTest, AFullEnergyFiresTheSkillOnTheFifthCheck) {
    MortalEntityStats stats = Timing(1.0f, 6);
    stats.SkillData.MaxEnergy = 100.0f;
    stats.SkillData.GainByAttack = 25.0f;
    // A Knight template with the skill on it stands in for the Knight pool.
    pools = TestPools();
    Knight* knightTemplate = pools.AddUnitTemplate<Knight>("GroundUnit");
    knightTemplate->gameObject()->AddComponent<CountingSkill>();
    pools.AddUnitTemplate<Archer>("GroundUnit");
    ASSERT_NO_FATAL_FAILURE(Duel(stats));
    auto* used = attacker->gameObject()->GetComponent<CountingSkill>();
    ASSERT_NE(used, nullptr);

    StepUntil([&] { return used->uses > 0; }, 400);
    EXPECT_EQ(used->uses, 1);
    EXPECT_EQ(starts.size(), 4u) << "four attacks fill the energy, the fifth check fires the skill";
    EXPECT_FLOAT_EQ(attacker->GetCurrentEnergy(), 0.0f);
    EXPECT_FLOAT_EQ(target->EntityData.CurrentHitPoints, 960.0f);

    StepUntil([&] { return starts.size() == 5; }, 100);
    EXPECT_NEAR(starts[4] - starts[3], 2.0f, 0.051f) << "the skill took the fifth interval";
}

}  // namespace
