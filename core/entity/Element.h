#pragma once
#include "core/services/pools/Pool.h"

namespace Vantu {

/// A pooled entity: it attaches its handlers when taken from its pool and
/// detaches them when given back, before it rejoins the ready copies.
class Element : public Pool::Poolable {
public:
    void OnTakeFromPool() override { Subscribe(); }
    void OnReturnedToPool() override {
        Unsubscribe();
        Pool::Poolable::OnReturnedToPool();
    }
};

}  // namespace Vantu
