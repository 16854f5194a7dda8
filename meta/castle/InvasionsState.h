#pragma once
// What the invasions manager's files share: its config, its save and the
// run state that is not saved.

#include <cstdint>
#include <optional>

#include "core/storage/InvasionsStorage.h"

class InvasionsConfig;

namespace Vantu::Managers::InvasionsState {

struct RunState {
    bool isRevengeInProgress = false;
    std::optional<InvasionData> currentRevenge;
    int newShieldsCount = 0;
    bool botHasShield = false;
    int shieldBrokenPopups = 0;
};

RunState& Run();
/// The config; null in a run without one (raids are then off).
const InvasionsConfig* Config();
int MaxInvasionsCount();
InvasionsStorage::InvasionsData& Data();
/// Queues the raids' save for writing.
void Save();
std::int64_t Now();

}  // namespace Vantu::Managers::InvasionsState
