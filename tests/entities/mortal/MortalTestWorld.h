#pragma once
// A small battle world for mortal-entity tests: pools made from templates
// built in code (a kind's component, a collider on the unit layer, a
// kinematic body), the three armies, a game config whose target mask holds
// the unit and tower layers, and helpers to place entities with chosen stats.

#include "core/app/Services.h"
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
#include "tests/support/UnitPools.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/loop/World.h>
#include <engine/math/LayerMask.h>
#include <engine/navigation/NavMeshSurface.h>
#include <engine/physics/BoxCollider.h>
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

using TestPools = TestSupport::UnitPools;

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
        Services::Provide<IPoolService>(&pools);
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

    /// A flat floor `size` wide centred on the origin (top at y = 0) on the
    /// "Ground" layer, and the surface of agent kind 0 baked from it.
    NavMeshSurface* BakeFloor(float size = 40.0f) {
        GameObject* floor = GameObject::Create("Floor");
        floor->SetLayer(LayerMask::NameToLayer("Ground"));
        floor->transform()->SetPosition(Vector3(0.0f, -0.5f, 0.0f));
        floor->AddComponent<BoxCollider>()->SetSize(Vector3(size, 1.0f, size));
        auto* surface = GameObject::Create("FloorSurface")->AddComponent<NavMeshSurface>();
        surface->agentTypeID = 0;
        surface->layerMask = LayerMask(1 << LayerMask::NameToLayer("Ground"));
        surface->BuildNavMesh();
        return surface;
    }

    TestPools pools;
    int _placed = 0;
    std::unique_ptr<Remote::RemoteVersionConfigs> _versions;
    std::unique_ptr<GameConfig> _gameConfig;
    std::unique_ptr<Remote::RemoteGameConfig> _remoteGame;
};

}  // namespace MortalTests
