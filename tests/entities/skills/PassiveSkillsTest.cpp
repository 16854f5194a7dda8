// The passive skills of the catalogue: what each applies at its host's
// enable, and the ones that follow the host's hits and attacks.
#include "entities/combat/ProjectileAttack.h"
#include "entities/combat/StunAttack.h"
#include "entities/combat/projectiles/Arrows.h"
#include "entities/framework/EntityTimer.h"
#include "entities/mortal/EntityLifeTimer.h"
#include "entities/mortal/MountPoint.h"
#include "entities/skills/LifeTimeMultiplierSkill.h"
#include "entities/skills/LowHpRageSkill.h"
#include "entities/skills/MammothRiderSkill.h"
#include "entities/skills/ModificatorSkill.h"
#include "entities/skills/NinjaInvisibleSkill.h"
#include "entities/skills/PassiveModifierSkill.h"
#include "entities/skills/ProjectileChangerSkill.h"
#include "entities/skills/TargetingWeightChangerSkill.h"
#include "entities/units/Archer.h"
#include "entities/units/Knight.h"

#include "tests/entities/skills/SkillTestWorld.h"

#include <engine/core/GameObject.h>

#include <memory>
#include <string>

using namespace SkillTests;

namespace {

// The skills are attached to the templates before a unit is spawned, and the checks then read the
// spawned copy, whose components are its own and not the template's.
class PassiveSkillsTest : public SkillWorldTest {
protected:
    void SetUp() override {
        SkillWorldTest::SetUp();
        knightTemplate = pools.AddUnitTemplate<Knight>("GroundUnit");
        archerTemplate = pools.AddUnitTemplate<Archer>("GroundUnit");
    }

    /// A blow of exactly `damage` from `sender`.
    static void Strike(MortalEntity* target, MortalEntity* sender, float damage) {
        // A damage of zero or more is taken as given, so the sender's attack power plays no part
        // in the result.
        auto command = std::make_shared<AttackCommand>(sender, 1.0f, damage);
        target->Hit(*command);
    }

    Knight* knightTemplate = nullptr;
    Archer* archerTemplate = nullptr;
};

TEST_F(PassiveSkillsTest, RageAddsAtMostOnePhasePerHitInOrder) {
    AddTo<LowHpRageSkill>(knightTemplate, R"({"_phases": [
        {"HpPercent": 0.5, "Modifier": {"Name": 1, "Type": 0, "Value": 2}},
        {"HpPercent": 0.25, "Modifier": {"Name": 1, "Type": 0, "Value": 3}}]})");
    auto* knight = Spawn<Knight>(ArmyType::Player, Vector3(0, 0, 0));
    auto* enemy = Spawn<Archer>(ArmyType::Enemy, Vector3(20, 0, 0));
    struct Case { float damage; float healthAfter; float attackPower; };
    // From 100 hit points the first hit leaves 60%, above both phases, and the power stays at 10.
    // The second leaves 20%, below both, yet only the first phase applies: 10 x 2 = 20. The third
    // hit adds the next one, 20 x 3 = 60, and the fourth finds no phase left.
    for (auto [damage, healthAfter, attackPower] :
         {Case{40.0f, 60.0f, 10.0f}, Case{40.0f, 20.0f, 20.0f}, Case{1.0f, 19.0f, 60.0f}, Case{1.0f, 18.0f, 60.0f}}) {
        SCOPED_TRACE("down to " + std::to_string(healthAfter));
        Strike(knight, enemy, damage);
        ASSERT_FLOAT_EQ(knight->EntityData.CurrentHitPoints, healthAfter);
        EXPECT_FLOAT_EQ(knight->EntityData.AttackPower(), attackPower);
    }
}

TEST_F(PassiveSkillsTest, ANinjaStaysUnreachableUntilItsFirstAttack) {
    GameObject* haze = World::CreateDormant("Haze", knightTemplate->transform());
    // The field names the template's haze, while the checks look up the child of the spawned copy,
    // so the reference has to lead each copy to its own haze.
    AddTo<NinjaInvisibleSkill>(knightTemplate, R"({"_invisibleParticles": )" + IdOf(haze) + "}");
    auto* ninja = Spawn<Knight>(ArmyType::Player, Vector3(0, 0, 0));
    GameObject* shownHaze = ninja->transform()->Find("Haze")->gameObject();
    StepSeconds(3.0f);
    EXPECT_FALSE(ninja->IsReachable()) << "with nobody to attack it stays hidden";
    EXPECT_TRUE(shownHaze->activeSelf());

    // An enemy in reach gives the ninja something to attack; its 1000 hit points keep it standing
    // through the first blows.
    Spawn<Archer>(ArmyType::Enemy, Vector3(1.5f, 0, 0), FighterStats(1000.0f));
    bool attacked = false;
    ninja->OnAttackStarted += Handler<>::Closure(1, [&attacked] { attacked = true; }, "attacked");
    StepUntil([&] { return attacked; }, 200);
    // StepUntil also ends after 200 frames without an attack, so the attack itself must be
    // confirmed before its consequences are checked.
    ASSERT_TRUE(attacked);
    EXPECT_TRUE(ninja->IsReachable());
    EXPECT_FALSE(shownHaze->activeSelf());
}

TEST_F(PassiveSkillsTest, PassiveModifiersHoldOnceForTheWholeUse) {
    AddTo<PassiveModifierSkill>(knightTemplate, R"({"_modifier": {"Name": 5, "Type": 0, "Value": 2}})");
    AddTo<PassiveModifiersListSkill>(knightTemplate, R"({"_modifiers": [
        {"Name": 1, "Type": 0, "Value": 2}, {"Name": 0, "Type": 3, "Value": 1.5}]})");
    MortalEntityStats stats = FighterStats();
    // A base speed of 1 tells adding from multiplying: 1 + 1.5 gives the expected 2.5, where a
    // product would give 1.5.
    stats.MoveSpeed = 1.0f;
    auto* knight = Spawn<Knight>(ArmyType::Player, Vector3(0, 0, 0), stats);
    for (int enable = 0; enable < 2; ++enable) {
        SCOPED_TRACE(enable == 0 ? "taken from the pool" : "enabled again");
        EXPECT_FLOAT_EQ(knight->EntityData.MaxHitPoints(), 200.0f);
        EXPECT_FLOAT_EQ(knight->EntityData.AttackPower(), 20.0f);
        EXPECT_FLOAT_EQ(knight->EntityData.CurrentStats.MoveSpeed, 2.5f);
        // The reset enables the host's parts again. Modifiers piled up by it would show in the
        // second pass as 400 hit points, 40 attack power and a speed of 4.
        knight->ResetEntity();
    }
}

TEST_F(PassiveSkillsTest, ATargetingWeightLandsJustAfterTheResetThatClearsIt) {
    AddTo<TargetingWeightChangerSkill>(knightTemplate, R"({"_weight": 7})");
    auto* knight = Spawn<Knight>(ArmyType::Player, Vector3(0, 0, 0));
    // The spawn resets the weight, so a value set during the enable itself would be lost. The
    // skill therefore waits a moment, and right after the spawn the weight still reads 0.
    EXPECT_EQ(knight->GetTargetingWeight(), 0);
    StepSeconds(0.05f);
    EXPECT_EQ(knight->GetTargetingWeight(), 7);
}

TEST_F(PassiveSkillsTest, AModificatorSkillLendsItsModificatorOnlyFromItsTier) {
    auto* stun = AddTo<StunAttack>(knightTemplate);
    AddTo<ModificatorSkill>(knightTemplate, R"({"_skillData": {"SkillTier": 2}, "_modificator": )" + IdOf(stun) + "}");
    struct Case { int level; bool usable; };
    // The last case repeats level 5 after a knight that could use the stun went back to the pool,
    // so a permission left over from the earlier use would be caught.
    for (auto [level, usable] : {Case{5, false}, Case{6, true}, Case{5, false}}) {
        SCOPED_TRACE("level " + std::to_string(level));
        auto* knight = Spawn<Knight>(ArmyType::Player, Vector3(0, 0, 0), AtLevel(level));
        EXPECT_EQ(knight->GetComponent<StunAttack>()->CanUseModificator(), usable);
        knight->ReturnToPool();
    }
}

TEST_F(PassiveSkillsTest, AProjectileChangerSetsTheShootersCustomShot) {
    auto* arrow = pools.AddTemplate<Arrow>();
    auto* multiarrow = pools.AddTemplate<ArrowMultiarrow>();
    // The attack comes after the arrow and before the changer, because each field names an object
    // that must already exist.
    auto* attack = AddTo<ProjectileAttack>(archerTemplate, R"({"ProjectileReference": )" + IdOf(arrow) + "}");
    AddTo<ProjectileChangerSkill>(archerTemplate, R"({"_projectileAttack": )" + IdOf(attack) +
                                                      R"(, "_customProjectile": )" + IdOf(multiarrow) + "}");
    auto* archer = Spawn<Archer>(ArmyType::Player, Vector3(0, 0, 0));
    // The custom shot is the multiarrow template itself, not a copy of it.
    EXPECT_EQ(archer->GetComponent<ProjectileAttack>()->CustomProjectile(), multiarrow);
}

TEST_F(PassiveSkillsTest, ALifeTimeMultiplierRescalesTheLifeJustAfterItStarts) {
    auto* timer = AddTo<EntityLifeTimer>(knightTemplate, R"({"LifeTime": 10})");
    AddTo<LifeTimeMultiplierSkill>(knightTemplate, R"({"_multiplier": 0.5, "_lifeTimer": )" + IdOf(timer) + "}");
    auto* knight = Spawn<Knight>(ArmyType::Player, Vector3(0, 0, 0));
    EntityTimer* life = knight->GetComponent<EntityLifeTimer>()->Timer();
    ASSERT_NE(life, nullptr);
    // No frame has run yet, so the timer still shows the full 10 seconds of its own setting.
    EXPECT_FLOAT_EQ(life->GetCycleTime(), 10.0f);
    StepSeconds(0.05f);
    EXPECT_FLOAT_EQ(life->GetCycleTime(), 5.0f);
    // The timer counts down: about 0.05 of the 5 seconds are gone, which leaves roughly 4.95.
    EXPECT_GT(life->GetCurrentTime(), 4.9f);
    // In all 5.55 seconds have passed, beyond the rescaled 5 but well short of the original 10, so
    // the timer can only have ended by the new length.
    StepSeconds(5.5f);
    EXPECT_TRUE(life->IsEnded());
    EXPECT_TRUE(knight->IsAlive()) << "no enemy tower to strike it down: it lives on";
}

TEST_F(PassiveSkillsTest, AMammothRiderSeatsAnArcherOfItsSideFromItsTier) {
    GameObject* saddle = World::CreateDormant("Saddle", knightTemplate->transform());
    // The mount point limits who may ride, and the type listed here has to admit the archer
    // expected below.
    SetFields(saddle->AddComponent<MountPoint>(), R"({"RidersTypes": [2]})");
    AddTo<MammothRiderSkill>(knightTemplate,
                             R"({"_skillData": {"SkillTier": 2}, "_mountingContainer": )" + IdOf(saddle) + "}");
    struct Case { int level; bool seated; };
    for (auto [level, seated] : {Case{5, false}, Case{6, true}}) {
        SCOPED_TRACE("level " + std::to_string(level));
        auto* mammoth = Spawn<Knight>(ArmyType::Enemy, Vector3(0, 0, 0), AtLevel(level));
        GameObject* shownSaddle = mammoth->transform()->Find("Saddle")->gameObject();
        // The saddle starts inactive and is shown only when the skill is available; at level 5 the
        // tier is 1, so it stays hidden and empty.
        EXPECT_EQ(shownSaddle->activeSelf(), seated);
        MortalEntity* rider = shownSaddle->GetComponent<MountPoint>()->GetRider();
        EXPECT_EQ(rider != nullptr, seated);
        // Without a rider there is nothing more to check, and the calls below would go through a
        // null pointer.
        if (rider == nullptr) continue;
        EXPECT_EQ(rider->GetMortalEntityType(), MortalEntityType::Archer);
        ArmyType side = ArmyType::Neutral;
        // The side starts as Neutral and is compared only if the lookup succeeds, so a rider
        // without a side fails the check.
        EXPECT_TRUE(rider->TryGetArmyType(side) && side == ArmyType::Enemy);
        EXPECT_TRUE(rider->IsMounted());
    }
}

}  // namespace
