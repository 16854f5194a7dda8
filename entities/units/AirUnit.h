#pragma once
#include "entities/units/Character.h"

namespace Vantu::Entities {

/// The group of every flying unit kind. Its animation always moves at full
/// speed; when it dies it does not sink where it is but first falls, faster
/// and faster, to just above the ground, and sinks from there.
class AirUnit : public Character {
public:
    /// Seconds from the death to the start of the fall.
    static constexpr float FALL_DELAY = 0.3f;
    /// The fall ends at this height.
    static constexpr float FALL_END_HEIGHT = 0.1f;
    /// How much the fall's step per frame grows each second.
    static constexpr float FALL_ACCELERATION = 0.5f;

    float GetAnimationMoveSpeed() override { return 1.0f; }
    void Die() override;
    void MoveToUndergound() override {}
    /// Drops the dead unit to FALL_END_HEIGHT, then sinks it.
    virtual void FallDown();

private:
    Routine FallRoutine();

    RoutineHandle _fallRoutine;
};

}  // namespace Vantu::Entities
