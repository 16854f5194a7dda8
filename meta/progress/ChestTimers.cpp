// The operations of one chest in a slot: its timer, its speed-ups, its
// price to open now, and its opening.

#include "core/managers/ChestsManager.h"

#include "core/events/GameEvents.h"
#include "core/events/VEvent.h"
#include "core/storage/Storages.h"
#include "core/util/ExtensionMethods.h"
#include "meta/progress/ChestContents.h"
#include "meta/progress/ChestsClock.h"

#include <engine/math/Mathf.h>

#include <algorithm>
#include <limits>

namespace Vantu::Managers {

namespace {

constexpr auto Saturate = &ExtensionMethods::SaturateToInt;

constexpr float SKIPIT_SECONDS = 1800.0f;
// Above three hours a half hour costs less.
constexpr int LONG_CHEST_SECONDS = 10800;
constexpr float LONG_CHEST_SKIPITS_PER_STEP = 0.75f;
constexpr int SHORT_CHEST_MAX_SKIPITS = 5;

std::vector<ChestData>::iterator FindInSlots(const ChestData& chest) {
    std::vector<ChestData>& slots = ChestsManager::GetChestDatas();
    return std::find_if(slots.begin(), slots.end(), [&chest](const ChestData& held) { return &held == &chest; });
}

}  // namespace

int ChestsManager::GetOpenTime(const ChestData& chest) {
    const std::int64_t openTime = GetChestSettings(chest).OpenTime;
    if (chest.OpenStartsAt < 0) return Saturate(openTime - chest.TimeReducing);
    const std::int64_t waited = ChestsClock::Now() - chest.OpenStartsAt + chest.TimeReducing;
    return Saturate(std::max<std::int64_t>(0, openTime - waited));
}

void ChestsManager::StartOpen(ChestData& chest, std::int64_t timeOffset) {
    chest.ChestState = ChestState::InProgress;
    chest.OpenStartsAt = ChestsClock::Now() + timeOffset;
    UpdateLastSpeedUpTipShownAt(true);
    ChestsClock::Save();
    Raise(GameEvents::OnChestOpenStart);
}

void ChestsManager::ReduceTime(ChestData& chest, std::int64_t customReduceTime) {
    chest.TimeReducing += customReduceTime > 0 ? customReduceTime : GetTimeReduceAmount();
    ChestsClock::Save();
    UpdateLastSpeedUpTipShownAt(false);
}

int ChestsManager::GetOpenNowSkipitsCost(const ChestData& chest) {
    const int left = GetOpenTime(chest);
    if (left < 0) return 1;
    const int seconds = std::min(GetChestSettings(chest).OpenTime, left);
    const float halfHours = static_cast<float>(seconds) / SKIPIT_SECONDS;
    if (seconds > LONG_CHEST_SECONDS) return std::max(1, Mathf::RoundToInt(halfHours * LONG_CHEST_SKIPITS_PER_STEP));
    return std::min(SHORT_CHEST_MAX_SKIPITS, std::max(1, Mathf::RoundToInt(halfHours)));
}

void ChestsManager::Ready(ChestData& chest) {
    // A stale copy or a chest opened meanwhile has no timer left to end.
    if (FindInSlots(chest) == GetChestDatas().end()) return;
    chest.ChestState = ChestState::Ready;
    ChestsClock::Save();
    Raise(GameEvents::OnChestReady);
}

std::vector<GlobalRewardData> ChestsManager::OpenChest(ChestData& chest) {
    const auto held = FindInSlots(chest);
    // Only a chest still in the slots pays: a second call, a copy or a chest
    // opened by another path gets nothing.
    if (held == GetChestDatas().end()) return {};
    std::vector<GlobalRewardData> contents = GetChestRewards(*held);
    ChestData opened = *held;
    opened.ChestState = ChestState::None;
    opened.OpenStartsAt = 0;
    GetChestDatas().erase(held);
    ChestsClock::Save();
    // On disk before the caller hands the contents on: an app killed in
    // between loses the reward at worst, it never finds the chest again to
    // pay a second time.
    Storages::WriteSaveQueue();
    Raise(GameEvents::OnChestOpened, &opened);
    return contents;
}

}  // namespace Vantu::Managers
