#pragma once
#include "core/entity/Entity.h"

#include <engine/core/Ref.h>

#include <functional>
#include <memory>
#include <vector>

class GameObject;
class Transform;

namespace Vantu {

/// The copies of one object template. Copies wait inactive under the pool's
/// container object until taken (oldest first) and come back when their
/// user calls ReturnToPool on them. Owned by the pool service, which keeps
/// one pool per template class.
class Pool : public std::enable_shared_from_this<Pool> {
public:
    /// Anything that can live in a pool. A poolable placed in a scene by
    /// hand has no pool: giving it back only deactivates it.
    class Poolable : public Entity {
    public:
        /// How many copies a pool of this template keeps ready.
        virtual int GetPoolStartElementsCount() const { return 0; }
        /// After the copy was activated on take.
        virtual void OnTakeFromPool() {}
        /// After the copy was deactivated on return; this base hands it back
        /// to its pool, so every override calls it.
        virtual void OnReturnedToPool();
        /// True when only a battle's top-up fills the pool, never the general preload.
        virtual bool IsManualFill() const { return false; }
        /// True when a waiting copy is parked at (-100, -100, -100), off the
        /// field; mortal entities answer true.
        virtual bool IsParkedWhenPooled() const { return false; }

        /// Activates the object, then OnTakeFromPool.
        void TakenFromPool();
        /// Deactivates the object, then OnReturnedToPool. Nothing once the object is gone.
        void ReturnToPool();
        /// Null for a poolable no pool made (or whose pool is gone).
        Pool* GetPool() const { return _pool.lock().get(); }
        void SetPool(Pool* pool);

    private:
        std::weak_ptr<Pool> _pool;
    };

    /// Makes the pool and its container "pool.<class name>" (a bare Poolable
    /// on its own object). Make pools through std::make_shared: copies hold
    /// their pool weakly. A null template throws "Poolable null".
    explicit Pool(Poolable* reference);
    ~Pool();
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    /// The oldest ready copy (one is made when none is ready): `preCreate`
    /// sees it still inactive, then it is activated and told it was taken.
    Poolable* TakeElement(const std::function<void(Poolable*)>& preCreate);
    /// Makes copies until the pool owns the larger of `count` and the start
    /// count; nothing for a manual pool.
    void InstantiateStartElements(int count);
    /// Makes exactly `count` more copies, manual pool or not.
    void FillPool(int count);
    /// Gives back every taken copy. A taken copy whose object is gone (or
    /// that cannot come back) leaves the taken list instead of being waited for.
    void ClearPool();
    /// Gives back every taken copy, destroys every copy and empties the pool;
    /// it makes new copies when next taken.
    void DestroyPool();
    bool ContainsElement(const Poolable* element) const;
    void SetContainerParent(Transform* parent);

    bool IsManualLoadPool() const { return _isManualLoadPool; }
    /// The template's start count when above 1, else 1.
    int PreloadCount() const;
    int ElementsCount() const { return static_cast<int>(_allElements.size()); }
    int ReadyCount() const { return static_cast<int>(_readyElements.size()); }
    int TakenCount() const { return static_cast<int>(_pooledElements.size()); }
    Poolable* Reference() const { return _reference.Get(); }
    /// The container's object (null once destroyed).
    GameObject* Container() const;

    /// Moves a root object into the services scene when that scene is loaded;
    /// without one (a bare world) it stays where it was made.
    static void MoveToServicesScene(GameObject* root);

private:
    friend class Poolable;

    Poolable* InstantiateElement();
    void ReturnElement(Poolable* element);
    void CreateContainer();
    Poolable* TakeOldestReady();
    /// The template's start count; 0 once the template is gone.
    int StartCount() const;
    void ParkIfNeeded(Poolable* element) const;
    /// Drops a copy from every list (its object is gone).
    void Forget(InstanceId id);

    Ref<Poolable> _reference;
    Ref<Poolable> _poolContainer;
    std::vector<Ref<Poolable>> _allElements;
    std::vector<Ref<Poolable>> _readyElements;
    std::vector<Ref<Poolable>> _pooledElements;
    bool _isManualLoadPool = false;
};

}  // namespace Vantu
