// One battle frame (World::Step) with 200, 1,000 and 4,000 live units, half
// per side, spread over a field whose size grows with the count so that
// every unit sees about the same number of neighbours (some 25 within its
// aggro radius). Units are given health enough to live through the run, so
// every frame has the whole count searching, attacking and being hit.
// Reports the time per frame and, as "per_unit", per unit per frame: the
// latter should stay about flat from one count to the next, and is compared
// with RawPhysicsFrame's (the same physics work with Bullet alone); also
// "kB_per_unit" (the heap the units and their pools take, per unit) and
// "allocs" (allocations per frame). With walking on, the units stand on a
// baked floor and walk to their targets along navigation paths. With ranged
// on, the knights and archers are copies of the shipped templates, with
// every projectile and effect template pooled beside them, so the archers'
// modificators shoot projectiles that fly to their targets (without them
// an archer strikes at once, as the templates built here do); the shipped
// templates run with the presentation on: animators, bars, hit effects.
#include "BenchMemory.h"
#include "app/EntryPoints.h"
#include "core/app/BattleUI.h"
#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "battle/config/BattleConfigTypes.h"
#include "core/config/GameConfig.h"
#include "core/config/remote/RemoteGameConfig.h"
#include "core/config/remote/RemoteVersionConfigs.h"
#include "core/events/EventsService.h"
#include "core/services/pools/IPoolService.h"
#include "core/services/pools/Pool.h"
#include "entities/framework/CharacterManager.h"
#include "entities/framework/army/ArmyManager.h"
#include "entities/framework/army/ArmyTypes.h"
#include "entities/mortal/MortalEntityTypes.h"
#include "entities/units/Archer.h"
#include "entities/units/Knight.h"
#include "entities/units/UnitsStatsTypes.h"
#include "tests/support/UnitPools.h"

#include <engine/core/GameObject.h>
#include <engine/core/Log.h>
#include <engine/core/Transform.h>
#include <engine/loop/World.h>
#include <engine/math/LayerMask.h>
#include <engine/navigation/NavMeshSurface.h>
#include <engine/physics/BoxCollider.h>
#include <engine/physics/CapsuleCollider.h>
#include <engine/physics/Physics.h>
#include <engine/physics/PhysicsTypes.h>
#include <engine/physics/PhysicsWorld.h>
#include <engine/physics/Rigidbody.h>
#include <engine/render/Camera.h>
#include <engine/ui/Canvas.h>
#include <engine/platform/Application.h>
#include <engine/resources/ProjectSettings.h>
#include <engine/resources/Resources.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace {

using namespace Vantu;
using namespace Vantu::Entities;

MortalEntityStats BenchStats(float attackRadius, float attackTime, int hitFrame) {
    MortalEntityStats stats;
    stats.MaxHitPoints = 1.0e9f;
    stats.AttackPower = 10.0f;
    stats.AttackRadius = attackRadius;
    stats.AggroRadius = 6.0f;
    stats.AttackInfo.AttackTime = attackTime;
    stats.AttackInfo.HitFrame = hitFrame;
    return stats;
}

/// A battle of `count` units on a square field, 2 units apart, the sides
/// in alternating bands 4 wide so that most units have enemies in reach.
/// Pools over templates loaded from the data, each for its template's own
/// class (as the pool service keys them), in place of the pool service.
class TemplatePools : public IPoolService {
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

    /// A pool over `reference` (a template root's poolable) filled with `count` copies
    /// (it grows when a take finds it empty).
    void Add(Pool::Poolable* reference, int count) {
        if (reference == nullptr) throw std::runtime_error("a bench template failed to load");
        auto pool = std::make_shared<Pool>(reference);
        _pools.emplace_back(std::type_index(typeid(*reference)), pool);
        pool->FillPool(count);
    }
    /// Every poolable template under the folder (none when it does not exist).
    void AddFolder(const std::string& folder, int count) {
        for (Pool::Poolable* reference : Resources::LoadAll<Pool::Poolable>(folder)) Add(reference, count);
    }

private:
    Pool* Find(std::type_index type) const {
        for (const auto& entry : _pools) {
            if (entry.first == type) return entry.second.get();
        }
        return nullptr;
    }

    std::vector<std::pair<std::type_index, std::shared_ptr<Pool>>> _pools;
};

/// The battle screen's part the entities' bars and badges hang under.
class BenchBattleUI : public IBattleUI {
public:
    BenchBattleUI() : _root(GameObject::Create("BattleUI")) { _root->AddComponent<Canvas>(); }
    void SpawnEnergyCloud(MortalEntity*, float) override {}
    void Attach(Entity* element, bool lastSibling) override { AttachUnder(_root->transform(), element, lastSibling); }

private:
    GameObject* _root;
};

class BenchBattle {
public:
    BenchBattle(int count, bool autoSync, bool walking = false, bool ranged = false) {
        World::Reset();
        Application::SetIsPlaying(true);
        const std::string data = std::string(VANTU_SOURCE_DIR) + "/data";
        ProjectSettings::Load(data);
        Resources::SetDataRoot(data);
        if (ranged) {
            // The shipped templates may hold any of the game's components.
            App::RegisterGameTypes();
        } else {
            RegisterPhysicsTypes();
            RegisterUnitsStatsTypes();
            RegisterArmyTypes();
            RegisterMortalEntityTypes();
            Configs::RegisterBattleConfigTypes();
        }
        EventsService::CollectEvents();
        _versions = std::make_unique<Remote::RemoteVersionConfigs>();
        Configs::Set<Remote::RemoteVersionConfigs>(_versions.get());
        _config = std::make_unique<GameConfig>();
        _config->UnitTargetsMask = LayerMask(LayerMask::GetMask({"Tower", "GroundUnit", "AirUnit"}));
        Configs::Set<GameConfig>(_config.get());
        _remoteGame = std::make_unique<Remote::RemoteGameConfig>();
        Configs::Set<Remote::RemoteGameConfig>(_remoteGame.get());
        Managers::ArmyManager::Init();
        // The physics world's own pools (and the walking field's floor and
        // surface) are made first, so that what is measured from here on is
        // what the units take.
        PhysicsWorld::Get();
        const int perRow = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        constexpr float SPACING = 2.0f;
        // The shipped templates fall under gravity once placed, so their
        // units need the floor even when they stand.
        if (walking || ranged) BakeFloor(static_cast<float>(perRow) * SPACING);
        heapBeforeUnits = BenchMemory::HeapInUse();
        // Each pool holds what the run takes from it, so that no parked unit
        // counts towards the units' heap.
        int archers = 0;
        for (int i = 0; i < count; ++i) archers += IsArcher(i, perRow) ? 1 : 0;
        if (ranged) {
            _templatePools.Add(Resources::Load<Knight>("Poolable/Knight"), count - archers);
            _templatePools.Add(Resources::Load<Archer>("Poolable/Archer"), archers);
            // Shots and effects grow their pools during the first second,
            // so those hold what the run takes too.
            _templatePools.AddFolder("Poolable/Projectiles", 0);
            _templatePools.AddFolder("Poolable/Effects", 0);
            // Presentation on: every unit takes its bars (on screen through
            // the main camera) and plays its spawn, hit and stun effects.
            _templatePools.AddFolder("Poolable/UI", 0);
            GameObject* camera = GameObject::Create("MainCamera");
            camera->SetTag("MainCamera");
            camera->transform()->SetPosition(Vector3(static_cast<float>(perRow), 40.0f, -10.0f));
            camera->transform()->LookAt(Vector3(static_cast<float>(perRow), 0.0f, static_cast<float>(perRow)));
            camera->AddComponent<Camera>();
            _battleUI = std::make_unique<BenchBattleUI>();
            BattleUI::SetInstance(_battleUI.get());
            Services::Provide<IPoolService>(&_templatePools);
        } else {
            _pools.AddUnitTemplate<Knight>("GroundUnit");
            _pools.AddUnitTemplate<Archer>("GroundUnit");
            _pools.PoolOf<Knight>()->FillPool(count - archers);
            _pools.PoolOf<Archer>()->FillPool(archers);
            Services::Provide<IPoolService>(&_pools);
        }

        for (int i = 0; i < count; ++i) {
            const int column = i % perRow;
            const int row = i / perRow;
            const ArmyType side = (column / 2) % 2 == 0 ? ArmyType::Player : ArmyType::Enemy;
            const Vector3 position(column * SPACING, 0.0f, row * SPACING);
            const bool archer = IsArcher(i, perRow);
            const MortalEntityType kind = archer ? MortalEntityType::Archer : MortalEntityType::Knight;
            MortalEntityStats stats = archer ? BenchStats(5.0f, 1.5f, 9) : BenchStats(2.5f, 1.0f, 12);
            if (walking) stats.MoveSpeed = 2.0f;
            Managers::CharacterManager::MortalEntityCreateData create(side, kind, stats);
            Managers::CharacterManager::CreateMortalEntity(
                create, [position](MortalEntity* unit) { unit->transform()->SetPosition(position); });
        }
        // Searches tolerate a fixed step of staleness (they run four times a
        // second), so the battle leaves transforms to the step's own push
        // instead of re-reading every body before each query.
        Physics::SetAutoSyncTransforms(autoSync);
        // Battle first, so searches and attacks run on their rhythm: a second,
        // or with the shipped templates four, for the arrows left in units
        // (3.5 s each) to fill their pool to what the battle keeps out.
        World::StepFrames(ranged ? 240 : 60);
    }
    ~BenchBattle() {
        if (_battleUI) BattleUI::ClearInstance(_battleUI.get());
        World::Reset();
    }

    std::size_t heapBeforeUnits = 0;

private:
    /// A third of the units are archers, spread over the field.
    static bool IsArcher(int index, int perRow) { return (index / perRow + index % perRow) % 3 == 0; }

    /// A floor under the whole field, with a margin, and agent kind 0's surface on it.
    static void BakeFloor(float size) {
        GameObject* floor = GameObject::Create("Floor");
        floor->SetLayer(LayerMask::NameToLayer("Ground"));
        floor->transform()->SetPosition(Vector3(size * 0.5f, -0.5f, size * 0.5f));
        floor->AddComponent<BoxCollider>()->SetSize(Vector3(size + 10.0f, 1.0f, size + 10.0f));
        auto* surface = GameObject::Create("FloorSurface")->AddComponent<NavMeshSurface>();
        surface->layerMask = LayerMask(1 << LayerMask::NameToLayer("Ground"));
        surface->BuildNavMesh();
    }

    TestSupport::UnitPools _pools;
    TemplatePools _templatePools;
    std::unique_ptr<BenchBattleUI> _battleUI;
    std::unique_ptr<Remote::RemoteVersionConfigs> _versions;
    std::unique_ptr<GameConfig> _config;
    std::unique_ptr<Remote::RemoteGameConfig> _remoteGame;
};

/// range(0): units; range(1): 1 when every query re-reads the transforms;
/// range(2): 1 when the units walk to their targets on a baked floor;
/// range(3): 1 for the shipped templates, whose archers shoot projectiles,
/// with the presentation on (animators, bars, effects).
void BattleFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    BenchBattle battle(count, state.range(1) != 0, state.range(2) != 0, state.range(3) != 0);
    const std::size_t heapBefore = battle.heapBeforeUnits;
    const std::size_t heapAfter = BenchMemory::HeapInUse();
    const std::uint64_t newsBefore = BenchMemory::NewCalls();
    for (auto _ : state) World::Step();
    const std::uint64_t news = BenchMemory::NewCalls() - newsBefore;
    state.counters["units"] = count;
    state.counters["kB_per_unit"] =
        (static_cast<double>(heapAfter) - static_cast<double>(heapBefore)) / 1024.0 / static_cast<double>(count);
    state.counters["allocs"] = static_cast<double>(news) / static_cast<double>(state.iterations());
    state.counters["per_unit"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BattleFrame)
    ->ArgNames({"units", "autoSync", "walking", "ranged"})
    ->ArgsProduct({{200, 1000, 4000}, {0, 1}, {0, 1}, {0}})
    ->ArgsProduct({{200, 1000, 4000}, {0}, {0, 1}, {1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
