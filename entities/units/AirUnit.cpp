#include "entities/units/AirUnit.h"

#include <engine/core/Transform.h>
#include <engine/loop/Time.h>
#include <engine/loop/Waits.h>

namespace Vantu::Entities {

void AirUnit::Die() {
    Character::Die();
    FallDown();
}

void AirUnit::FallDown() {
    // Inactive (a side cleared after the battle), it is where it belongs
    // already; and one death falls once.
    if (!isActiveAndEnabled() || _fallRoutine.IsRunning()) return;
    _fallRoutine = StartRoutine(FallRoutine());
}

Routine AirUnit::FallRoutine() {
    co_await WaitForSeconds{FALL_DELAY};
    float step = 0.0f;
    while (true) {
        co_await WaitForEndOfFrame{};
        Transform* visual = GetVisualParent();
        Vector3 position = visual->position();
        if (position.y <= FALL_END_HEIGHT) {
            position.y = FALL_END_HEIGHT;
            visual->SetPosition(position);
            // The character's own sinking, which this kind skips at its death.
            Character::MoveToUndergound();
            co_return;
        }
        position.y -= step;
        visual->SetPosition(position);
        step += FALL_ACCELERATION * Time::deltaTime();
    }
}

}  // namespace Vantu::Entities
