/*
 * Maps each template class to a shared Pool and drives the pools from game events and scene loads.
 * UpdatePools makes the missing pools, then fills them at once or over several frames. Takes,
 * fills, clears and destroys by class go through GetPool, which makes a pool on first need. A
 * loaded game scene tops up the pools of the units expected in battle, and any other scene empties
 * the manual ones. Entries are only ever appended to _pools, so an index into it stays valid while
 * hooks run.
 */
#include "core/services/pools/PoolService.h"

#include "core/app/ISceneService.h"
#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/config/remote/RemotePoolConfig.h"
#include "core/events/ServicesEvents.h"
#include "core/managers/BotsManager.h"
#include "core/managers/InventoryManager.h"
#include "core/services/pools/UnitPoolClasses.h"

#include <engine/core/GameObject.h>
#include <engine/core/StaticSlot.h>
#include <engine/core/Transform.h>
#include <engine/loop/Waits.h>
#include <engine/resources/Resources.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <typeinfo>

namespace Vantu {

namespace {

constexpr const char* TEMPLATES_FOLDER = "Poolable";
constexpr const char* POOLS_CONTAINER_NAME = "PoolsContainer";
// A pool at least this large gets a preload frame of its own.
constexpr int LARGE_POOL_PRELOAD_COUNT = 11;

StaticSlot<IPoolService*> g_instance("PoolService", nullptr);

std::type_index ClassOf(const Pool::Poolable& poolable) { return std::type_index(typeid(poolable)); }

}  // namespace

IPoolService* PoolService::Instance() { return *g_instance; }

void PoolService::Awake() {
    GameEventsListener::Awake();
    g_instance = this;
    ServicesEvents::OnSceneLoaded = ServicesEvents::OnSceneLoaded + HANDLER(this, PoolService::OnSceneLoaded);
}

void PoolService::OnDestroy() {
    // Undoes the subscription made in Awake, so the event does not keep a handler to a destroyed
    // service.
    ServicesEvents::OnSceneLoaded = ServicesEvents::OnSceneLoaded - HANDLER(this, PoolService::OnSceneLoaded);
    // Clears the slot only while it still names this service; if another one has registered since,
    // its entry survives.
    if (*g_instance == this) g_instance = nullptr;
    GameEventsListener::OnDestroy();
}

// --- Pools ------------------------------------------------------------------

void PoolService::UpdatePools(bool loadAsync) {
    CreatePools(Resources::LoadAll<Pool::Poolable>(TEMPLATES_FOLDER));
    // Fills from a snapshot of the classes, so a pool added meanwhile cannot disturb the walk.
    std::vector<std::type_index> types;
    types.reserve(_pools.size());
    for (const auto& [type, pool] : _pools) types.push_back(type);
    if (loadAsync) {
        StartRoutine(PreloadPools(std::move(types)));
        return;
    }
    // Asking for 1 means at least one copy: a start count of 0 makes one, a start count of 6 makes
    // six. Manual pools are left as they are.
    for (const std::type_index& type : types) FillPool(type, 1);
}

// Takes the list by value because the coroutine outlives the call that started it and needs its
// own copy after each suspension.
Routine PoolService::PreloadPools(std::vector<std::type_index> types) {
    _poolsLoadProgress = 0.0f;
    const int count = static_cast<int>(types.size());
    for (int step = 0; step < count; ++step) {
        FillPool(types[step], 1);
        // With four classes the progress goes 0.25, 0.5, 0.75, 1.
        _poolsLoadProgress = static_cast<float>(step + 1) / static_cast<float>(count);
        Pool* pool = FindPool(types[step]);
        const bool large = pool != nullptr && pool->PreloadCount() >= LARGE_POOL_PRELOAD_COUNT;
        // A preload count of 11 ends the frame after its fill, while 10 lets the next pool share
        // it. The last pool has nothing to wait for.
        if (large && step + 1 < count) co_await NextFrame{};
    }
    // Also covers an empty class list, where the loop never sets the progress.
    _poolsLoadProgress = 1.0f;
}

void PoolService::CreatePools(const std::vector<Pool::Poolable*>& templates) {
    auto* remote = Configs::Get<Remote::RemotePoolConfig>();
    for (Pool::Poolable* poolable : templates) {
        // The first template of a class wins; later ones, and classes that already have a pool,
        // are skipped.
        if (poolable == nullptr || FindPool(ClassOf(*poolable)) != nullptr) continue;
        Pool::Poolable* replacement = nullptr;
        if (remote != nullptr && remote->TryGetRemotePoolable(ClassOf(*poolable), replacement) && replacement != nullptr) {
            poolable = replacement;
        }
        CreatePool(poolable);
    }
}

Pool* PoolService::CreatePool(Pool::Poolable* poolable) {
    if (poolable == nullptr) throw std::runtime_error("Poolable null");
    Transform* container = PoolsContainer();
    auto pool = std::make_shared<Pool>(poolable);
    pool->SetContainerParent(container);
    _pools.emplace_back(ClassOf(*poolable), pool);
    return pool.get();
}

Transform* PoolService::PoolsContainer() {
    // Makes the container again if the earlier object has been destroyed.
    if (GameObject* existing = _poolsContainer.Get()) return existing->transform();
    GameObject* created = GameObject::Create(POOLS_CONTAINER_NAME);
    Pool::MoveToServicesScene(created);
    _poolsContainer = created;
    return created->transform();
}

Pool* PoolService::FindPool(std::type_index type) const {
    auto found = std::find_if(_pools.begin(), _pools.end(), [type](const auto& entry) { return entry.first == type; });
    return found != _pools.end() ? found->second.get() : nullptr;
}

Pool* PoolService::GetPool(std::type_index type) {
    if (Pool* existing = FindPool(type)) return existing;
    // Remote replacement is not consulted here: only the plain templates.
    Pool::Poolable* found = nullptr;
    for (Pool::Poolable* poolable : Resources::LoadAll<Pool::Poolable>(TEMPLATES_FOLDER)) {
        if (ClassOf(*poolable) == type) {
            found = poolable;
            break;
        }
    }
    // With no matching template `found` is null and CreatePool throws. GetPool therefore never
    // returns null, and its callers use the result unchecked.
    return CreatePool(found);
}

Pool::Poolable* PoolService::TakeElement(std::type_index type, std::function<void(Pool::Poolable*)> preCreate) {
    return GetPool(type)->TakeElement(preCreate);
}

void PoolService::FillPool(std::type_index poolType, int count) { GetPool(poolType)->InstantiateStartElements(count); }

void PoolService::ClearPool(std::type_index type) { GetPool(type)->ClearPool(); }

// The emptied Pool keeps its entry in _pools and serves later takes of the class.
void PoolService::DestroyPool(std::type_index type) { GetPool(type)->DestroyPool(); }

void PoolService::ClearPools() {
    // By index and holding the pool: a copy given back may take from a class
    // that has no pool yet, which adds one to the list while it is walked.
    for (std::size_t i = 0; i < _pools.size(); ++i) {
        const std::shared_ptr<Pool> pool = _pools[i].second;
        pool->ClearPool();
    }
}

// --- Scene loads -------------------------------------------------------------

void PoolService::OnSceneLoaded() {
    ISceneService* scenes = Services::Scene();
    // With no scene service the load counts as a non-game scene.
    if (scenes != nullptr && scenes->IsGameScene()) {
        TopUpBattlePools();
    } else {
        DestroyManualPools();
    }
}

void PoolService::TopUpBattlePools() {
    for (const std::type_index& type : BattleUnitClasses()) {
        Pool* pool = GetPool(type);
        // Counts taken copies as well as ready ones: a preload count of 6 with 4 owned makes 2
        // more.
        const int missing = pool->PreloadCount() - pool->ElementsCount();
        // Uses Pool::FillPool because InstantiateStartElements does nothing for manual pools,
        // which are filled here.
        if (missing > 0) pool->FillPool(missing);
    }
}

void PoolService::DestroyManualPools() {
    // As in ClearPools: giving the copies back may add pools.
    for (std::size_t i = 0; i < _pools.size(); ++i) {
        const std::shared_ptr<Pool> pool = _pools[i].second;
        if (pool->IsManualLoadPool()) pool->DestroyPool();
    }
}

std::vector<std::type_index> PoolService::BattleUnitClasses() const {
    // Without the entities' resolver no kind has a class: the deck and the
    // bots' cards are not even read.
    if (!UnitPoolClasses::HasResolver()) return {};
    // The player's deck first, then what the bots are expected to play; a
    // class met twice is topped up once (the second pass finds it full).
    std::vector<MortalEntityType> types = Managers::InventoryManager::GetDeckUnits();
    const std::vector<MortalEntityType> botCards = Managers::BotsManager::PredictSmartBotCards();
    types.insert(types.end(), botCards.begin(), botCards.end());
    std::vector<std::type_index> classes;
    classes.reserve(types.size());
    for (MortalEntityType type : types) {
        // Kinds that resolve to no class are left out, so the result can be shorter than the list
        // of kinds.
        if (std::optional<std::type_index> unitClass = UnitPoolClasses::ClassOf(type)) classes.push_back(*unitClass);
    }
    return classes;
}

}  // namespace Vantu
