/*
 * Checks how an entity's attacks are timed, whom they hit and what they do, mostly by letting a
 * knight fight an archer in fixed frames of 0.05 s. SetUp records the times at which the knight's
 * attacks start and complete, Duel places the two fighters, and the tests step the world until a
 * condition holds, then compare times and hit points. The last test calls the hit stages directly,
 * without stepping the world, and reads the order of the modificators from a shared log. Templates
 * must be in the pools before anything is spawned from them.
 */
#include "entities/mortal/MortalEntity.h"

#include "core/events/GameEvents.h"
#include "entities/combat/AttackCommand.h"
#include "entities/combat/AttackModificator.h"
#include "entities/mortal/MortalEntitySkills.h"
#include "entities/units/Archer.h"
#include "entities/units/Catapult.h"
#include "entities/units/Knight.h"

#include "tests/entities/mortal/MortalTestWorld.h"

#include <engine/loop/Time.h>
#include <engine/serialization/TypeRegistry.h>

#include <memory>
#include <string>
#include <vector>

using namespace MortalTests;

namespace {

/// An active skill that accepts every target and counts its uses.
class CountingSkill : public ActiveEntitySkill {
public:
    int uses = 0;
    // Only counts, so a use of the skill takes no hit points from the target.
    void UseSkill(AttackCommand&, MortalEntity*) override { ++uses; }
};

/// Writes each stage that reaches it into a log shared by its host's modificators.
class RecordingModificator : public AttackModificator {
public:
    // Not owned. It stays null until a test points it at its own log, and until then Write drops
    // the entries.
    std::vector<std::string>* log = nullptr;
    std::string tag;

    void StartAttackHit(AttackCommand&, MortalEntity*) override { Write("start"); }
    void ApplyMainTargetAttackHit(AttackCommand&, MortalEntity*, Vector3) override { Write("main"); }
    void ApplyAttackHit(AttackCommand&, MortalEntity*, Vector3) override { Write("hit"); }
    void ApplyDestinationAttackHit(AttackCommand&, Vector3) override { Write("destination"); }

private:
    void Write(const char* stage) {
        if (log != nullptr) log->push_back(tag + ":" + stage);
    }
};

class MortalEntityAttackTest : public MortalWorldTest {
protected:
    void SetUp() override {
        MortalWorldTest::SetUp();
        // The tolerance of 0.051 s used below is one of these frames plus a little for rounding.
        World::SetFixedFrameDelta(0.05f);
        TypeRegistry::RegisterComponent<CountingSkill>("CountingSkill");
        pools.AddUnitTemplate<Knight>("GroundUnit");
        pools.AddUnitTemplate<Archer>("GroundUnit");
        // The archer may raise the same events, so both handlers keep only those of the attacker.
        // The lambda reads the member at the time of the event, which lets Duel set it after the
        // subscription.
        GameEvents::OnMortalEntityAttackStarted->Subscribe(Handler<MortalEntity*>::Closure(
            1, [this](MortalEntity* entity) { if (entity == attacker) starts.push_back(Time::time()); }, "t"));
        GameEvents::OnMortalEntityAttackCompleted->Subscribe(Handler<MortalEntity*>::Closure(
            2, [this](MortalEntity* entity) { if (entity == attacker) completions.push_back(Time::time()); }, "t"));
    }

    /// A Knight at the origin facing an enemy Archer 1.5 away (inside the
    /// attack radius of 2), its near targets found before the first frame.
    void Duel(const MortalEntityStats& stats) {
        // An ASSERT here leaves only this helper, which is why the tests wrap the call in
        // ASSERT_NO_FATAL_FAILURE.
        attacker = Spawn<Knight>(ArmyType::Player, Vector3(0, 0, 0), stats);
        target = Spawn<Archer>(ArmyType::Enemy, Vector3(1.5f, 0, 0), FighterStats(1000.0f));
        attacker->FindTargets();
        ASSERT_EQ(attacker->CurrentTargetForAttack(), target);
    }

    // The hit frame becomes a delay at 30 frames a second: frame 12 gives 0.4 s and frame 15 gives
    // 0.5 s. The other stats stay as FighterStats sets them, with a damage of 10.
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

    // The target's loss of hit points marks the moment of the hit, since starts holds only the
    // beginning of an attack.
    StepUntil([&] { return target->EntityData.CurrentHitPoints < 1000.0f; }, 100);
    // Accepts a hit between about 0.4 s and 0.5 s after the start, so one frame either side of the
    // expected value still passes.
    EXPECT_NEAR(Time::time() - starts[0], 0.45f, 0.051f) << "delay plus one frame";
    EXPECT_FLOAT_EQ(target->EntityData.CurrentHitPoints, 990.0f);

    StepUntil([&] { return starts.size() == 3; }, 100);
    EXPECT_NEAR(starts[1] - starts[0], 1.0f, 0.051f);
    EXPECT_NEAR(starts[2] - starts[1], 1.0f, 0.051f);
}

// The next attack begins after 0.3 s, before the 0.5 s delay of the previous one is over, so the
// delay never runs out and no attack completes.
TEST_F(MortalEntityAttackTest, AnIntervalShorterThanTheHitDelayNeverLandsAHit) {
    ASSERT_NO_FATAL_FAILURE(Duel(Timing(0.3f, 15)));  // hit delay 0.5 s
    StepUntil([] { return Time::time() >= 3.0f; }, 1000);
    // 3 s hold about ten intervals of 0.3 s. Asking for eight leaves room for intervals that are
    // stretched to whole frames.
    EXPECT_GE(starts.size(), 8u);
    EXPECT_TRUE(completions.empty());
    EXPECT_FLOAT_EQ(target->EntityData.CurrentHitPoints, 1000.0f);
}

TEST_F(MortalEntityAttackTest, AHitWhoseTargetDiedGoesToAnotherInRangeOrNowhere) {
    ASSERT_NO_FATAL_FAILURE(Duel(Timing(1.0f, 12)));
    // Also 1.5 away, so it lies within the attack radius of 2. The targets are searched again
    // because this archer was not there when Duel looked.
    auto* second = Spawn<Archer>(ArmyType::Enemy, Vector3(0, 0, 1.5f), FighterStats(1000.0f));
    attacker->FindTargets();
    World::Step();
    ASSERT_EQ(starts.size(), 1u);
    // The attack has started but its 0.4 s delay is still running, so the target is gone when the
    // hit is due.
    target->Die();
    StepUntil([&] { return !completions.empty(); }, 100);
    EXPECT_FLOAT_EQ(second->EntityData.CurrentHitPoints, 990.0f);

    // Alone this time: the hit finds nobody, yet the attack completes.
    StepUntil([&] { return starts.size() == 2; }, 100);
    // Killed only after the second attack has started, so that this hit too is under way when its
    // target disappears.
    second->Die();
    StepUntil([&] { return completions.size() == 2; }, 100);
    EXPECT_EQ(completions.size(), 2u);
    // Still at 990, the value left by the first hit, so the second one did not reach the dead
    // archer.
    EXPECT_FLOAT_EQ(second->EntityData.CurrentHitPoints, 990.0f);
}

// Energy grows by 25 with each attack, so four attacks reach the maximum of 100. The fifth check
// then spends it all on the skill instead of attacking.
TEST_F(MortalEntityAttackTest, AFullEnergyFiresTheSkillOnTheFifthCheck) {
    MortalEntityStats stats = Timing(1.0f, 6);
    stats.SkillData.MaxEnergy = 100.0f;
    stats.SkillData.GainByAttack = 25.0f;
    // A Knight template with the skill on it stands in for the Knight pool.
    pools = TestPools();
    // The pools have just been replaced, so both templates are added anew, and the skill goes on
    // before Duel spawns the knight that is to carry it.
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
    // Four blows of 10 take 40 from 1000, and the skill adds nothing.
    EXPECT_FLOAT_EQ(target->EntityData.CurrentHitPoints, 960.0f);

    StepUntil([&] { return starts.size() == 5; }, 100);
    // The fourth attack is followed by the skill one interval later and by the fifth attack two
    // intervals later, hence 2 s instead of 1 s.
    EXPECT_NEAR(starts[4] - starts[3], 2.0f, 0.051f) << "the skill took the fifth interval";
}

TEST_F(MortalEntityAttackTest, AStrengthGainedDuringTheHitDelayChangesTheBlow) {
    ASSERT_NO_FATAL_FAILURE(Duel(Timing(1.0f, 12)));
    World::Step();
    ASSERT_EQ(starts.size(), 1u);
    // The rage of a spell or a skill lands while the sword is in the air.
    attacker->EntityData.AddStatsModifier(
        std::make_shared<MortalEntityStatsModifier>(ModifierParameterType::Damage, ModifierApplyType::Multiply, 2.0f));
    StepUntil([&] { return !completions.empty(); }, 100);
    // The blow takes 10 * 2 = 20, so the damage is worked out when the hit lands and not when the
    // attack starts.
    EXPECT_FLOAT_EQ(target->EntityData.CurrentHitPoints, 980.0f);
}

// Each host reaches its modificators in component order; the pipeline skips
// the unavailable ones at every stage, a catapult's own start stage does not.
TEST_F(MortalEntityAttackTest, UnavailableModificatorsTakePartInNoStageOfThePipeline) {
    TypeRegistry::RegisterComponent<RecordingModificator>("RecordingModificator");
    pools = TestPools();
    auto withRecorders = [](MortalEntity* kindTemplate) {
        // Added to the template, so the host spawned from it carries three recorders.
        for (int i = 0; i < 3; ++i) kindTemplate->gameObject()->AddComponent<RecordingModificator>();
    };
    withRecorders(pools.AddUnitTemplate<Knight>("GroundUnit"));
    withRecorders(pools.AddUnitTemplate<Catapult>("GroundUnit"));
    pools.AddUnitTemplate<Archer>("GroundUnit");
    // Both hosts strike this one archer in turn, so its loss is measured from a value read anew
    // for each host.
    auto* enemy = Spawn<Archer>(ArmyType::Enemy, Vector3(1.5f, 0, 0), FighterStats(1000.0f));

    for (MortalEntity* host : {static_cast<MortalEntity*>(Spawn<Knight>(ArmyType::Player, Vector3(0, 0, 0))),
                               static_cast<MortalEntity*>(Spawn<Catapult>(ArmyType::Player, Vector3(0, 0, 0)))}) {
        const bool catapult = dynamic_cast<Catapult*>(host) != nullptr;
        SCOPED_TRACE(catapult ? "catapult" : "knight");
        std::vector<std::string> log;
        ASSERT_EQ(host->Mods().size(), 3u);
        const char* tags[] = {"a", "off", "b"};
        // Tags follow the order of Mods(), which makes the log show the order of the calls. The
        // middle recorder is switched off, so "off" may appear only where a stage does not look at
        // availability.
        for (std::size_t i = 0; i < 3; ++i) {
            auto* recorder = dynamic_cast<RecordingModificator*>(host->Mods()[i]);
            ASSERT_NE(recorder, nullptr);
            recorder->log = &log;
            recorder->tag = tags[i];
            recorder->SetAvailable(i != 1);
        }
        const float before = enemy->EntityData.CurrentHitPoints;

        // The amount of -1 makes the blow use the host's own damage, which is the 10 checked
        // below.
        auto command = std::make_shared<AttackCommand>(host, 1.0f, -1.0f);
        // For the knight this one call runs the start, main target and hit stages before it
        // returns. The destination stage has its own call.
        host->StartAttackHit(*command, enemy);
        host->ApplyDestinationAttackHit(*command, Vector3(3, 0, 0));

        const std::vector<std::string> expected =
            catapult ? std::vector<std::string>{"a:start", "off:start", "b:start", "a:destination", "b:destination"}
                     : std::vector<std::string>{"a:start", "b:start", "a:main", "b:main", "a:hit", "b:hit",
                                                "a:destination", "b:destination"};
        EXPECT_EQ(log, expected);
        EXPECT_FLOAT_EQ(before - enemy->EntityData.CurrentHitPoints, catapult ? 0.0f : 10.0f)
            << "a catapult leaves the blow to its modificators";
    }
}

}  // namespace
