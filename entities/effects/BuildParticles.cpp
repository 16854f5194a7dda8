/*
 * Takes a pooled brick, scatters both ends of its path and sends it flying with the sender's
 * landing callback.
 */
#include "entities/effects/BuildParticles.h"

#include "entities/effects/CastleBuildParticle.h"
#include "entities/effects/PooledPlacement.h"

#include <engine/math/Random.h>
#include <engine/serialization/FieldVisitor.h>

#include <utility>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(BuildParticles, Entity, _startRandomOffset, _endRandomOffset)

CastleBuildParticle* BuildParticles::DrawParticle(Vector3 start, Vector3 end, std::function<void()> onDestinated) {
    const Vector3 from = start + Random::insideUnitSphere() * _startRandomOffset;
    // With the default 1.0, a sample of (0.6, 0.7, 0.2) ends as (0.6, 0, 0.2), so the brick lands
    // exactly at the height of `end`.
    Vector3 endOffset = Random::insideUnitSphere() * _endRandomOffset;
    // Scattered over the part, never into the air above or the ground below.
    endOffset.y = 0.0f;
    CastleBuildParticle* brick = TakePooledAt<CastleBuildParticle>(from);
    // On this path `onDestinated` never runs, so a sender counting landings must check for null.
    if (brick == nullptr) return nullptr;
    brick->Fly(from, end + endOffset, [onDestinated = std::move(onDestinated)] {
        if (onDestinated) onDestinated();
    });
    // If the brick's object is inactive, Fly lands it at once: the callback has then already run
    // and the brick has gone back to its pool.
    return brick;
}

}  // namespace Vantu::Entities
