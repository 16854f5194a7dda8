/*
 * Finds a side's energy by linear scan and returns a reference, so writes reach the stored entry.
 */
#include "core/config/DrawEnergySettings.h"

namespace Vantu::Configs {

EnergyData& DrawEnergySettings::GetEnergyData(Vantu::ArmyType armyType) {
    for (EnergyData& data : EnergyDatas) {
        if (data.ArmyType == armyType) return data;
    }
    return DefaultEnergyData;
}

}  // namespace Vantu::Configs
