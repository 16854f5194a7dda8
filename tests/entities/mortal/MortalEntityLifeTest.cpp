/*
 * Checks what damage, healing, shields, energy, stuns and death do to an entity, and which events
 * they raise. The fixture writes the global death, kill and damage events into one list, so a test
 * can compare their order as well as their presence. Most tests place knights directly and call
 * Hit, Die or Stun on them. Those that depend on time step the world until a condition holds.
 */
#include "entities/mortal/MortalEntity.h"

#include "core/events/GameEvents.h"
#include "entities/combat/AttackCommand.h"
#include "entities/framework/EntityTimer.h"
#include "entities/mortal/MortalEntitySkills.h"
#include "entities/units/Knight.h"

#include "tests/entities/mortal/MortalTestWorld.h"

#include <engine/loop/Time.h>

#include <limits>
#include <string>
#include <vector>

using namespace MortalTests;

namespace {

/// A Knight that records the heal effect.
class ProbeKnight : public Knight {
public:
    int heals = 0;
    void PlayHealEffect(Vector3) override { ++heals; }
};

// Overrides nothing: its presence alone makes HasActiveSkills true, which is what lets an entity
// keep energy.
class ChargingSkill : public ActiveEntitySkill {};

class MortalEntityLifeTest : public MortalWorldTest {
protected:
    void SetUp() override {
        MortalWorldTest::SetUp();
        Record("OnMortalEntityDied", GameEvents::OnMortalEntityDied);
        Record("OnMortalEntityKilled", GameEvents::OnMortalEntityKilled);
        Record("OnEnemyEntityKilled", GameEvents::OnEnemyEntityKilled);
        Record("OnPlayerEntityKilled", GameEvents::OnPlayerEntityKilled);
        // Damage is cut to a whole number, so a report of 120.0 reads "Damage 120" in the list.
        GameEvents::OnMortalEntityDamageReceived->Subscribe(Handler<MortalEntity*, float>::Closure(
            ++_token, [this](MortalEntity*, float damage) { events.push_back("Damage " + std::to_string((int)damage)); },
            "recorder"));
    }

    template <class... Args>
    void Record(const std::string& name, VEvent<Args...>* event) {
        // Each subscription gets a new token. The name is captured by value because the handler
        // outlives this call.
        event->Subscribe(Handler<Args...>::Closure(++_token, [this, name](Args...) { events.push_back(name); }, "recorder"));
    }

    std::vector<std::string> events;
    std::uintptr_t _token = 0;
};

// Separates a friendly blow from a friendly heal by the sign of the command's factor: 1 gives 30
// damage, which is ignored, and -1 gives a heal of 30, which goes through.
TEST_F(MortalEntityLifeTest, FriendlyBlowsDoNothingButFriendlyHealsGoThroughAndAreClamped) {
    auto* striker = Place<Knight>(ArmyType::Player, Vector3(0, 0, 0), FighterStats(100.0f, 30.0f));
    auto* ally = Place<ProbeKnight>(ArmyType::Player, Vector3(1, 0, 0));
    int hited = 0;
    ally->OnHited += Handler<Vector3, AttackCommand*>::Closure(1, [&hited](Vector3, AttackCommand*) { ++hited; }, "t");

    AttackCommand blow(striker, 1.0f, -1.0f);
    ally->Hit(blow);
    EXPECT_FLOAT_EQ(ally->EntityData.CurrentHitPoints, 100.0f);
    EXPECT_EQ(hited, 0);
    EXPECT_TRUE(events.empty()) << "not even a damage report";

    // The plain Hit has no striker, so the rule about friendly blows does not stop it. It does not
    // raise OnHited either, as the count of 2 at the end comes from the two heals.
    ally->Hit(50.0f);
    AttackCommand heal(striker, -1.0f, -1.0f);  // -30
    ally->Hit(heal);
    EXPECT_FLOAT_EQ(ally->EntityData.CurrentHitPoints, 80.0f);
    // 80 + 30 would be 110, so this heal runs into the maximum of 100.
    ally->Hit(heal);
    EXPECT_FLOAT_EQ(ally->EntityData.CurrentHitPoints, 100.0f) << "clamped to the maximum";
    EXPECT_EQ(ally->heals, 2);
    EXPECT_EQ(hited, 2);
}

TEST_F(MortalEntityLifeTest, OverkillReportsWhatWasLeftAndKillsOnce) {
    auto* striker = Place<Knight>(ArmyType::Player, Vector3(0, 0, 0), FighterStats(100.0f, 500.0f));
    auto* victim = Place<Knight>(ArmyType::Enemy, Vector3(1, 0, 0), FighterStats(200.0f));
    // Leaves 120 of 200. This hit without a striker adds no "Damage 80" to the events compared at
    // the end.
    victim->Hit(80.0f);
    std::vector<float> received;
    int killedBy = 0;
    victim->OnDamageReceivedFrom += Handler<float, MortalEntity*>::Closure(
        1, [&received](float damage, MortalEntity*) { received.push_back(damage); }, "t");
    victim->OnKilledByEntity += Handler<MortalEntity*, MortalEntity*>::Closure(
        1, [&](MortalEntity* entity, MortalEntity* killer) {
            EXPECT_EQ(entity, victim);
            EXPECT_EQ(killer, striker);
            ++killedBy;
        }, "t");

    AttackCommand blow(striker, 1.0f, -1.0f);
    victim->Hit(blow);
    // The second blow meets a dead victim: it is still reported, with a damage of 0, but causes no
    // further death or kill.
    victim->Hit(blow);

    EXPECT_EQ(received, (std::vector<float>{120.0f, 0.0f}));
    EXPECT_EQ(killedBy, 1);
    EXPECT_FLOAT_EQ(victim->EntityData.CurrentHitPoints, 0.0f);
    // The order matters here: the death comes before the report of the damage that caused it, and
    // the kill events come after it. No player event appears because the victim is an enemy.
    EXPECT_EQ(events, (std::vector<std::string>{"OnMortalEntityDied", "Damage 120", "OnMortalEntityKilled",
                                                "OnEnemyEntityKilled", "Damage 0"}));
}

TEST_F(MortalEntityLifeTest, DyingWithoutABlowIsADeathButNoKill) {
    auto* entity = Place<Knight>(ArmyType::Player, Vector3(0, 0, 0));
    entity->Die();
    EXPECT_FALSE(entity->IsAlive());
    EXPECT_EQ(events, (std::vector<std::string>{"OnMortalEntityDied"}));
}

TEST_F(MortalEntityLifeTest, ShieldPointsTakeDamageFirst) {
    auto* entity = Place<Knight>(ArmyType::Player, Vector3(0, 0, 0));
    entity->EntityData.AddShield(30.0f);
    // The shield takes 30 of the 50, and the remaining 20 bring the hit points from 100 to 80.
    entity->Hit(50.0f);
    EXPECT_FLOAT_EQ(entity->EntityData.CurrentShieldPoints, 0.0f);
    EXPECT_FLOAT_EQ(entity->EntityData.CurrentHitPoints, 80.0f);
}

TEST_F(MortalEntityLifeTest, ABubbleShieldAbsorbsEverythingForItsTimeAndTakesOtherShieldsWithIt) {
    auto* entity = Place<Knight>(ArmyType::Player, Vector3(0, 0, 0));
    std::vector<bool> states;
    entity->OnShieldStateChanged += Handler<bool>::Closure(1, [&states](bool on) { states.push_back(on); }, "t");

    // Passing -1 sets no time of its own. The bubble then lasts about 5 s, which the two waits
    // below enclose.
    entity->ApplyBubbleShield(-1.0f);
    entity->Hit(1.0e6f);
    // Added while the bubble is up. These 30 points do not outlive it, as the shield reads 0 once
    // the bubble ends.
    entity->EntityData.AddShield(30.0f);
    EXPECT_FLOAT_EQ(entity->EntityData.CurrentHitPoints, 100.0f);

    StepUntil([] { return Time::time() >= 4.9f; }, 1000);
    EXPECT_GT(entity->EntityData.CurrentShieldPoints, 0.0f) << "still up before 5 s";
    StepUntil([] { return Time::time() >= 5.2f; }, 1000);
    EXPECT_FLOAT_EQ(entity->EntityData.CurrentShieldPoints, 0.0f);
    // Reset at application, up, down at the end.
    EXPECT_EQ(states, (std::vector<bool>{false, true, false}));
}

TEST_F(MortalEntityLifeTest, HitsAndHealsMoveEnergyByTheirShareOfHitPoints) {
    MortalEntityStats stats = FighterStats(200.0f);
    stats.SkillData.MaxEnergy = 100.0f;
    stats.SkillData.GainByHit = 50.0f;
    GameObject* object = GameObject::Create("Charger");
    // The object stays inactive until both components are on it, so the knight becomes active with
    // its skill already there.
    object->SetActive(false);
    object->AddComponent<ChargingSkill>();
    auto* entity = object->AddComponent<Knight>();
    object->SetActive(true);
    entity->InitStats(stats);
    Managers::CharacterManager::DistributeEntity(entity, ArmyType::Player);
    entity->ResetEntity();
    ASSERT_TRUE(entity->HasActiveSkills());

    // 10 of 200 hit points are a share of 0.05, and 0.05 * 50 gives 2.5 energy. The heal of 10
    // takes the same 2.5 away again.
    entity->Hit(10.0f);
    EXPECT_FLOAT_EQ(entity->GetCurrentEnergy(), 2.5f);
    entity->Hit(-10.0f);
    EXPECT_FLOAT_EQ(entity->GetCurrentEnergy(), 0.0f);
    entity->Hit(-10.0f);
    EXPECT_FLOAT_EQ(entity->GetCurrentEnergy(), 0.0f) << "never below 0";

    // Has the same stats but no skill, so the difference in energy comes from the skill alone.
    auto* plain = Place<Knight>(ArmyType::Player, Vector3(3, 0, 0), stats);
    plain->Hit(10.0f);
    EXPECT_FLOAT_EQ(plain->GetCurrentEnergy(), 0.0f) << "only entities with active skills keep energy";
}

TEST_F(MortalEntityLifeTest, AStunCountsOncePerPoolUse) {
    pools.AddUnitTemplate<Knight>("GroundUnit");
    auto* entity = Spawn<Knight>(ArmyType::Player, Vector3(0, 0, 0));
    std::vector<float> stuns;
    entity->OnStunned += Handler<float>::Closure(1, [&stuns](float time) { stuns.push_back(time); }, "t");

    entity->Stun(0.5f);
    // Ignored while the first stun runs: it neither extends the time nor raises OnStunned, so the
    // stun ends at 0.5 s and not at 2 s.
    entity->Stun(2.0f);
    EXPECT_TRUE(entity->IsStunned());
    EXPECT_TRUE(entity->AttackTimer()->IsPaused());
    StepUntil([&] { return !entity->IsStunned(); }, 100);
    EXPECT_NEAR(Time::time(), 0.5f, 0.05f) << "the first stun's time";
    EXPECT_FALSE(entity->AttackTimer()->IsPaused());
    entity->Stun(1.0f);
    EXPECT_FALSE(entity->IsStunned()) << "a use is stunned once";

    // Going back to the pool and being spawned again clears the mark that a stun was used, even
    // though the same object returns on the other side.
    entity->ReturnToPool();
    auto* again = Spawn<Knight>(ArmyType::Enemy, Vector3(0, 0, 0));
    ASSERT_EQ(again, entity);
    again->Stun(1.0f);
    EXPECT_TRUE(again->IsStunned());
    // Only the stuns that took effect are listed. The calls with 2.0 and with 1.0 before the
    // return to the pool are absent.
    EXPECT_EQ(stuns, (std::vector<float>{0.5f, 1.0f}));
}

}  // namespace
