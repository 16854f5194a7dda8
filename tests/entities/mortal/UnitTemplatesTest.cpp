// The shipped unit templates against the rules the battle relies on.
#include "app/EntryPoints.h"
#include "core/config/GameConfig.h"
#include "entities/combat/CriticalChance.h"
#include "entities/combat/DestinationAttack.h"
#include "entities/combat/ProjectileAttack.h"
#include "entities/combat/ProjectilePosition.h"
#include "entities/mortal/MortalEntitySkills.h"
#include "entities/skills/EntitySkill.h"
#include "core/config/Configs.h"
#include "core/config/TiersConfig.h"
#include "entities/units/Character.h"
#include "entities/units/MortalEntityExtensions.h"
#include "entities/units/StatsManager.h"

#include "tests/support/ScenarioTest.h"

#include <engine/core/GameObject.h>
#include <engine/math/LayerMask.h>
#include <engine/physics/Collider.h>
#include <engine/physics/Rigidbody.h>
#include <engine/resources/EngineData.h>
#include <engine/resources/Resources.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace Vantu;
using namespace Vantu::Entities;

namespace {

// Loads the templates from the data directory instead of building them in code, so a failure here
// points at the data or at the rule it breaks.
class UnitTemplatesTest : public ScenarioTest {
protected:
    /// The shipped unit templates, loaded as the pools load them.
    std::vector<Character*> LoadUnits() {
        // The types are registered before the data is mounted and loaded, since loading has to
        // create components by their type.
        App::RegisterGameTypes();
        std::string error;
        EXPECT_TRUE(EngineData::Mount(std::string(VANTU_SOURCE_DIR) + "/data", &error)) << error;
        std::vector<Character*> units;
        for (Pool::Poolable* poolable : Resources::LoadAll<Pool::Poolable>("Poolable")) {
            // The folder mixes units with other pooled objects; the cast keeps those that are
            // characters and drops the rest without a failure.
            if (auto* unit = dynamic_cast<Character*>(poolable)) units.push_back(unit);
        }
        return units;
    }

    // Gives the position of the first component that is a T or derives from it, or -1 when there
    // is none. Since -1 is smaller than any real position, compare two results only after checking
    // that both components exist.
    template <class T>
    static int IndexOf(const GameObject* object) {
        const std::vector<Component*> components = object->components();
        for (std::size_t i = 0; i < components.size(); ++i) {
            if (dynamic_cast<T*>(components[i]) != nullptr) return static_cast<int>(i);
        }
        return -1;
    }
};

TEST_F(UnitTemplatesTest, EveryUnitKindWithSettingsHasATargetableKinematicTemplate) {
    // "Poolable/" also holds the UI's pooled widgets and effects: every game type is needed to load it.
    const std::vector<Character*> units = LoadUnits();
    const GameConfig* config = Resources::Load<GameConfig>("GameConfig");
    ASSERT_NE(config, nullptr);

    // Gathers the kinds met while the templates are checked, so that the second loop can ask the
    // reverse question: does each unit kind with settings have a template?
    std::set<MortalEntityType> templated;
    for (Character* unit : units) {
        const std::string name = unit->gameObject()->name();
        templated.insert(MortalEntityExtensions::GetMortalEntityType(*unit));
        const Collider* collider = unit->gameObject()->GetComponent<Collider>();
        // Fatal, because the lines after it rely on a complete template; the name in the message
        // tells which unit stopped the loop.
        ASSERT_NE(collider, nullptr) << name;
        EXPECT_TRUE(config->UnitTargetsMask.Contains(unit->gameObject()->layer())) << name << " is seen by searches";
        const Rigidbody* body = unit->gameObject()->GetComponent<Rigidbody>();
        ASSERT_NE(body, nullptr) << name;
        EXPECT_TRUE(body->isKinematic()) << name;
        // Once placed a body is physical: gravity holds a ground unit down (and drops
        // one knocked off the field); a flier keeps its height.
        const bool flier = unit->gameObject()->layer() == LayerMask::NameToLayer("AirUnit");
        EXPECT_EQ(body->useGravity(), !flier) << name;
        // The large kinds that many attack at once keep fewer copies ready.
        const bool large = name == "Catapult" || name == "Mammoth";
        EXPECT_EQ(unit->GetPoolStartElementsCount(), large ? 10 : 30) << name;
        EXPECT_TRUE(unit->IsManualFill()) << name;
    }
    // The settings cover more than units, so each kind is mapped to its class and then to its
    // group, and kinds outside the ground and air groups are skipped.
    for (const auto& [kind, path] : Managers::StatsManager::SettingsPaths()) {
        const std::type_index unitClass = MortalEntityExtensions::GetMortalEntityClass(kind);
        const MortalEntityType group = MortalEntityExtensions::GetMortalEntitySubType(unitClass);
        if (group != MortalEntityType::GroundUnit && group != MortalEntityType::AirUnit) continue;
        EXPECT_TRUE(templated.count(kind) == 1) << ToString(kind) << " has no template";
    }
}

// What the attack pipeline and the skills need of a template, and the
// settings that go with it: a shot that flies, lands where something is hit,
// a critical that can swap the shot, and a skill bar that can fill.
TEST_F(UnitTemplatesTest, ShootersSkillsAndEnergyAreWiredTogether) {
    const std::vector<Character*> units = LoadUnits();
    // Without units the loop below would pass without checking anything.
    ASSERT_FALSE(units.empty());
    // Comes before the loop, which reads each kind's settings from the manager.
    Managers::StatsManager::Init();
    const TiersConfig* tiers = Configs::Get<TiersConfig>();
    ASSERT_NE(tiers, nullptr);
    // Tiers count from 1, so the number of entries is also the highest tier; with three entries,
    // tiers 1 to 3 would be accepted.
    const int topTier = static_cast<int>(tiers->TiersByCardUpgrades.size());
    for (Character* unit : units) {
        const GameObject* object = unit->gameObject();
        SCOPED_TRACE(object->name());
        const MortalEntityType kind = MortalEntityExtensions::GetMortalEntityType(*unit);
        const MortalEntityStats& stats = Managers::StatsManager::GetSettings(kind)->Stats;

        const ProjectileAttack* shooter = object->GetComponent<ProjectileAttack>();
        // Works in one direction only: a ranged kind must have a projectile attack, but a kind of
        // another range may have one too, and it is then held to the same checks below.
        if (stats.Range == "Ranged" || stats.Range == "Long") {
            EXPECT_NE(shooter, nullptr) << "a ranged kind strikes through a projectile";
        }
        if (shooter != nullptr) {
            EXPECT_NE(shooter->ProjectileReference.Get(), nullptr) << "the shot's template resolves";
            EXPECT_NE(object->GetComponentInChildren<ProjectilePosition>(true), nullptr) << "where shots start";
            // Such a shot is aimed at a spot and not at an entity, so the unit needs a separate
            // component to find whom the landing hits.
            if (shooter->GetDestinationType() == DestinationType::TargetPosition) {
                EXPECT_NE(object->GetComponent<DestinationAttack>(), nullptr) << "a shot at a point hits around it";
            }
        }
        if (object->GetComponent<CriticalChance>() != nullptr) {
            // Fatal, since the order check below means something only when both components are
            // present.
            ASSERT_NE(shooter, nullptr) << "a critical swaps the shot";
            // Compares positions in the component list, so moving the two components within a
            // template can break this even when nothing else changes.
            EXPECT_LT(IndexOf<CriticalChance>(object), IndexOf<ProjectileAttack>(object))
                << "the critical comes first, so its shot flies in the same attack";
        }

        const bool active = !object->GetComponentsInChildren<ActiveEntitySkill>(true).empty();
        // Equality checks both directions: an active skill without energy fails, and so does
        // energy without an active skill.
        EXPECT_EQ(active, stats.SkillData.MaxEnergy > 0.0f) << "an active skill has energy to fill, and only it";
        EXPECT_EQ(active, stats.SkillData.ShowBar) << "the bar shows the active skill's energy";
        if (active) {
            EXPECT_GT(stats.SkillData.GainByAttack, 0.0f) << "attacking fills the bar";
        }
        for (const EntitySkill* skill : object->GetComponentsInChildren<EntitySkill>(true)) {
            EXPECT_GE(skill->GetSkillTier(), 1) << skill->GetSkillDescriptionId();
            EXPECT_LE(skill->GetSkillTier(), topTier) << skill->GetSkillDescriptionId() << " is reached by a card";
        }
    }
}

}  // namespace
