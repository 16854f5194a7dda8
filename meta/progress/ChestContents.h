#pragma once
// A held chest as config records: the settings of its kind and its contents
// as plain rewards (coins, cards, and boosters still undrawn), amounts of the
// player's league now. The chest screens show these; the chests manager
// turns the contents into queue entries.

#include <vector>

#include "core/storage/ChestData.h"
#include "meta/RewardData.h"
#include "meta/config/ChestsConfig.h"

namespace Vantu::Managers {

/// A copy of the chest's settings entry.
ChestsConfig::ChestSettings GetChestSettings(const ChestData& chest);
/// Coins, cards and, when the kind holds boosters, `SomeBooster`.
std::vector<RewardData> GetChestRewardData(const ChestData& chest);

}  // namespace Vantu::Managers
