#pragma once
#include "core/app/Services.h"
#include "core/services/pools/IPoolService.h"

#include <engine/core/Transform.h>
#include <engine/math/Vector3.h>

namespace Vantu::Entities {

/// A copy from the pool of T (an effect, a projectile) placed at
/// `position` before it is shown; null without a pool service.
template <class T>
T* TakePooledAt(Vector3 position) {
    IPoolService* pools = Services::Pools();
    if (pools == nullptr) return nullptr;
    return pools->TakeElement<T>([position](T* element) { element->transform()->SetPosition(position); });
}

}  // namespace Vantu::Entities
