/*
 * Turns a wished direction into one that has ground ahead. CalculateDirection fans out directions
 * around the input, keeps those CanMove accepts and averages them, so the result leans away from a
 * side where ground is missing.
 */
#include "entities/navigation/CharacterHelper.h"

#include <engine/math/Mathf.h>
#include <engine/math/Quaternion.h>
#include <engine/physics/Physics.h>

#include <algorithm>

namespace Vantu::Entities {

Vector3 CharacterHelper::CalculateDirection(const Vector3& input, const Vector3& position,
                                            const CalculateDirectionSettings& settings) {
    Vector3 sum = Vector3::zero();
    int count = 0;
    for (int j = 0; j <= settings.RaysCount; ++j) {
        // A fan of no rays spread is the one ray along the input itself.
        const float t = settings.RaysCount > 0
                            ? std::clamp(static_cast<float>(j) / static_cast<float>(settings.RaysCount), 0.0f, 1.0f)
                            : 0.5f;
        // Maps t from 0..1 to -PlusMinusAngle..+PlusMinusAngle. With RaysCount 4 and 45 degrees
        // the angles are -45, -22.5, 0, 22.5 and 45.
        const float angle = t * 2.0f * settings.PlusMinusAngle - settings.PlusMinusAngle;
        const Vector3 direction = (Quaternion::AngleAxis(angle, Vector3::up()) * input).normalized();
        if (!CanMove(direction, position, settings)) continue;
        sum += direction;
        ++count;
    }
    const Vector3 mean = count >= 2 ? sum / static_cast<float>(count) : sum;
    return mean.normalized();
}

bool CharacterHelper::CanMove(const Vector3& direction, const Vector3& position,
                              const CalculateDirectionSettings& settings) {
    // Starting 0.5 up with a depth of 1 accepts ground from 0.5 above to 0.5 below the position's
    // height.
    const Vector3 origin = position + Vector3::up() * settings.RaycastingPositionY + direction * settings.RaycastingRadius;
    return Physics::Raycast(origin, Vector3::down(), settings.RaycastingDepth, settings.Layers);
}

}  // namespace Vantu::Entities
