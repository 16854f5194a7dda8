/*
 * Selects the difficulty settings in force and times the in-battle difficulty steps. The bot's
 * logic type picks a level from the local list, while the step schedule comes from the remote
 * record when one can be read and from the local default otherwise. The delay query joins both:
 * the level can switch the steps off, and the schedule supplies the entry for the current shift.
 */
#include "battle/bots/SmartBotDifficulty.h"

#include "battle/powerups/PowerupsManager.h"
#include "core/app/Services.h"
#include "core/config/remote/IRemoteService.h"
#include "core/config/remote/RemoteVariables.h"
#include "core/managers/BotsManager.h"
#include "core/managers/DifficultyManager.h"
#include <engine/math/Random.h>

#include <algorithm>
#include <cfloat>
#include <stdexcept>

namespace Vantu::SmartBot {

namespace {

/// The reader of remote values a service or a test provides; null when none
/// runs (a reader made for one call could not keep the record alive).
Remote::RemoteVariables* LiveRemoteVariables() {
    if (IRemoteService* remote = Services::Remote()) {
        if (Remote::RemoteVariables* variables = remote->RemoteVariables()) return variables;
    }
    return Services::RemoteVariables();
}

}  // namespace

const DifficultyLevel& SmartBotDifficulty::GetTargetDifficultyLevel(BotLogicType botType) const {
    // Checked first because the fallback below takes the front element, which an empty list does
    // not have.
    if (DifficultyLevels.empty()) throw std::out_of_range("SmartBotDifficulty has no difficulty levels");
    for (const DifficultyLevel& level : DifficultyLevels) {
        if (level.BotType == botType) return level;
    }
    return DifficultyLevels.front();
}

const DifficultyLevel& SmartBotDifficulty::GetCurrentDifficulty() const {
    return GetTargetDifficultyLevel(Managers::BotsManager::GetCurrentBotLogicType());
}

const Remote::BattleDifficulty& SmartBotDifficulty::GetCurrentBattleDifficulty() const {
    if (Remote::RemoteVariables* variables = LiveRemoteVariables()) {
        // The record is returned by reference and stays with the reader, so it must not outlive
        // it.
        if (auto* record = variables->GetJsonValue<Remote::BattleDifficulty>()) return *record;
    }
    return BattleDifficultyInfo;
}

float SmartBotDifficulty::GetCurrentDecreaseDifficultyDelay(bool& decreaseDifficulty) const {
    // Set before the early exit, so the caller's flag has a value when the steps are disabled.
    decreaseDifficulty = true;
    if (GetCurrentDifficulty().DisableDecreaseDifficulty) return FLT_MAX;
    const Remote::BattleDifficulty& battle = GetCurrentBattleDifficulty();
    const auto& table = Managers::PowerupsManager::IsAnyPlayerPowerupActivated()
                            ? battle.PowerupDecreaseDifficultyDelays
                            : battle.DecreaseDifficultyDelays;
    if (table.empty()) throw std::out_of_range("The battle difficulty has no difficulty change delays");
    const int last = static_cast<int>(table.size()) - 1;
    // Shifts past the end stay on the last entry: with 3 entries a shift of 5 reads index 2. An
    // empty table would make the upper bound -1, hence the check above.
    const int step = std::clamp(Managers::DifficultyManager::SmartBotDifficultyShift(), 0, last);
    const DifficultyChangeDelays& entry = table[static_cast<std::size_t>(step)];
    decreaseDifficulty = entry.ChangeType == DifficultyChangeType::Decrease;
    return static_cast<float>(Random::Range(entry.DelayMinInS, entry.DelayMaxInS));
}

}  // namespace Vantu::SmartBot
