#pragma once
#include <vector>

#include "core/types/SmartBotDifficultySteps.h"
#include "core/config/remote/RemoteJson.h"

namespace Vantu::Remote {

/// The adaptive bot's in-battle difficulty and battle-speed schedules,
/// replaceable remotely; the smart bot config holds the default (the remote
/// reader will name it `RemoteVariables::BattleDifficulty`).
class BattleDifficulty : public RemoteJson {
public:
    std::vector<SmartBot::DifficultyChangeDelays> PowerupDecreaseDifficultyDelays;
    std::vector<SmartBot::DifficultyChangeDelays> DecreaseDifficultyDelays;
    std::vector<SmartBot::BattleSpeedVariant> BattleSpeedVariants;

    VANTU_FIELDS(RemoteJson, PowerupDecreaseDifficultyDelays, DecreaseDifficultyDelays, BattleSpeedVariants)
};

}  // namespace Vantu::Remote
