#pragma once
#include "core/services/pools/Pool.h"

#include <functional>
#include <typeindex>
#include <typeinfo>

namespace Vantu {

/// The object pools, one per template class. Everything that comes and
/// goes in play is taken here and given back with Poolable::ReturnToPool.
/// A class value is the exact class of a template under "Poolable/"; asking
/// for a class with no template throws "Poolable null".
class IPoolService {
public:
    virtual ~IPoolService() = default;

    /// Progress of the asynchronous preload, 0 to 1.
    virtual float PoolsLoadProgress() const = 0;
    /// Makes the missing pools from "Poolable/" and fills them; with
    /// `loadAsync` the filling spreads over frames (one per large pool).
    virtual void UpdatePools(bool loadAsync) = 0;

    /// A copy from the pool of T; `preCreate` sees it before it is activated.
    /// Null when the copy is not a T.
    template <class T>
    T* TakeElement(std::function<void(T*)> preCreate = {}) {
        Pool::Poolable* taken = TakeElement(std::type_index(typeid(T)), [&preCreate](Pool::Poolable* element) {
            T* typed = dynamic_cast<T*>(element);
            if (preCreate && typed != nullptr) preCreate(typed);
        });
        return dynamic_cast<T*>(taken);
    }
    /// The pool of T owns at least the larger of `count` and its start count
    /// afterwards; nothing for a manual pool.
    template <class T>
    void FillPool(int count) {
        FillPool(std::type_index(typeid(T)), count);
    }
    /// Gives back every taken copy of the pool of T.
    template <class T>
    void ClearPool() {
        ClearPool(std::type_index(typeid(T)));
    }
    /// Gives back and destroys every copy of the pool of T.
    template <class T>
    void DestroyPool() {
        DestroyPool(std::type_index(typeid(T)));
    }

    virtual Pool::Poolable* TakeElement(std::type_index type, std::function<void(Pool::Poolable*)> preCreate) = 0;
    virtual void FillPool(std::type_index poolType, int count) = 0;
    virtual void ClearPool(std::type_index type) = 0;
    virtual void DestroyPool(std::type_index type) = 0;
    /// Gives back every taken copy of every pool.
    virtual void ClearPools() = 0;
};

}  // namespace Vantu
