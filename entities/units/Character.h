#pragma once
#include "entities/mortal/MortalEntity.h"

namespace Vantu::Entities {

/// The base of every walking and flying unit. Without movement, contacts
/// and a death animation, a character stands where it was placed, fights
/// from there, and goes back to its pool at the end of the frame in which
/// it dies.
// STAND-IN: character movement
class Character : public MortalEntity {
public:
    /// Switches the unit's collider and rigid body on or off.
    virtual void SetPhysicState(bool enabled);

    /// Until the animator supplies it: the hit frame of the attack at the
    /// attack clips' frame rate.
    float GetHitDelay() override;
    void Die() override;

    /// The frame rate of attack clips, used to turn the hit frame into seconds.
    static constexpr float ATTACK_CLIP_FRAME_RATE = 30.0f;

private:
    Routine ReturnToPoolAtEndOfFrame();
};

}  // namespace Vantu::Entities
