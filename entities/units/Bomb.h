#pragma once
#include "entities/units/GroundUnit.h"

namespace Vantu::Entities {

/// A walking bomb: its blow on its target is its end. It dies at once, the
/// kill counts for the side it hit, its blast hits the first near target in
/// splash range, and it goes back to its pool a moment after the explosion
/// instead of sinking. Nothing cancels its pending blow.
class Bomb : public GroundUnit {
public:
    /// Seconds from the explosion to the return to the pool.
    static constexpr float RETURN_DELAY = 0.01f;

    void ApplyMainTargetAttackHit(AttackCommand& command, MortalEntity* enemy, Vector3 center) override;
    void OnKilledBy(AttackCommand& attackCommand) override;
    void Die() override;
    /// It goes back to its pool after its explosion instead.
    void MoveToUndergound() override {}

protected:
    void StopHitCoroutine(bool /*immediately*/) override {}

private:
    void Explode();
    void ReturnAfterExplosion();
};

}  // namespace Vantu::Entities
