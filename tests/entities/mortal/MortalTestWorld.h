#pragma once
// A small battle world for mortal-entity tests: pools made from templates
// built in code (a kind's component, a collider on the unit layer, a
// kinematic body), the three armies, a game config whose target mask holds
// the unit and tower layers, and helpers to place entities with chosen stats.

#include "core/config/Configs.h"
#include "core/config/GameConfig.h"
#include "core/config/remote/RemoteGameConfig.h"
#include "core/config/remote/RemoteVersionConfigs.h"
#include "core/events/EventsService.h"
#include "core/services/pools/IPoolService.h"
#include "core/services/pools/Pool.h"
#include "entities/framework/CharacterManager.h"
#include "entities/framework/army/ArmyManager.h"
#include "entities/framework/army/ArmyTypes.h"
#include "entities/mortal/MortalEntity.h"
#include "entities/mortal/MortalEntityTypes.h"
#include "entities/units/MortalEntityExtensions.h"
#include "entities/units/MortalEntityStats.h"
#include "entities/units/StatsManager.h"
#include "entities/units/UnitsStatsTypes.h"

#include "tests/support/ScenarioTest.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/loop/World.h>
#include <engine/math/LayerMask.h>
#include <engine/physics/CapsuleCollider.h>
#include <engine/physics/PhysicsTypes.h>
#include <engine/physics/Rigidbody.h>
#include <engine/physics/SphereCollider.h>
#include <engine/platform/Application.h>
#include <engine/resources/ProjectSettings.h>
#include <engine/resources/Resources.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace MortalTests {

using namespace Vantu;
using namespace Vantu::Entities;

/// Pools by class over templates built in code; stands in for the pool service.
class TestPools : public IPoolService {
public:
    float PoolsLoadProgress() const override { return 1.0f; }
    void UpdatePools(bool) override {}
    Pool::Poolable* TakeElement(std::type_index type, std::function<void(Pool::Poolable*)> preCreate) override {
        Pool* pool = Find(type);
        if (pool == nullptr) throw std::runtime_error("Poolable null");
        return pool->TakeElement(preCreate);
    }
    void FillPool(std::type_index type, int count) override {
        if (Pool* pool = Find(type)) pool->FillPool(count);
    }
    void ClearPool(std::type_index type) override {
        if (Pool* pool = Find(type)) pool->ClearPool();
    }
    void DestroyPool(std::type_index type) override {
        if (Pool* pool = Find(type)) pool->DestroyPool();
    }
    void ClearPools() override {
        for (auto& entry : _pools) entry.second->ClearPool();
    }

    /// A unit template: the kind's component on the named layer, a capsule
    /// (or a sphere for fliers) and a kinematic body.
    /// `Key` is the class the pool stands for (a probe subclass can stand in for its kind).
    template <class T, class Key = T>
    T* AddUnitTemplate(const char* layer, float radius = 0.5f) {
        GameObject* root = World::CreateDormant(typeid(T).name());
        root->SetLayer(LayerMask::NameToLayer(layer));
        T* entity = root->AddComponent<T>();
        if (std::string(layer) == "AirUnit") {
            root->AddComponent<SphereCollider>()->SetRadius(radius);
        } else {
            auto* capsule = root->AddComponent<CapsuleCollider>();
            capsule->SetRadius(radius);
            capsule->SetHeight(2.0f);
            capsule->SetCenter(Vector3(0.0f, 1.0f, 0.0f));
        }
        auto* body = root->AddComponent<Rigidbody>();
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        _pools.emplace_back(std::type_index(typeid(Key)), std::make_shared<Pool>(entity));
        return entity;
    }

    Pool* Find(std::type_index type) const {
        for (const auto& entry : _pools) {
            if (entry.first == type) return entry.second.get();
        }
        return nullptr;
    }
    template <class T>
    Pool* PoolOf() const {
        return Find(std::type_index(typeid(T)));
    }

private:
    std::vector<std::pair<std::type_index, std::shared_ptr<Pool>>> _pools;
};

/// Stats of a plain fighter; tests change single fields.
inline MortalEntityStats FighterStats(float hitPoints = 100.0f, float attackPower = 10.0f) {
    MortalEntityStats stats;
    stats.MaxHitPoints = hitPoints;
    stats.AttackPower = attackPower;
    stats.AttackRadius = 2.0f;
    stats.AggroRadius = 6.0f;
    stats.MoveSpeed = 0.0f;
    stats.AttackInfo.AttackTime = 1.0f;
    stats.AttackInfo.HitFrame = 12;  // 0.4 s at the attack clips' 30 frames a second
    return stats;
}

class MortalWorldTest : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        Application::SetIsPlaying(true);
        ProjectSettings::Load(std::string(VANTU_SOURCE_DIR) + "/data");
        RegisterPhysicsTypes();
        RegisterUnitsStatsTypes();
        RegisterArmyTypes();
        RegisterMortalEntityTypes();
        // The fixture holds only the settings these tests read.
        ExpectErrorContaining("cannot load \"Data/Entities/");
        Resources::SetDataRoot(std::string(VANTU_SOURCE_DIR) + "/tests/fixtures/mortal");
        EventsService::CollectEvents();
        _versions = std::make_unique<Remote::RemoteVersionConfigs>();
        Configs::Set<Remote::RemoteVersionConfigs>(_versions.get());
        _gameConfig = std::make_unique<GameConfig>();
        _gameConfig->UnitTargetsMask = LayerMask(LayerMask::GetMask({"Tower", "GroundUnit", "AirUnit"}));
        Configs::Set<GameConfig>(_gameConfig.get());
        _remoteGame = std::make_unique<Remote::RemoteGameConfig>();
        Configs::Set<Remote::RemoteGameConfig>(_remoteGame.get());
        Managers::StatsManager::Init();
        Managers::ArmyManager::Init();
        Managers::CharacterManager::UseServices(nullptr, nullptr, &pools);
        World::SetFixedFrameDelta(1.0f / 60.0f);
    }

    /// An entity of kind T from its pool for `side` at `position`, with `stats`.
    template <class T>
    T* Spawn(ArmyType side, Vector3 position, const MortalEntityStats& stats = FighterStats()) {
        Managers::CharacterManager::MortalEntityCreateData data(side, KindOf<T>(), stats);
        MortalEntity* made = Managers::CharacterManager::CreateMortalEntity(
            data, [position](MortalEntity* entity) { entity->transform()->SetPosition(position); });
        return dynamic_cast<T*>(made);
    }

    /// An entity placed by hand (no pool, no collider) at `position`, given
    /// its stats and, unless `registered` is false, its side, then reset as
    /// a scene-placed entity is.
    template <class T>
    T* Place(ArmyType side, Vector3 position, const MortalEntityStats& stats = FighterStats(), bool registered = true) {
        GameObject* object = GameObject::Create(std::string("Placed") + std::to_string(++_placed));
        object->transform()->SetPosition(position);
        T* entity = object->AddComponent<T>();
        entity->InitStats(stats);
        if (registered) Managers::CharacterManager::DistributeEntity(entity, side);
        entity->ResetEntity();
        return entity;
    }

    template <class T>
    static MortalEntityType KindOf() {
        return MortalEntityExtensions::GetMortalEntityType(std::type_index(typeid(T)));
    }

    /// Steps frames until `done` holds or `maxFrames` have passed; the frames stepped.
    int StepUntil(const std::function<bool()>& done, int maxFrames) {
        int frames = 0;
        while (!done() && frames < maxFrames) {
            World::Step();
            ++frames;
        }
        return frames;
    }

    TestPools pools;
    int _placed = 0;
    std::unique_ptr<Remote::RemoteVersionConfigs> _versions;
    std::unique_ptr<GameConfig> _gameConfig;
    std::unique_ptr<Remote::RemoteGameConfig> _remoteGame;
};

}  // namespace MortalTests
