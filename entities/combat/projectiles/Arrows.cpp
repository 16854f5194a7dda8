#include "entities/combat/projectiles/Arrows.h"

#include "entities/combat/projectiles/PooledPlacement.h"
#include "entities/effects/ArrowParticle.h"
#include "entities/units/Character.h"

#include <engine/core/StaticSlot.h>
#include <engine/math/SeededRandom.h>

namespace Vantu::Entities {

namespace {

/// Percent draws at or above this leave an arrow.
constexpr int STUCK_ARROW_THRESHOLD = 50;
constexpr float STUCK_ARROW_SCATTER = 0.1f;
constexpr int STUCK_ARROW_SEED = 0xA770;

/// Stuck arrows are only a look: their draws come from a generator of their
/// own, so they never shift the random sequence a battle replays from its seed.
SeededRandom& StuckArrowRandom() {
    static StaticSlot<SeededRandom> slot("StuckArrow.random", SeededRandom(STUCK_ARROW_SEED));
    return *slot;
}

Vector3 InsideUnitSphere(SeededRandom& random) {
    for (;;) {
        // One draw per statement: argument order is unspecified.
        const float x = static_cast<float>(random.NextDouble() * 2.0 - 1.0);
        const float y = static_cast<float>(random.NextDouble() * 2.0 - 1.0);
        const float z = static_cast<float>(random.NextDouble() * 2.0 - 1.0);
        const Vector3 point(x, y, z);
        if (point.sqrMagnitude() <= 1.0f) return point;
    }
}

/// The base hit; then, when the target is a unit that survived it, half
/// the time an arrow stuck into it along the shot's heading.
void HitThenStick(Projectile& shot) {
    const Vector3 position = shot.transform()->position();
    const Vector3 forward = shot.transform()->forward();
    shot.Projectile::HitTarget();
    auto* character = dynamic_cast<Character*>(shot.Target());
    if (character == nullptr) return;
    SeededRandom& random = StuckArrowRandom();
    if (random.Next(100) < STUCK_ARROW_THRESHOLD) return;
    const Vector3 start = position + InsideUnitSphere(random) * STUCK_ARROW_SCATTER;
    const Vector3 direction = (forward + InsideUnitSphere(random)).normalized();
    if (auto* arrow = TakePooledAt<ArrowParticle>(start)) arrow->Init(character, start, direction);
}

}  // namespace

void Arrow::HitTarget() { HitThenStick(*this); }
void ArrowMultiarrow::HitTarget() { HitThenStick(*this); }
void BallistaBolt::HitTarget() { HitThenStick(*this); }

}  // namespace Vantu::Entities
