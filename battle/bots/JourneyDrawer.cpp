/*
 * Places a whole journey wave within one call by asking the strategy for positions once per unit
 * and creating a standalone entity on each.
 */
#include "battle/bots/JourneyDrawer.h"

#include "entities/mortal/MortalEntity.h"

namespace Vantu {

SpawnCallback JourneyDrawer::TryDrawWave(const WaveSettings& wave, bool useEnergy) {
    (void)useEnergy;
    if (wave.UnitsCount <= 0 || _drawPositions == nullptr) return {};
    std::vector<DrawerPointsData> lines;
    for (int i = 0; i < wave.UnitsCount; ++i) {
        // A failed request uses up its round but does not end the wave, since the strategy has
        // moved on to another point.
        if (!_drawPositions->TryGetUnitsPositions(wave, lines)) continue;
        for (const DrawerPointsData& line : lines) {
            for (const Vector3& position : line.Positions) {
                Entities::MortalEntity* unit = CreateStandaloneEntity(wave.UnitType, position);
                // A single spot holds its unit here too, so the next round passes it by.
                if (UnitsDrawerPointBase* link = line.PositionLink.Get(); link != nullptr && unit != nullptr) {
                    link->LinkEntity(unit);
                }
            }
        }
    }
    return {};
}

}  // namespace Vantu
