#pragma once
#include "entities/navigation/CalculateDirectionSettings.h"

#include <engine/math/Vector3.h>

namespace Vantu::Entities {

/// Picks a walkable direction near a wished one by probing the ground ahead
/// with a fan of downward rays. Stateless.
class CharacterHelper {
public:
    /// The mean of the fan's directions that find ground, normalised; zero
    /// when none does.
    static Vector3 CalculateDirection(const Vector3& input, const Vector3& position,
                                      const CalculateDirectionSettings& settings);
    /// Whether a ray straight down from above the point RaycastingRadius out
    /// along `direction` finds ground within RaycastingDepth.
    static bool CanMove(const Vector3& direction, const Vector3& position, const CalculateDirectionSettings& settings);
};

}  // namespace Vantu::Entities
