/*
 * Decides whether one candidate counter wave beats another, by card and total cost, and logs the
 * comparison. The matchup ratio is logged but not compared here.
 */
#include "battle/bots/SmartBotWaveCompareInfo.h"

#include "battle/bots/SmartBotBrain.h"

namespace Vantu::SmartBot {

namespace {

void LogInfo(const char* name, const WaveCompareInfo& info) {
    SmartBotBrain::BotBrainLogFormat("{0} info: (Ratio: {1} Total cost: {2} Ratio per cost {3} Units Count {4})", name,
                                     info.Ratio, info.TotalEnergyCost, info.Ratio / info.TotalEnergyCost,
                                     info.UnitsCount);
}

}  // namespace

bool WaveCompareInfo::IsPriorityOver(const WaveCompareInfo& other) const {
    // On equal cost a different card does not win, so the earlier candidate stays.
    const bool better = UnitType == other.UnitType || TotalEnergyCost < other.TotalEnergyCost;
    // Skips the extra logging work when the log is off; the answer is already settled.
    if (SmartBotBrain::IsLogEnabled()) {
        SmartBotBrain::BotBrainLogFormat("Compare {0} with {1}", UnitType, other.UnitType);
        LogInfo(ToString(UnitType), *this);
        LogInfo(ToString(other.UnitType), other);
        SmartBotBrain::BotBrainLogFormat("{0} is better then {1} = {2}", UnitType, other.UnitType, better);
    }
    return better;
}

}  // namespace Vantu::SmartBot
