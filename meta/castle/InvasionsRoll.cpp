// The daily batch of raids and a raid taking effect on the castle.

#include "core/managers/InvasionsManager.h"

#include "core/storage/CastlesStorage.h"
#include "core/storage/Storages.h"
#include "meta/castle/CastlesManager.h"
#include "meta/castle/InvasionsState.h"
#include "meta/config/InvasionsConfig.h"

#include <engine/math/Mathf.h>
#include <engine/math/Random.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace Vantu::Managers {

namespace {

using namespace InvasionsState;

constexpr int FIRST_RAIDED_CASTLE = 2;

InvasionData RollInvasion(const InvasionsConfig& config) {
    InvasionData raid;
    raid.InvaderAvatarSeed = Random::Range(0, INT_MAX);
    const bool succeeded = Random::value() < config.InvasionsSuccessChance;
    raid.InvadeResult = succeeded ? InvadeResult::Succeeded : InvadeResult::Failed;
    if (succeeded) {
        const float share = Random::Range(config.StealAmountInPercents.x, config.StealAmountInPercents.y);
        raid.StealAmount =
            Mathf::RoundToInt(share * static_cast<float>(CastlesManager::GetCurrentCastleBricksCost()));
    }
    raid.InvasionState = InvasionState::Ready;
    return raid;
}

InvasionData* FindSaved(int seed) {
    auto& raids = Data().Invasions;
    auto it = std::find_if(raids.begin(), raids.end(),
                           [seed](const InvasionData& raid) { return raid.InvaderAvatarSeed == seed; });
    return it == raids.end() ? nullptr : &*it;
}

bool InBatch(int seed) { return FindSaved(seed) != nullptr; }

}  // namespace

void InvasionsManager::UpdateInvasions(bool force) {
    UpdatePoints();
    auto& data = Data();
    const int max = MaxInvasionsCount();
    if (static_cast<int>(data.Invasions.size()) > max) {
        data.Invasions.resize(static_cast<std::size_t>(std::max(max, 0)));
        Save();
    }
    const std::int64_t now = Now();
    if (data.LastUpdateTime <= 0) {
        data.LastUpdateTime = now;
        Save();
        return;
    }
    // A clock set back behind the last batch would hold the next one until
    // it caught up again; the day starts over from now instead, so a batch
    // still needs a whole day on the clock as it now stands.
    if (now < data.LastUpdateTime) {
        data.LastUpdateTime = now;
        Save();
        if (!force) return;
    }
    const bool dayPassed = now - data.LastUpdateTime > UPDATE_CYCLE_TIME;
    if ((!dayPassed && !force) || CastlesManager::GetCurrentCastleIndex() < FIRST_RAIDED_CASTLE) return;

    const InvasionsConfig* config = Config();
    data.Invasions.clear();
    Save();
    if (config == nullptr) return;
    const float r = Random::Range(config->InvasionsCountPerDay.x, config->InvasionsCountPerDay.y);
    const int n = std::min(static_cast<int>(std::floor(r)), max);
    if (n > 0) data.InvasionsStarted = true;
    for (int k = 0; k < n; ++k) data.Invasions.push_back(RollInvasion(*config));
    if (!data.Invasions.empty()) {
        data.Invasions[static_cast<std::size_t>(Random::Range(0, static_cast<int>(data.Invasions.size())))].IsPayed =
            true;
    }
    // No batch: the time stays, so the next update rolls again.
    if (n < 1) return;
    data.LastUpdateTime = now;
    Save();
}

int InvasionsManager::ApplyInvasion(InvasionData& invasion) {
    InvasionData* saved = FindSaved(invasion.InvaderAvatarSeed);
    if (saved == nullptr || saved->InvadeResult != InvadeResult::Succeeded) {
        if (saved != nullptr) invasion.InvadeResult = saved->InvadeResult;
        return 0;
    }
    auto& castle = CastlesManager::GetCurrentCastleSave();
    auto& taken = castle.InvasionsTaken;
    // Only the current batch's raids are remembered.
    std::erase_if(taken, [](int seed) { return !InBatch(seed); });
    if (std::find(taken.begin(), taken.end(), saved->InvaderAvatarSeed) != taken.end()) return 0;

    if (HasShields()) {
        RemoveShield();
        saved->InvadeResult = InvadeResult::ShieldBroke;
        invasion.InvadeResult = InvadeResult::ShieldBroke;
        // The broken shield and the raid's result go out in one write.
        Save();
        return 0;
    }
    // The castle keeps its floor of 1 spent brick whatever the raid stole.
    const int bricks = std::clamp(saved->StealAmount, 0, std::max(castle.SpendedBricksCount - 1, 0));
    castle.SpendedBricksCount -= bricks;
    castle.IsDamagedByInvasion = true;
    taken.push_back(saved->InvaderAvatarSeed);
    Storages::Save<CastlesStorage>();
    return bricks;
}

int InvasionsManager::GetTimePassedFromLastInvasions() {
    return static_cast<int>(Now() - Data().LastUpdateTime);
}

int InvasionsManager::GetCycleUpdateTimer() {
    const std::int64_t left = std::int64_t{UPDATE_CYCLE_TIME} - GetTimePassedFromLastInvasions();
    return static_cast<int>(std::clamp<std::int64_t>(left, 0, UPDATE_CYCLE_TIME));
}

void InvasionsManager::DebugResetTimer() {
    Data().LastUpdateTime = 1;
    UpdateInvasions(false);
    ResetRewards();
}

}  // namespace Vantu::Managers
