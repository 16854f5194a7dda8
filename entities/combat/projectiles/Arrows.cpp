#include "entities/combat/projectiles/Arrows.h"

#include "entities/combat/projectiles/PooledPlacement.h"
#include "entities/effects/ArrowParticle.h"
#include "entities/units/Character.h"

#include <engine/math/Random.h>

namespace Vantu::Entities {

namespace {

/// Percent draws at or above this leave an arrow.
constexpr int STUCK_ARROW_THRESHOLD = 50;
constexpr float STUCK_ARROW_SCATTER = 0.1f;

/// The base hit; then, when the target is a unit that survived it, half
/// the time an arrow stuck into it along the shot's heading.
void HitThenStick(Projectile& shot) {
    const Vector3 position = shot.transform()->position();
    const Vector3 forward = shot.transform()->forward();
    shot.Projectile::HitTarget();
    auto* character = dynamic_cast<Character*>(shot.Target());
    if (character == nullptr) return;
    if (Random::Range(0, 100) < STUCK_ARROW_THRESHOLD) return;
    const Vector3 start = position + Random::insideUnitSphere() * STUCK_ARROW_SCATTER;
    const Vector3 direction = (forward + Random::insideUnitSphere()).normalized();
    if (auto* arrow = TakePooledAt<ArrowParticle>(start)) arrow->Init(character, start, direction);
}

}  // namespace

void Arrow::HitTarget() { HitThenStick(*this); }
void ArrowMultiarrow::HitTarget() { HitThenStick(*this); }
void BallistaBolt::HitTarget() { HitThenStick(*this); }

}  // namespace Vantu::Entities
