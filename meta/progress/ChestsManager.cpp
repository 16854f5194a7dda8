/*
 * Runs the chest slots, the win streak and the three charge counters through a session. Init hooks
 * the service and league events; the init event then catches up with the clock, pays a streak left
 * over from before and starts a routine that calls UpdateChests about once a second. Game overs
 * raise or clear the streak, and AddNewChest fills slots, by default from the league's queue. What
 * must survive a restart lives in ChestsStorage and is queued through ChestsClock::Save, while
 * g_run holds only the state of this run.
 */
#include "core/managers/ChestsManager.h"

#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "core/events/GameEvents.h"
#include "core/events/ServicesEvents.h"
#include "core/events/VEvent.h"
#include "core/managers/LevelsManager.h"
#include "core/managers/RewardsManager.h"
#include "core/services/tweens/TweensHost.h"
#include "core/storage/ShopStorage.h"
#include "meta/config/ChestsConfig.h"
#include "meta/economy/LeaderboardManager.h"
#include "meta/progress/ChestsClock.h"
#include "meta/progress/DorvCalculator.h"

#include <engine/core/Delegate.h>
#include <engine/core/StaticSlot.h>
#include <engine/loop/Routine.h>
#include <engine/loop/Waits.h>
#include <engine/math/Mathf.h>

#include <memory>

namespace Vantu::Managers {

namespace {

constexpr int LOSE_BONUS_PACK_CODE = 1;
constexpr float UPDATE_INTERVAL_SECONDS = 1.0f;

// Nothing in here is written to disk. lastWinStreak is the streak as it stood before the latest
// game over, kept so that SaveStreak can put it back.
struct RunState {
    int lastWinStreak = 0;
    RoutineHandle updater;
    std::unique_ptr<ChestsManager::RvTimer> chestSpeedUp;
    std::unique_ptr<ChestsManager::RvTimer> loseBonus;
    std::unique_ptr<ChestsManager::RvTimer> spellsOffer;
};
StaticSlot<RunState> g_run("ChestsManager");

ChestsConfig::RvTimerConfig TimerConfig(ChestsConfig::RvTimerConfig ChestsConfig::*field) {
    const ChestsConfig* config = ChestsClock::Config();
    return config != nullptr ? config->*field : ChestsConfig::RvTimerConfig{};
}

/// The counter of `save`, made on first use from the record and the config.
ChestsManager::RvTimer* Timer(std::unique_ptr<ChestsManager::RvTimer>& timer,
                              ChestsStorage::RvTimerSave ChestsStorage::ChestsData::*save,
                              ChestsConfig::RvTimerConfig ChestsConfig::*config) {
    // The config is read only when the counter is made, so values that change later do not reach
    // an existing one. The counter keeps a pointer into ChestsStorage, so that record must stay in
    // place as long as the counter lives.
    if (!timer) {
        const ChestsConfig::RvTimerConfig values = TimerConfig(config);
        timer = std::make_unique<ChestsManager::RvTimer>(&(ChestsStorage::Data().*save), values.MaxRvStreak,
                                                         values.RvReloadTime);
    }
    return timer.get();
}

// The update comes before the wait, so chests that ran out while the app was closed do not wait
// another interval.
Routine Updater() {
    while (true) {
        ChestsManager::UpdateChests();
        co_await WaitForSecondsRealtime(UPDATE_INTERVAL_SECONDS);
    }
}

void OnGameOver() {
    if (!ChestsManager::IsChestsEnabled()) return;
    ChestsStorage::ChestsData& data = ChestsStorage::Data();
    // Must be taken before the streak changes below. After a win at streak 2 this holds 2 and the
    // save holds 3; with full slots the save drops to 0, and the 2 can still be restored.
    g_run->lastWinStreak = data.CurrentChestsWinStreak;
    if (ChestsManager::IsAllSlotsReserved()) {
        data.CurrentChestsWinStreak = 0;
    } else {
        const IGameService* game = Services::Game();
        const bool streakLevel = LevelsManager::IsDefaultLevel() || LevelsManager::IsRevengeLevel();
        // A loss, or a win on another kind of level, leaves the streak as it was.
        if (streakLevel && game != nullptr && game->IsVictory()) data.CurrentChestsWinStreak += 1;
    }
    // Kept on disk now: an app closed before the victory screen pays the
    // chest still finds the streak at the next start.
    ChestsClock::Save();
}

void OnGameInit() {
    ChestsStorage::ChestsData& data = ChestsStorage::Data();
    ChestsClock::FollowClock();
    g_run->lastWinStreak = data.CurrentChestsWinStreak;
    // A streak the victory screen did not pay is paid here.
    if (data.CurrentChestsWinStreak > 1) {
        // A streak of 0 or 1 is left alone. From 2 on it is cleared whether or not a slot is free,
        // so the same streak cannot pay again at the next start. The -1 lets the league's queue
        // choose the kind.
        ChestsManager::ResetWinStreak();
        if (!ChestsManager::IsAllSlotsReserved()) ChestsManager::AddNewChest(-1);
    }
    ChestsClock::Save();
    // A repeated init event in one run must not start a second updater.
    if (g_run->updater.IsRunning()) return;
    if (TweensHost* host = TweensHost::Instance()) g_run->updater = host->StartRoutine(Updater());
}

void OnLeagueChanged() {
    // Queues differ by league, so a position in the old one means nothing in the new one.
    ChestsStorage::Data().CurrentChestGachaIndex = 0;
    ChestsClock::Save();
}

/// The chest kind the league's queue hands out next; leagues past the
/// config's list use its last one.
int DrawGachaSettingsIndex() {
    ChestsStorage::ChestsData& data = ChestsStorage::Data();
    const ChestsConfig* config = ChestsClock::Config();
    const int leagues = config != nullptr ? static_cast<int>(config->GachaChestsByLeague.size()) : 0;
    const int league = std::min(LeaderboardManager::GetUserLeagueIndex(), leagues - 1);
    const std::vector<int> queue = DorvCalculator::GetChestsQueue(league);
    int kind = 0;
    if (!queue.empty()) {
        // The index wraps around the queue: with 4 entries, index 6 reads entry 2.
        const int size = static_cast<int>(queue.size());
        // A position that went negative in an old save counts from the start.
        const int position = ((data.CurrentChestGachaIndex % size) + size) % size;
        kind = queue[static_cast<std::size_t>(position)];
    }
    // Moves on even if the queue was empty. The save is left to AddNewChest, which queues it once
    // the chest is in its slot.
    data.CurrentChestGachaIndex += 1;
    // Queue value k is settings k + 1: the first settings are only given by name.
    return kind + 1;
}

}  // namespace

void ChestsManager::Init() {
    SubscribeOnce(ServicesEvents::OnGameOver, STATIC_HANDLER(OnGameOver));
    SubscribeOnce(ServicesEvents::OnInit, STATIC_HANDLER(OnGameInit));
    SubscribeOnce(GameEvents::OnLeagueChanged, STATIC_HANDLER(OnLeagueChanged));
    DorvCalculator::PrintCalculationLog();
    // These three calls are made only for their effect: the counters exist from here on, and a
    // record not yet filled gets its starting count.
    ChestSpeedUpRvTimer();
    LoseBonusRvTimer();
    SpellsOfferRvTimer();
}

// Returns null when the slots are full, and does so before the queue is touched, so a refused
// chest uses up no position. Otherwise the pointer leads into the slots vector and is good only
// until the slots next change.
ChestData* ChestsManager::AddNewChest(int settingsIndex) {
    if (IsAllSlotsReserved()) return nullptr;
    if (settingsIndex < 0) settingsIndex = DrawGachaSettingsIndex();
    std::vector<ChestData>& slots = GetChestDatas();
    slots.emplace_back(settingsIndex);
    ChestData* chest = &slots.back();
    Raise(GameEvents::OnChestAdded, chest);
    ChestsClock::Save();
    return chest;
}

void ChestsManager::ResetWinStreak() {
    // Queues no save itself; a caller that needs the reset on disk has to save afterwards, as
    // OnGameInit does.
    ChestsStorage::Data().CurrentChestsWinStreak = 0;
    Raise(GameEvents::OnChestsStreakReseted);
}

void ChestsManager::SaveStreak() {
    // Undoes the effect of the latest game over on the streak. Before the first one in a run, this
    // is the value read at init.
    ChestsStorage::Data().CurrentChestsWinStreak = g_run->lastWinStreak;
    ChestsClock::Save();
    Raise(GameEvents::OnChestsStreakSaved);
}

int ChestsManager::GetCupsWinStreak() { return ChestsStorage::Data().CurrentChestsWinStreak; }
int ChestsManager::GetLastCupsWinStreak() { return g_run->lastWinStreak; }
int ChestsManager::GetCurrentChestGachaIndex() { return ChestsStorage::Data().CurrentChestGachaIndex; }
std::int64_t ChestsManager::GetLastSpeedUpTipShownAt() { return ChestsStorage::Data().LastSpeedUpTipShownAt; }

bool ChestsManager::IsChestsEnabled() {
    const ChestsConfig* config = ChestsClock::Config();
    return config != nullptr && config->ChestsEnabled;
}

// Compares with at least, not equal, so a save holding more chests than the present maximum still
// counts as full.
bool ChestsManager::IsAllSlotsReserved() { return static_cast<int>(GetChestDatas().size()) >= GetMaxChestsCount(); }

int ChestsManager::GetMaxInProgressChests() { return ShopStorage::Data().IsVIPActive ? 2 : 1; }

std::vector<ChestData>& ChestsManager::GetChestDatas() { return ChestsStorage::Data().ChestDatas; }

bool ChestsManager::IsChestReadyToStart() {
    int opening = 0;
    for (const ChestData& chest : GetChestDatas()) {
        if (chest.ChestState == ChestState::InProgress) ++opening;
    }
    // Answers only whether the limit leaves room for another timer, not whether a chest is waiting
    // to use it.
    return opening < GetMaxInProgressChests();
}

std::int64_t ChestsManager::GetTotalChestTimeLeft() {
    std::int64_t total = 0;
    for (const ChestData& chest : GetChestDatas()) {
        // Adds the timers up even when they run side by side: two chests with 600 and 300 seconds
        // left give 900.
        if (chest.ChestState == ChestState::InProgress) total += GetOpenTime(chest);
    }
    return total;
}

void ChestsManager::UpdateLastSpeedUpTipShownAt(bool firstTime) {
    const ChestsConfig* config = ChestsClock::Config();
    const int delay = config != nullptr ? config->SpeedUpTipDelay : 0;
    // Sets the moment back by half the delay on the first time. With a delay of 100 it records 50
    // seconds ago, so half of the wait already counts as done.
    const int back = firstTime ? Mathf::RoundToInt(static_cast<float>(delay) * 0.5f) : 0;
    ChestsStorage::Data().LastSpeedUpTipShownAt = ChestsClock::Now() - back;
    ChestsClock::Save();
}

void ChestsManager::UpdateChests() {
    // Has to come first, so that timers are moved along with a clock set back before they are
    // compared with it.
    ChestsClock::FollowClock();
    // One chest at a time, searching again after each: a listener of the
    // ready event may open the chest, which changes the slots.
    while (true) {
        std::vector<ChestData>& slots = GetChestDatas();
        const auto due = std::find_if(slots.begin(), slots.end(), [](const ChestData& chest) {
            return chest.ChestState == ChestState::InProgress && GetOpenTime(chest) <= 0;
        });
        if (due == slots.end()) break;
        // Ready takes the chest out of InProgress before it raises its event, which is what lets
        // the next search pass over it and the loop end.
        Ready(*due);
    }
    ChestSpeedUpRvTimer()->UpdateTimer();
    LoseBonusRvTimer()->UpdateTimer();
    SpellsOfferRvTimer()->UpdateTimer();
}

void ChestsManager::AddLoseBonusChest(const std::function<void()>& onComplete) {
    // The bonus takes no slot and runs no timer: its contents are drawn and applied directly, so
    // full slots do not matter. The charge is spent once ApplyRewards returns, whether or not
    // onComplete has run by then.
    RewardsManager::ApplyRewards(GetChestRewards(LOSE_BONUS_PACK_CODE), onComplete, false);
    LoseBonusRvTimer()->RvShowed();
}

int ChestsManager::GetCardsRewardByWin() {
    return DorvCalculator::GetRiseCardsByWin(LeaderboardManager::GetUserLeagueIndex());
}

int ChestsManager::GetCardsRewardByLose() {
    return DorvCalculator::GetRiseCardsByLose(LeaderboardManager::GetUserLeagueIndex());
}

ChestsManager::RvTimer* ChestsManager::ChestSpeedUpRvTimer() {
    return Timer(g_run->chestSpeedUp, &ChestsStorage::ChestsData::ChestSpeedUpRvTimer,
                 &ChestsConfig::ChestSpeedUpRvTimer);
}

ChestsManager::RvTimer* ChestsManager::LoseBonusRvTimer() {
    return Timer(g_run->loseBonus, &ChestsStorage::ChestsData::LoseBonusRvTimer, &ChestsConfig::LoseBonusRvTimer);
}

ChestsManager::RvTimer* ChestsManager::SpellsOfferRvTimer() {
    return Timer(g_run->spellsOffer, &ChestsStorage::ChestsData::SpellsOfferRvTimer,
                 &ChestsConfig::SpellsOfferRvTimer);
}

void ChestsManager::ResetForTests() {
    ServicesEvents::OnGameOver = ServicesEvents::OnGameOver - STATIC_HANDLER(OnGameOver);
    ServicesEvents::OnInit = ServicesEvents::OnInit - STATIC_HANDLER(OnGameInit);
    GameEvents::OnLeagueChanged = GameEvents::OnLeagueChanged - STATIC_HANDLER(OnLeagueChanged);
    // Must be stopped before g_run is reset, because the reset drops the handle needed to stop it.
    if (g_run->updater.IsRunning()) {
        if (TweensHost* host = TweensHost::Instance()) host->StopRoutine(g_run->updater);
    }
    g_run.Reset();
    ChestsClock::ResetForTests();
}

}  // namespace Vantu::Managers
