#pragma once
// The combat-zone world with what zones, bombs, portals and gates need
// beside it: the effects they place, tier thresholds at upgrade levels 3, 6
// and 9, knight cards at level 3 for both sides, the global tween host, and
// helpers to build a zone on a trigger sphere (its fields from JSON, other
// objects named by id) and to place knights at their side's level.

#include "core/config/TiersConfig.h"
#include "core/managers/DifficultyManager.h"
#include "core/managers/InventoryManager.h"
#include "core/services/tweens/TweensHost.h"
#include "entities/effects/BombExplosionParticle.h"
#include "entities/effects/CombatParticles.h"
#include "entities/effects/EffectTypes.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/units/Character.h"

#include "tests/entities/mortal/CombatZoneWorld.h"
#include "tests/entities/skills/SkillTestWorld.h"

#include <engine/physics/SphereCollider.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace ZoneTests {

using namespace CombatZoneTests;
using SkillTests::IdOf;

class ZonesWorldTest : public CombatZoneWorldTest {
protected:
    static constexpr int CARD_LEVEL = 3;

    void SetUp() override {
        CombatZoneWorldTest::SetUp();
        RegisterEffectTypes();
        pools.AddTemplate<BombExplosionParticle>();
        pools.AddTemplate<AcidParticle>();
        pools.AddTemplate<SpawnPowerUpGatesParticle>();
        tiers = std::make_unique<TiersConfig>();
        tiers->TiersByCardUpgrades = {3, 6, 9};
        Configs::Set<TiersConfig>(tiers.get());
        GameObject::Create("TweensHost")->AddComponent<TweensHost>();
        SetCardLevel(CARD_LEVEL);
    }

    /// The knight card of both sides at `level`.
    static void SetCardLevel(int level) {
        auto& save = Managers::InventoryManager::GetEntitySave(MortalEntityType::Knight);
        save.IsUnlocked = true;
        save.UpgradeLevel = level;
        Managers::DifficultyManager::SetBotUnitsUpgradeLevels({{MortalEntityType::Knight, level}});
    }

    /// A component T on a new object at `position` with a trigger sphere of
    /// `radius`, its fields read from `fields` before it wakes.
    template <class T>
    T* PlaceZone(const std::string& name, Vector3 position, float radius, const std::string& fields = "{}") {
        GameObject* root = nullptr;
        T* component = nullptr;
        {
            World::BuildScope build(SceneManager::GetActiveScene());
            root = GameObject::Create(name);
            root->transform()->SetPosition(position);
            auto* sphere = root->AddComponent<SphereCollider>();
            sphere->SetRadius(radius);
            sphere->SetIsTrigger(true);
            component = root->AddComponent<T>();
            SkillTests::SetFields(component, fields);
        }
        World::Activate(root);
        return component;
    }

    /// A knight of `side` at its side's card level, from its pool.
    Knight* Unit(ArmyType side, Vector3 position) {
        return Spawn<Knight>(side, position, Managers::StatsManager::GetStats(MortalEntityType::Knight, side));
    }

    static int LevelOf(const MortalEntity* entity) { return entity->EntityData.CurrentStats.GetCurrentLevel(); }

    /// The living characters of `side` out of their pools, each once, in the
    /// order the side lists them (a copy given back alive and taken again is
    /// listed by its side twice).
    static std::vector<Character*> AliveCharacters(ArmyType side) {
        std::vector<Character*> alive;
        for (const Ref<Character>& entry : Managers::ArmyManager::Armies().at(side)->AllCharacters()) {
            Character* character = entry.Get();
            if (character == nullptr || !character->IsAlive()) continue;
            if (!character->gameObject()->activeInHierarchy()) continue;
            if (std::find(alive.begin(), alive.end(), character) == alive.end()) alive.push_back(character);
        }
        return alive;
    }

    std::unique_ptr<TiersConfig> tiers;
};

}  // namespace ZoneTests
