#pragma once
// The buildings, obstacles, neutral objects and zones of the battle
// scenarios, from the shipped templates, on the test battlefield: one of
// each at a fixed spot. Objects a level places (spawners, neutral objects,
// zones, portals, gates) are copied from their template as a scene would
// hold them; the rest are taken from their pools as play takes them.
//
//     TestSupport::UnitPools pools;                  // provided as the pool service
//     TestSupport::BattlefieldObjects::AddShippedPools(pools);
//     auto placed = TestSupport::BattlefieldObjects::Place(field, pools);
//     placed.Get<Vantu::Entities::DamageZone>("DamageZone");

#include "core/services/pools/Pool.h"
#include "entities/framework/CharacterManager.h"
#include "entities/mortal/MortalEntity.h"
#include "entities/units/MortalEntityExtensions.h"
#include "entities/units/StatsManager.h"

#include "tests/support/TestBattlefield.h"
#include "tests/support/UnitPools.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/resources/Resources.h>
#include <engine/serialization/Instantiate.h>

#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace TestSupport {

class BattlefieldObjects {
public:
    struct Spot {
        /// The object's name on the field and its template under "Poolable/".
        const char* name;
        const char* templatePath;
        Vantu::ArmyType side;
        Vector3 position;
        /// Taken from its pool (true) or copied as a level places it.
        bool pooled;
    };

    /// Where each object stands. The player's side is the south: the
    /// enemy's cannon covers the east gap, its barrel and chest the west
    /// one; the player's totem, the burning patch and the power gate lie on
    /// the ways to the gaps, the neutral objects and the portal (which leads
    /// over the ridge) off them in the south.
    static const std::vector<Spot>& Spots() {
        using A = Vantu::ArmyType;
        static const std::vector<Spot> spots{
            {"Cannon", "Poolable/Buildings/Cannon", A::Enemy, {6, 0, 8}, true},
            {"Spawner", "Poolable/Buildings/StandaloneUnitSpawnBuilding", A::Enemy, {-12, 0, 18}, false},
            {"Barrel", "Poolable/Buildings/BarrelObstacle", A::Enemy, {-4, 0, 4}, true},
            {"CoinChest", "Poolable/Buildings/ChestObstacle", A::Enemy, {-9, 0, 6}, true},
            {"Totem", "Poolable/TotemObstacle", A::Player, {-4, 0, -8}, true},
            {"NeutralEnergy", "Poolable/Neutral/NeutralEnergy", A::Neutral, {-10, 0, -8}, false},
            {"NeutralCrate", "Poolable/Neutral/NeutralUnit", A::Neutral, {10, 0, -12}, false},
            {"NeutralTower", "Poolable/Neutral/NeutralTower", A::Neutral, {15, 0, -4}, false},
            {"DamageZone", "Poolable/Zones/DamageZone", A::Neutral, {4, 0, -8}, false},
            {"Portal", "Poolable/Zones/Portal", A::Neutral, {-14, 0, -6}, false},
            {"PowerGate", "Poolable/Zones/PowerGate", A::Neutral, {4, 0, -16}, false},
        };
        return spots;
    }

    struct Placed {
        std::vector<std::pair<std::string, GameObject*>> objects;

        GameObject* Find(const std::string& name) const {
            for (const auto& [placedName, object] : objects) {
                if (placedName == name) return object;
            }
            return nullptr;
        }
        template <class T>
        T* Get(const std::string& name) const {
            GameObject* object = Find(name);
            if (object == nullptr) throw std::runtime_error("BattlefieldObjects: nothing placed as " + name);
            T* component = object->GetComponent<T>();
            if (component == nullptr) component = object->GetComponentInChildren<T>(true);
            if (component == nullptr) throw std::runtime_error("BattlefieldObjects: " + name + " has no such component");
            return component;
        }
    };

    /// A pool for every class of the shipped templates under "Poolable/"
    /// (units, effects, shots, buildings), the first template of a class
    /// standing for it, as the pool service makes them.
    static void AddShippedPools(UnitPools& pools) {
        for (Vantu::Pool::Poolable* poolable : Resources::LoadAll<Vantu::Pool::Poolable>("Poolable")) {
            const std::type_index type(typeid(*poolable));
            if (pools.Find(type) == nullptr) pools.AddTemplate(type, poolable);
        }
    }

    /// Every spot's object, in the table's order.
    static Placed Place(const TestBattlefield::Layout& field, UnitPools& pools) {
        Placed placed;
        for (const Spot& spot : Spots()) placed.objects.emplace_back(spot.name, PlaceOne(spot, field, pools));
        return placed;
    }

    static GameObject* PlaceOne(const Spot& spot, const TestBattlefield::Layout& field, UnitPools& pools) {
        GameObject* original = Resources::Load<GameObject>(spot.templatePath);
        if (original == nullptr) throw std::runtime_error(std::string("BattlefieldObjects: no template ") + spot.templatePath);
        if (spot.pooled) return TakeFromPool(spot, *original, pools);
        GameObject* copy = ::Instantiate(original, spot.position, Quaternion::identity(), field.root->transform());
        copy->SetName(spot.name);
        if (auto* entity = copy->GetComponent<Vantu::Entities::MortalEntity>(); entity != nullptr &&
                                                                               spot.side != Vantu::ArmyType::Neutral) {
            Vantu::Managers::CharacterManager::DistributeEntity(entity, spot.side);
        }
        return copy;
    }

private:
    /// As play takes it: placed, given its kind's stats when the kind has
    /// settings, registered with its side.
    static GameObject* TakeFromPool(const Spot& spot, GameObject& original, UnitPools& pools) {
        auto* poolable = original.GetComponent<Vantu::Pool::Poolable>();
        if (poolable == nullptr) throw std::runtime_error(std::string("BattlefieldObjects: ") + spot.name + " is not pooled");
        const Spot copy = spot;
        Vantu::Pool::Poolable* taken =
            pools.TakeElement(std::type_index(typeid(*poolable)), [&copy](Vantu::Pool::Poolable* element) {
                element->transform()->SetPosition(copy.position);
                auto* entity = dynamic_cast<Vantu::Entities::MortalEntity*>(element);
                if (entity == nullptr) return;
                const Vantu::MortalEntityType kind = Vantu::MortalEntityExtensions::GetMortalEntityType(*entity);
                if (Vantu::Managers::StatsManager::HasData(kind)) {
                    entity->InitStats(Vantu::Managers::StatsManager::GetStats(kind, copy.side));
                }
                Vantu::Managers::CharacterManager::DistributeEntity(entity, copy.side);
            });
        taken->gameObject()->SetName(spot.name);
        return taken->gameObject();
    }
};

}  // namespace TestSupport
