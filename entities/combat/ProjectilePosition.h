#pragma once
#include "core/entity/Entity.h"

#include <engine/core/Transform.h>
#include <engine/math/Vector3.h>

namespace Vantu::Entities {

/// Marks the child of a shooter from which its projectiles start.
class ProjectilePosition : public Entity {
public:
    // No per-frame hook: a battle holds hundreds of these.
    ProjectilePosition() { SetIdleFrameHooks(ALL_FRAME_HOOKS); }
    Vector3 Position() const { return transform()->position(); }
};

}  // namespace Vantu::Entities
