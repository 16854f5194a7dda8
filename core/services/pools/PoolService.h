#pragma once
#include "core/app/GameEventsListener.h"
#include "core/services/pools/IPoolService.h"
#include "core/services/pools/Pool.h"

#include <engine/core/Ref.h>
#include <engine/loop/Routine.h>

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

class GameObject;

namespace Vantu {

class ISceneService;

/// Keeps one pool per template class under "PoolsContainer" in the services
/// scene. It makes the pools from the templates in "Poolable/" (or their
/// remote replacements), preloads them at start-up, tops up the unit pools
/// when a battle loads and destroys them when any other scene loads, fills
/// the rest at each game init and takes every copy back at de-init.
class PoolService : public GameEventsListener, public IPoolService {
public:
    static IPoolService* Instance();

    using IPoolService::ClearPool;
    using IPoolService::DestroyPool;
    using IPoolService::FillPool;
    using IPoolService::TakeElement;

    float PoolsLoadProgress() const override { return _poolsLoadProgress; }
    void UpdatePools(bool loadAsync) override;
    Pool::Poolable* TakeElement(std::type_index type, std::function<void(Pool::Poolable*)> preCreate) override;
    void FillPool(std::type_index poolType, int count) override;
    void ClearPool(std::type_index type) override;
    void DestroyPool(std::type_index type) override;
    void ClearPools() override;

    /// The pool of that class, made from its template on first need.
    Pool* GetPool(std::type_index type);
    /// The pool of that class if it exists already.
    Pool* FindPool(std::type_index type) const;
    int PoolsCount() const { return static_cast<int>(_pools.size()); }

    void GameInitEvent() override { UpdatePools(false); }
    void GameDeInitEvent() override { ClearPools(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void CreatePools(const std::vector<Pool::Poolable*>& templates);
    Pool* CreatePool(Pool::Poolable* poolable);
    Transform* PoolsContainer();
    Routine PreloadPools(std::vector<std::type_index> types);
    void OnSceneLoaded();
    void TopUpBattlePools();
    void DestroyManualPools();
    std::vector<std::type_index> BattleUnitClasses() const;

    // In the order the pools were added: fills and clears walk it.
    std::vector<std::pair<std::type_index, std::shared_ptr<Pool>>> _pools;
    float _poolsLoadProgress = 0.0f;
    Ref<GameObject> _poolsContainer;
};

}  // namespace Vantu
