#pragma once
#include "entities/effects/PooledPlacement.h"

namespace Vantu::Entities {

/// A pooled effect of class T placed at `position` (turned to `rotation`)
/// before it shows; null without a pool service.
template <class T>
T* PlaySkillEffect(Vector3 position, Quaternion rotation = Quaternion::identity()) {
    return TakePooledAt<T>(position, rotation);
}

}  // namespace Vantu::Entities
