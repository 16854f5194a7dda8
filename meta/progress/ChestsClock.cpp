#include "meta/progress/ChestsClock.h"

#include "core/app/TimesManager.h"
#include "core/config/Configs.h"
#include "core/storage/ChestsStorage.h"
#include "core/storage/Storages.h"
#include "meta/config/ChestsConfig.h"

#include <engine/core/StaticSlot.h>

#include <algorithm>

namespace Vantu::Managers::ChestsClock {

namespace {

// The latest second is remembered every tick but written at most this often
// on its own: a clock set back while the game was closed is then missed by
// at most this much.
constexpr std::int64_t SEEN_TIME_SAVE_INTERVAL = 60;

// The latest second seen that was queued for writing.
StaticSlot<std::int64_t> g_savedSeenTime("ChestsClock.savedSeenTime", 0);

// A time not yet set (0, or -1 for a chest not started) stays as it is.
void MoveBack(std::int64_t& time, std::int64_t seconds) {
    if (time > 0) time -= seconds;
}

}  // namespace

const ChestsConfig* Config() { return Configs::Get<ChestsConfig>(); }

std::int64_t Now() { return std::max(TimesManager::TotalSecondsNow(), ChestsStorage::Data().LastSeenTime); }

void FollowClock() {
    ChestsStorage::ChestsData& data = ChestsStorage::Data();
    const std::int64_t now = TimesManager::TotalSecondsNow();
    bool save = false;
    if (data.LastSeenTime > 0 && now < data.LastSeenTime) {
        const std::int64_t back = data.LastSeenTime - now;
        for (ChestData& chest : data.ChestDatas) MoveBack(chest.OpenStartsAt, back);
        MoveBack(data.ChestSpeedUpRvTimer.LastRvShowTime, back);
        MoveBack(data.LoseBonusRvTimer.LastRvShowTime, back);
        MoveBack(data.SpellsOfferRvTimer.LastRvShowTime, back);
        MoveBack(data.LastSpeedUpTipShownAt, back);
        save = true;
    }
    data.LastSeenTime = now;
    if (save || now < *g_savedSeenTime || now - *g_savedSeenTime >= SEEN_TIME_SAVE_INTERVAL) {
        g_savedSeenTime = now;
        Save();
    }
}

void Save() { Storages::Save<ChestsStorage>(); }

void ResetForTests() { g_savedSeenTime = 0; }

}  // namespace Vantu::Managers::ChestsClock
