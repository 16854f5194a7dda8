#pragma once
#include <vector>

#include "core/config/remote/ArmyEnergySplit.h"
#include "core/config/remote/RemoteJson.h"

namespace Vantu::Remote {

/// The energy split schedule of both sides, replaceable remotely; the game
/// config holds the default (the remote reader will name it
/// `RemoteVariables::EnergySettings`).
class EnergySettings : public RemoteJson {
public:
    std::vector<Configs::ArmyEnergySplit> PlayerEnergySplit;
    std::vector<Configs::ArmyEnergySplit> EnemyEnergySplit;

    VANTU_FIELDS(RemoteJson, PlayerEnergySplit, EnemyEnergySplit)
};

}  // namespace Vantu::Remote
