/*
 * Keeps the saved player statistics in order and answers questions about them. Init only
 * subscribes; the services' init event then repairs old win counts, stamps the first login, counts
 * a returning day and starts a loop that looks for a new day once a second. The getters read
 * either the saved record or the session counts, both filled by the handlers in StatisticCounters.
 * The first login time must be set before the loop runs, because the day number is derived from
 * it.
 */
#include "core/managers/StatisticManager.h"

#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "core/app/TimesManager.h"
#include "core/events/GameEvents.h"
#include "core/events/ServicesEvents.h"
#include "core/events/VEvent.h"
#include "core/services/tweens/TweensHost.h"
#include "core/storage/GameStorage.h"
#include "core/storage/MissionsStorage.h"
#include "core/storage/OffersStorage.h"
#include "core/storage/Storages.h"
#include "core/util/DateTimeExtensions.h"
#include "meta/progress/StatisticManagerCounters.h"

#include <engine/core/Delegate.h>
#include <engine/core/StaticSlot.h>
#include <engine/loop/Routine.h>
#include <engine/loop/Waits.h>

#include <cmath>

namespace Vantu::Managers {

namespace {

constexpr float UPDATE_INTERVAL_SECONDS = 1.0f;
constexpr double MICROS_PER_DAY = 86400.0 * 1e6;
// Returning days count only for players past the first levels.
constexpr int RETURNED_DAYS_FROM_LEVEL = 3;

StaticSlot<RoutineHandle> g_updater("StatisticManager.updater");

RoutineHandle& Updater() { return *g_updater; }

StatisticStorage::GameStatisticData& Data() { return StatisticStorage::Statistic(); }

Routine UpdateLoop() {
    while (true) {
        StatisticManager::UpdateStatistic();
        co_await WaitForSecondsRealtime(UPDATE_INTERVAL_SECONDS);
    }
}

int CurrentLevel() {
    const IGameService* game = Services::Game();
    return game != nullptr ? game->Level() : GameStorage::Data().Level;
}

// Old saves may hold fewer story wins than levels passed, or fewer battles
// than wins and fails together.
void RepairWinRates() {
    WinRateStatistic& story = Data().StoryModeStatistic;
    const int level = CurrentLevel();
    // Wins are raised before battles are compared, as the second check adds them up. With level
    // 12, 9 wins, 4 fails and 13 battles, wins become 12 and battles then become 12 + 4 = 16.
    if (story.Wins < level) {
        story.Wins = level;
        StatisticManager::SaveStorage();
    }
    if (story.Battles < story.Wins + story.Fails) {
        story.Battles = story.Wins + story.Fails;
        StatisticManager::SaveStorage();
    }
}

void CountReturnedDay() {
    OffersStorage::OffersStatisticsData& offers = OffersStorage::Data().StatisticsData;
    const int today = TimesManager::DateTimeNow().day();
    if (offers.LastUpdateDay == today) return;
    // The day is marked even for a player at level 3 or below, so reaching level 4 later that day
    // does not count it after all.
    offers.LastUpdateDay = today;
    if (GameStorage::Data().Level > RETURNED_DAYS_FROM_LEVEL) offers.UserReturnedDays += 1;
    Storages::Save<OffersStorage>();
}

void OnGameInit() {
    RepairWinRates();
    if (Data().FirstLoginTime < 0) {
        Data().FirstLoginTime = TimesManager::TotalSecondsNow();
        StatisticManager::SaveStorage();
    }
    CountReturnedDay();
    // If the init event comes again, the running loop is kept rather than doubled. Without a
    // tweens host none starts, and a later event tries again.
    if (Updater().IsRunning()) return;
    if (TweensHost* host = TweensHost::Instance()) Updater() = host->StartRoutine(UpdateLoop());
}

}  // namespace

void StatisticManager::Init() {
    SubscribeOnce(ServicesEvents::OnInit, STATIC_HANDLER(OnGameInit));
    StatisticCounters::Subscribe();
}

int StatisticManager::GetUserRandomID() { return Data().RandomID; }

WinRateStatistic& StatisticManager::GetWinRateStatistic(bool defaultMode) {
    return defaultMode ? Data().StoryModeStatistic : Data().ExtraModeStatistic;
}

int StatisticManager::GetUserWinsCount(bool defaultMode) { return GetWinRateStatistic(defaultMode).Wins; }
int StatisticManager::GetUserLosesCount(bool defaultMode) { return GetWinRateStatistic(defaultMode).Fails; }

int StatisticManager::GetUserCurrentWinStreak() { return Data().LastUserWinStreak; }
int StatisticManager::GetUserCardPacksCount() { return Data().UserCollectedCardPacks; }
int StatisticManager::GetPassedDefaultLevelsCount() { return Data().PassedDefaultLevelInLocation; }
int StatisticManager::GetPassedLevelsWithoutMultiplier() { return Data().PassedLevelsWithoutMultiply; }
int StatisticManager::GetCurrentCastlePvpWins() { return Data().CurrentCastlePvpWins; }
int StatisticManager::GetPreviousCastlePvpWins() { return Data().PrevCastlePvpWins; }

int StatisticManager::GetUserSessionWinsCount() { return StatisticCounters::Session().wins; }
int StatisticManager::GetUserSessionLosesCount() { return StatisticCounters::Session().loses; }
int StatisticManager::GetUserSessionBattlesCount() { return StatisticCounters::Session().battles; }
int StatisticManager::GetUserSessionStoryLosesStreak() { return StatisticCounters::Session().storyLosesStreak; }
int StatisticManager::GetUserSessionShieldsStreak() { return StatisticCounters::Session().shieldStreak; }
void StatisticManager::ResetUserSessionShieldsStreak() { StatisticCounters::Session().shieldStreak = 0; }

int StatisticManager::GetDayFromLogin() {
    // Both on the local clock face: a first start read in UTC would fall on
    // the day before or after for a player far from UTC, and the first day
    // would not be day 1.
    const DateTime firstDay = DateTimeExtensions::SecondsToDate(Data().FirstLoginTime).ToLocalTime().date();
    // Counted from local midnight of the first day, not from the hour of the first start: for a
    // start on the 10th at 23:50, the 11th at 00:10 is 24 h 10 min after that midnight, which
    // truncates to 1 and gives day 2.
    const int64_t micros = TimesManager::DateTimeNow().civilMicros() - firstDay.civilMicros();
    return static_cast<int>(std::trunc(static_cast<double>(micros) / MICROS_PER_DAY)) + 1;
}

void StatisticManager::UpdateStatistic() {
    const int day = GetDayFromLogin();
    if (Data().LastSavedDay == day) return;
    // Raised before the new day is stored, so handlers still see the previous day in LastSavedDay.
    // A lower day number, after the clock went back, counts as a change too.
    Raise(GameEvents::OnDayChanged);
    Data().LastSavedDay = day;
    SaveStorage();
}

// Both records are written because the counters' handlers change both.
void StatisticManager::SaveStorage() {
    Storages::Save<StatisticStorage>();
    Storages::Save<MissionsStorage>();
}

// Leaves the saved records as they are; only the subscriptions, the loop and the session counts
// go. The cleared handle lets the next init event start a fresh loop.
void StatisticManager::ResetForTests() {
    ServicesEvents::OnInit = ServicesEvents::OnInit - STATIC_HANDLER(OnGameInit);
    StatisticCounters::Unsubscribe();
    if (Updater().IsRunning()) {
        if (TweensHost* host = TweensHost::Instance()) host->StopRoutine(Updater());
    }
    Updater() = RoutineHandle{};
    StatisticCounters::Session() = StatisticCounters::SessionCounters{};
}

}  // namespace Vantu::Managers
