#pragma once
#include "core/app/Services.h"
#include "core/services/pools/IPoolService.h"

#include <engine/core/Transform.h>
#include <engine/math/Quaternion.h>
#include <engine/math/Vector3.h>

namespace Vantu::Entities {

/// A pooled effect of class T placed at `position` (turned to `rotation`)
/// before it shows; null without a pool service.
template <class T>
T* PlaySkillEffect(Vector3 position, Quaternion rotation = Quaternion::identity()) {
    IPoolService* pools = Services::Pools();
    if (pools == nullptr) return nullptr;
    return pools->TakeElement<T>([&](T* effect) { effect->transform()->SetPositionAndRotation(position, rotation); });
}

}  // namespace Vantu::Entities
