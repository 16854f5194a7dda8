// The skill bases: tiers, availability, which active skill fires, the
// tier-gated model parts and the death effects.
#include "core/managers/DifficultyManager.h"
#include "core/managers/InventoryManager.h"
#include "core/managers/TiersManager.h"
#include "entities/combat/StunAttack.h"
#include "entities/mortal/MortalEntitySkills.h"
#include "entities/skills/DeathEffectSkill.h"
#include "entities/skills/KnightWhirlwindSkill.h"
#include "entities/skills/ModificatorSkill.h"
#include "entities/skills/PassiveModifierSkill.h"
#include "entities/skills/TierObjectContainer.h"
#include "entities/units/Archer.h"
#include "entities/units/Knight.h"

#include "tests/entities/skills/SkillTestWorld.h"

#include <engine/core/GameObject.h>

#include <string>
#include <vector>

using namespace SkillTests;

namespace {

/// An active skill that counts its uses and accepts the targets it is told to.
class ProbeSkill : public ActiveEntitySkill {
public:
    // The counter and the flag live on the component, so they outlast a return to the pool; a test
    // that takes the same copy again must set them anew.
    int uses = 0;
    bool acceptsTargets = true;
    // The flag can only add a refusal. When it is true, the base class still decides, so tier and
    // side keep their say.
    bool CanUseSkill(MortalEntity* target) override { return acceptsTargets && ActiveEntitySkill::CanUseSkill(target); }
    // The target is left untouched, so a use of the skill shows up as an attack that costs the
    // target no hit points.
    void UseSkill(AttackCommand&, MortalEntity*) override { ++uses; }
};

/// A death effect that counts its applications.
class ProbeDeathSkill : public DeathEffectSkill {
public:
    int applied = 0;
    // It runs no effect of its own; the delay and the tier check are left to the base class, which
    // is what the tests measure.
    void ApplyEffect() override { ++applied; }
};

class EntitySkillTest : public SkillWorldTest {
protected:
    void SetUp() override {
        SkillWorldTest::SetUp();
        // Both probes exist only in this file, so the registrations of the shared world do not
        // cover them. They are registered before any test attaches one to a template.
        TypeRegistry::RegisterComponent<ProbeSkill>("ProbeSkill");
        TypeRegistry::RegisterComponent<ProbeDeathSkill>("ProbeDeathSkill");
        knightTemplate = pools.AddUnitTemplate<Knight>("GroundUnit");
        pools.AddUnitTemplate<Archer>("GroundUnit");
    }

    /// Stats whose energy fills with every attack.
    static MortalEntityStats Charging(int level) {
        MortalEntityStats stats = AtLevel(level);
        // Gain and maximum are equal, so a single ordinary attack takes the energy from 0 to full.
        stats.SkillData.MaxEnergy = 10.0f;
        stats.SkillData.GainByAttack = 10.0f;
        return stats;
    }

    Knight* knightTemplate = nullptr;
};

// ---- Tiers ----

TEST_F(EntitySkillTest, ATierCountsTheLeadingThresholdsTheLevelReaches) {
    struct Case { int level, tier; };
    // The thresholds are 3, 6 and 9. Level 5 reaches only the first and gives tier 1; level 40
    // reaches all three and stays at 3, since the tier cannot exceed the number of thresholds.
    for (auto [level, tier] : {Case{0, 0}, Case{2, 0}, Case{3, 1}, Case{5, 1}, Case{6, 2}, Case{8, 2}, Case{9, 3},
                               Case{40, 3}}) {
        SCOPED_TRACE("level " + std::to_string(level));
        EXPECT_EQ(Managers::TiersManager::GetTierByLevel(level), tier);
    }
    // Counting stops at the first threshold above the level, even when a later one is lower.
    _tiers->TiersByCardUpgrades = {3, 6, 2};
    // Level 4 passes 3 and stops at 6, giving 1. Counting every threshold it reaches would also
    // take in the 2 and give 2.
    EXPECT_EQ(Managers::TiersManager::GetTierByLevel(4), 1);
}

TEST_F(EntitySkillTest, ATypesTierIsThePlayersCardForThePlayerTheBotsLevelForTheEnemyAndFullOtherwise) {
    // The card and the bots get different levels, so a mix-up of the two sources would show: level
    // 6 gives tier 2 for the player, level 3 gives tier 1 for the enemy. Neutral uses neither and
    // gets tier 3.
    Managers::InventoryManager::GetEntitySave(MortalEntityType::Knight).UpgradeLevel = 6;
    Managers::DifficultyManager::SetBotUnitsUpgradeLevels({{MortalEntityType::Knight, 3}});
    EXPECT_EQ(Managers::TiersManager::GetUnitUpgradeTier(MortalEntityType::Knight, ArmyType::Player), 2);
    EXPECT_EQ(Managers::TiersManager::GetUnitUpgradeTier(MortalEntityType::Knight, ArmyType::Enemy), 1);
    EXPECT_EQ(Managers::TiersManager::GetUnitUpgradeTier(MortalEntityType::Knight, ArmyType::Neutral), 3);

    auto& save = Managers::InventoryManager::GetEntitySave(MortalEntityType::Knight);
    save.LastUnlockedTierIndex = 0;
    // This call does more than read: it writes the raised value back into the save, which is why
    // the record is checked only after it.
    EXPECT_EQ(Managers::TiersManager::GetUnitLastSavedUpgradeTier(MortalEntityType::Knight), 1);
    EXPECT_EQ(save.LastUnlockedTierIndex, 1) << "a record below 1 is raised to 1";
}

TEST_F(EntitySkillTest, ATierTwoSkillIsAvailableFromLevelSixAndNeverWithoutASide) {
    AddTo<ProbeSkill>(knightTemplate, R"({"_skillData": {"SkillTier": 2}})");
    struct Case { int level; bool available; };
    for (auto [level, available] : {Case{5, false}, Case{6, true}, Case{9, true}}) {
        SCOPED_TRACE("level " + std::to_string(level));
        auto* knight = Spawn<Knight>(ArmyType::Player, Vector3(0, 0, 0), AtLevel(level));
        // The tier is confirmed first, at 1, 2 and 3 for levels 5, 6 and 9, so a wrong
        // availability below points at the skill and not at the tier lookup.
        ASSERT_EQ(Managers::TiersManager::GetUnitUpgradeTier(knight), level >= 6 ? (level >= 9 ? 3 : 2) : 1);
        EXPECT_EQ(knight->GetComponent<ProbeSkill>()->IsSkillAvailable(), available);
    }

    // A host that never joined a side: neither available nor usable.
    Knight* loose = Place<Knight>(ArmyType::Player, Vector3(5, 0, 0), AtLevel(9), false);
    // The skill is added to an object already in place, so InitPartsAt has to follow for it to
    // meet its host. At level 9 all thresholds are reached, which leaves the lack of a side as the
    // reason for the refusal.
    auto* skill = loose->gameObject()->AddComponent<ProbeSkill>();
    loose->InitPartsAt(loose);
    EXPECT_FALSE(skill->IsSkillAvailable());
    EXPECT_FALSE(skill->CanUseSkill(nullptr));
}

TEST_F(EntitySkillTest, ASkillKnowsItsTypeTextAndItsHostsType) {
    auto* whirlwind = AddTo<KnightWhirlwindSkill>(knightTemplate, R"({"_skillData": {"SkillTier": 2}})");
    // The stun attack must exist before the next skill, whose field names it by instance id.
    auto* stun = AddTo<StunAttack>(knightTemplate);
    AddTo<ModificatorSkill>(knightTemplate, R"({"_modificator": )" + IdOf(stun) + "}");
    AddTo<PassiveModifierSkill>(knightTemplate, R"({"_modifier": {"Name": 5, "Type": 0, "Value": 2}})");
    ASSERT_EQ(whirlwind->GetSkillData().GetSkillType(), "") << "a template's skill has met no host";
    ASSERT_FALSE(whirlwind->GetSkillData().CanUseSkill());

    Managers::InventoryManager::GetEntitySave(MortalEntityType::Knight).UpgradeLevel = 6;
    auto* knight = Spawn<Knight>(ArmyType::Enemy, Vector3(0, 0, 0));
    std::vector<std::string> types;
    for (const Ref<EntitySkill>& skill : knight->GetAllSkills()) types.push_back(skill.Get()->GetSkillData().GetSkillType());
    // The texts follow the order in which the skills were added. Two of them are extended: the
    // modificator skill appends the type text of its modificator, and the passive modifier skill
    // appends the name of the stat it changes. The stun attack has no entry of its own, as it is
    // not a skill.
    EXPECT_EQ(types, (std::vector<std::string>{"Vantu.Entities.KnightWhirlwindSkill",
                                               "Vantu.Entities.ModificatorSkillVantu.Entities.StunAttack",
                                               "Vantu.Entities.PassiveModifierSkillHP"}));
    const SkillData data = knight->GetComponent<KnightWhirlwindSkill>()->GetSkillData();
    // The spawned copy is asked here, not the template's skill held in the pointer above.
    EXPECT_EQ(data.GetMortalEntityType(), MortalEntityType::Knight);
    EXPECT_TRUE(data.CanUseSkill()) << "the menus ask the player's card, whatever side the host fought for";
}

// ---- Which active skill fires ----

TEST_F(EntitySkillTest, AnActiveSkillBelowItsTierLeavesTheAttacksOrdinaryAndTheEnergyFull) {
    AddTo<ProbeSkill>(knightTemplate, R"({"_skillData": {"SkillTier": 2}})");
    // The case that must not fire comes first. A pooled copy keeps its count of uses, and a count
    // of 0 carried over leaves the exact 1 of the second case intact.
    struct Case { int level; bool fires; };
    for (auto [level, fires] : {Case{5, false}, Case{6, true}}) {
        SCOPED_TRACE("level " + std::to_string(level));
        auto* knight = Spawn<Knight>(ArmyType::Player, Vector3(0, 0, 10.0f * level), Charging(level));
        auto* target = Spawn<Archer>(ArmyType::Enemy, Vector3(1.5f, 0, 10.0f * level), FighterStats(1000.0f));
        // The target has to be on the field before the knight looks for one.
        knight->FindTargets();
        auto* skill = knight->GetComponent<ProbeSkill>();
        // Two attack checks: the first fills the energy, the second fires the skill when it may.
        StepSeconds(1.5f);
        EXPECT_EQ(skill->uses, fires ? 1 : 0);
        // Ordinary hits cost 10 each. At level 5 both attacks are ordinary, 1000 - 20 = 980, and
        // the energy stays at its maximum of 10. At level 6 the second attack is the harmless
        // probe, so 990 remain and the energy is spent.
        EXPECT_FLOAT_EQ(target->EntityData.CurrentHitPoints, fires ? 990.0f : 980.0f);
        EXPECT_FLOAT_EQ(knight->GetCurrentEnergy(), fires ? 0.0f : 10.0f);
        knight->ReturnToPool();
        target->ReturnToPool();
    }
}

TEST_F(EntitySkillTest, OnlyTheFirstActiveSkillIsEverUsed) {
    AddTo<ProbeSkill>(knightTemplate);
    AddTo<ProbeSkill>(knightTemplate);
    for (bool firstAccepts : {true, false}) {
        SCOPED_TRACE(firstAccepts ? "the first accepts" : "the first refuses");
        auto* knight = Spawn<Knight>(ArmyType::Player, Vector3(0, 0, 0), Charging(1));
        auto* target = Spawn<Archer>(ArmyType::Enemy, Vector3(1.5f, 0, 0), FighterStats(1000.0f));
        knight->FindTargets();
        const std::vector<ProbeSkill*> skills = knight->gameObject()->GetComponents<ProbeSkill>();
        ASSERT_EQ(skills.size(), 2u);
        // The probes belong to the object, which the second case takes again.
        for (ProbeSkill* skill : skills) skill->uses = 0;
        // The flag is set in each pass, since a copy taken again still holds the value from the
        // pass before.
        skills[0]->acceptsTargets = firstAccepts;
        // The time allows several attack checks, so a second skill waiting for its turn would have
        // had the chance to fire.
        StepSeconds(4.5f);
        EXPECT_EQ(skills[0]->uses > 0, firstAccepts);
        // A refusal by the first skill does not pass the use on to the next one.
        EXPECT_EQ(skills[1]->uses, 0);
        knight->ReturnToPool();
        target->ReturnToPool();
    }
}

// ---- Tier-gated model parts ----

TEST_F(EntitySkillTest, ATierContainerShowsAtItsTierOrFromItOn) {
    GameObject* crest = World::CreateDormant("Crest", knightTemplate->transform());
    // This is the template's container. Its fields are rewritten before each spawn, and the
    // knights are not returned, so no case takes back the knight of an earlier one.
    auto* container = crest->AddComponent<TierObjectContainer>();
    struct Case { bool useOnHigher; int level; bool shown; };
    // Levels 5, 6 and 9 stand for tiers 1, 2 and 3. Without the flag only an equal tier shows the
    // part, so level 9 hides it again; with the flag, tier 2 and above show it.
    for (auto [useOnHigher, level, shown] : {Case{false, 5, false}, Case{false, 6, true}, Case{false, 9, false},
                                             Case{true, 5, false}, Case{true, 6, true}, Case{true, 9, true}}) {
        SCOPED_TRACE(std::string(useOnHigher ? "from tier 2 on" : "at tier 2") + ", level " + std::to_string(level));
        SetFields(container, std::string(R"({"_objectTier": 2, "_useOnHigher": )") + (useOnHigher ? "true" : "false") + "}");
        auto* knight = Spawn<Knight>(ArmyType::Player, Vector3(0, 0, 0), AtLevel(level));
        EXPECT_EQ(knight->transform()->Find("Crest")->gameObject()->activeSelf(), shown);
    }
}

TEST_F(EntitySkillTest, AMenuPreviewShowsAContainerByThePlayersTierOrTheLastSavedOne) {
    GameObject* crest = World::CreateDormant("Crest", knightTemplate->transform());
    SetFields(crest->AddComponent<TierObjectContainer>(), R"({"_objectTier": 2, "_useOnHigher": true})");
    auto* knight = Spawn<Knight>(ArmyType::Player, Vector3(0, 0, 0), AtLevel(1));
    // The knight's level of 1 gives tier 0, so its crest is hidden. The argument lets the search
    // include inactive children, without which the container would not be found.
    auto* container = knight->GetComponentInChildren<TierObjectContainer>(true);
    auto& save = Managers::InventoryManager::GetEntitySave(MortalEntityType::Knight);

    save.UpgradeLevel = 6;
    // The container follows the card's level here, not the level the knight was spawned with, and
    // switches without a new spawn.
    container->UpdateByEntityType(MortalEntityType::Knight);
    EXPECT_TRUE(container->gameObject()->activeSelf());
    save.LastUnlockedTierIndex = 0;
    container->UpdateLastSavedByEntityType(MortalEntityType::Knight);
    EXPECT_FALSE(container->gameObject()->activeSelf()) << "a last saved tier below 1 counts as 1";
    save.LastUnlockedTierIndex = 2;
    container->UpdateLastSavedByEntityType(MortalEntityType::Knight);
    EXPECT_TRUE(container->gameObject()->activeSelf());
}

// ---- Death effects ----

TEST_F(EntitySkillTest, ADeathEffectAppliesAfterItsDelayOnlyFromItsTier) {
    AddTo<ProbeDeathSkill>(knightTemplate, R"({"_skillData": {"SkillTier": 2}, "_effectDelay": 0.5})");
    // An attack power of 1000 against the knight's 100 hit points makes a single blow fatal.
    auto* killer = Spawn<Archer>(ArmyType::Enemy, Vector3(20, 0, 0), FighterStats(100.0f, 1000.0f));
    struct Case { int level; int applied; };
    for (auto [level, applied] : {Case{5, 0}, Case{6, 1}}) {
        SCOPED_TRACE("level " + std::to_string(level));
        auto* knight = Spawn<Knight>(ArmyType::Player, Vector3(0, 0, 0), AtLevel(level));
        auto* skill = knight->GetComponent<ProbeDeathSkill>();
        AttackCommand blow(killer, 1.0f, -1.0f);
        knight->Hit(blow);
        ASSERT_FALSE(knight->IsAlive());
        StepSeconds(0.3f);
        EXPECT_EQ(skill->applied, 0) << "not before the delay";
        // Now 0.7 seconds have passed since the death, beyond the delay of 0.5. The level 5 host
        // still has 0 applications, because its tier of 1 is below the skill's 2.
        StepSeconds(0.4f);
        EXPECT_EQ(skill->applied, applied);
    }
}

TEST_F(EntitySkillTest, ADeathEffectNeverAppliesOnceItsHostIsBackInItsPool) {
    AddTo<ProbeDeathSkill>(knightTemplate, R"({"_effectDelay": 0.5})");
    auto* killer = Spawn<Archer>(ArmyType::Enemy, Vector3(20, 0, 0), FighterStats(100.0f, 1000.0f));
    auto* knight = Spawn<Knight>(ArmyType::Player, Vector3(0, 0, 0));
    auto* skill = knight->GetComponent<ProbeDeathSkill>();
    AttackCommand blow(killer, 1.0f, -1.0f);
    knight->Hit(blow);
    // No frame runs between the blow and the return, so the effect is still pending when the host
    // goes back to its pool.
    knight->ReturnToPool();
    // Getting the same copy is what gives the test its meaning: the skill pointer now belongs to a
    // living knight, on which a leftover delay could still run out.
    ASSERT_EQ(Spawn<Knight>(ArmyType::Enemy, Vector3(0, 0, 0)), knight) << "the same copy, taken again";
    StepSeconds(1.0f);
    EXPECT_EQ(skill->applied, 0);
}

}  // namespace
