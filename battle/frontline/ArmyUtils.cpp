/*
 * Finds the most crowded character of an army by comparing every pair of its characters, so the
 * cost grows with the square of the army's size.
 */
#include "battle/frontline/ArmyUtils.h"

#include "entities/framework/army/ArmyController.h"
#include "entities/framework/army/ArmyExtensions.h"
#include "entities/units/Character.h"

namespace Vantu::Frontline {

bool ArmyUtils::TryFindUnitsCluster(ArmyType armyType, float searchRadius, int minUnits, Vector3& clusterCenter) {
    clusterCenter = Vector3::zero();
    int best = 0;
    const Entities::ArmyController* army = Entities::ArmyExtensions::GetArmyController(armyType);
    // Without an army the count is 0, so the answer is true only for a minUnits of 0 or less, with
    // the centre left at zero.
    if (army == nullptr) return best >= minUnits;
    const auto& characters = army->AllCharacters();
    const float sqrRadius = searchRadius * searchRadius;
    for (const auto& entry : characters) {
        const Entities::Character* candidate = entry.Get();
        if (candidate == nullptr) continue;
        const Vector3 position = candidate->Position();
        int count = 0;
        for (const auto& neighbour : characters) {
            const Entities::Character* other = neighbour.Get();
            if (other == nullptr || other == candidate) continue;
            // Distances are compared squared, which spares a square root. The sign test is needed
            // because squaring would turn a negative radius into a valid one.
            if (searchRadius >= 0.0f && (other->Position() - position).sqrMagnitude() <= sqrRadius) ++count;
        }
        // Strictly greater: on a tie the earlier character stays the centre.
        if (count > best) {
            best = count;
            clusterCenter = position;
        }
    }
    // The centre character is not counted: minUnits 3 needs four characters together.
    return best >= minUnits;
}

}  // namespace Vantu::Frontline
