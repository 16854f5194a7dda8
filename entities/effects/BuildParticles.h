#pragma once
#include "core/entity/Entity.h"

#include <engine/math/Vector3.h>
#include <engine/serialization/FieldMacros.h>

#include <functional>

namespace Vantu::Entities {

class CastleBuildParticle;

/// Launches the flying bricks of a castle build, each from a pool, scattered
/// a little around its start and, on the ground plane, around its end.
class BuildParticles : public Entity {
public:
    /// Launches one brick from world point `start` to `end`; `onDestinated`
    /// (may be empty) runs when it lands. Null without a pool service.
    CastleBuildParticle* DrawParticle(Vector3 start, Vector3 end, std::function<void()> onDestinated = {});

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "BuildParticles"; }

private:
    float _startRandomOffset = 0.5f;
    float _endRandomOffset = 1.0f;
};

}  // namespace Vantu::Entities
