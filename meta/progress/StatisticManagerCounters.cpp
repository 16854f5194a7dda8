/*
 * Turns battle results and game events into counts. Subscribe attaches one handler per counted
 * event, two for a victory. A handler adjusts one or more of three places: the saved statistics,
 * the missions' own counts and the session counts of this run. One that has counted something
 * saves at once, except for OnSkipitUsed. What counts depends on the kind of level, which
 * LevelsManager tells: revenge, bonus, default, story or PvP.
 */
#include "meta/progress/StatisticManagerCounters.h"

#include "core/app/IGameService.h"
#include "core/app/ILocationsService.h"
#include "core/app/ISceneService.h"
#include "core/app/Services.h"
#include "core/events/GameEvents.h"
#include "core/events/ServicesEvents.h"
#include "core/events/VEvent.h"
#include "core/managers/Analytics.h"
#include "core/managers/LevelsManager.h"
#include "core/managers/StatisticManager.h"
#include "core/services/ads/AdsPlace.h"
#include "core/services/ads/RewardCallback.h"
#include "core/storage/MissionsStorage.h"
#include "entities/mortal/MortalEntity.h"

#include <engine/core/Delegate.h>
#include <engine/core/StaticSlot.h>

#include <algorithm>
#include <cstddef>

namespace Vantu::Managers::StatisticCounters {

namespace {

// The win streak grows only past the first levels.
constexpr int WIN_STREAK_FROM_LEVEL = 3;

StaticSlot<SessionCounters> g_session("StatisticManager.session");

StatisticStorage::GameStatisticData& Data() { return StatisticStorage::Statistic(); }
MissionsStorage::MissionsStatistic& Missions() { return MissionsStorage::Data().Statistic; }

// Answers 0 without a game service, which keeps the win streak from growing.
int CurrentLevel() {
    const IGameService* game = Services::Game();
    return game != nullptr ? game->Level() : 0;
}

bool IsTutorialLevels() {
    ILocationsService* locations = Services::Locations();
    return locations != nullptr && locations->IsTutorialLevels();
}

bool InBattleScene() {
    const ISceneService* scene = Services::Scene();
    return scene != nullptr && scene->IsGameScene();
}

WinRateStatistic& ModeStatistic() { return StatisticManager::GetWinRateStatistic(LevelsManager::IsStoryLevel()); }

void CountMissionFight() {
    if (!IsTutorialLevels()) Missions().UserFights += 1;
}

void OnVictory() {
    // A revenge level leaves the win rates, streaks and PvP wins alone but can still count as a
    // mission fight below.
    if (!LevelsManager::IsRevengeLevel()) {
        WinRateStatistic& mode = ModeStatistic();
        mode.Wins += 1;
        mode.Battles += 1;
        // A win at level 3 does not yet feed the streak, one at level 4 does; OnDefeat clears it
        // without looking at the level number.
        if (CurrentLevel() > WIN_STREAK_FROM_LEVEL) Data().LastUserWinStreak += 1;
        SessionCounters& session = *g_session;
        session.wins += 1;
        session.battles += 1;
        session.shieldStreak += 1;
        if (LevelsManager::IsPvPLevel()) Data().CurrentCastlePvpWins += 1;
        // Only a story win ends the run of story losses; a win on another kind of level leaves it
        // standing, so a story loss, a non-story win and a story loss give 2.
        if (LevelsManager::IsStoryLevel()) session.storyLosesStreak = 0;
    }
    CountMissionFight();
    StatisticManager::SaveStorage();
}

// A victory handler of its own, without the revenge check: those wins count here too, until
// OnFinishMultiplierClaimed sets the number back to 0.
void OnVictoryWithoutMultiplier() {
    Data().PassedLevelsWithoutMultiply += 1;
    StatisticManager::SaveStorage();
}

void OnDefeat() {
    if (!LevelsManager::IsRevengeLevel()) {
        WinRateStatistic& mode = ModeStatistic();
        mode.Fails += 1;
        mode.Battles += 1;
        Data().LastUserWinStreak = 0;
        SessionCounters& session = *g_session;
        session.loses += 1;
        session.battles += 1;
        // No reset here: a defeat lengthens this streak just as a victory does.
        session.shieldStreak += 1;
        if (LevelsManager::IsStoryLevel()) session.storyLosesStreak += 1;
    }
    CountMissionFight();
    StatisticManager::SaveStorage();
}

// Coins and bricks paid out at a level's end: the statistic keeps those of
// default levels, the missions those of every level but bonus ones.
void CountClaimed(int count, int StatisticStorage::GameStatisticData::*statistic,
                  int MissionsStorage::MissionsStatistic::*missions) {
    // The two member pointers name the field to raise in each record, so coins and bricks share
    // this path. Outside a battle scene nothing is counted.
    if (!InBattleScene() || LevelsManager::IsBonusLevel()) return;
    // A negative count adds nothing. With 120 on a default level both fields grow by 120; on
    // another level that is not a bonus one, only the missions' field does.
    const int counted = std::max(count, 0);
    if (LevelsManager::IsDefaultLevel()) Data().*statistic += counted;
    Missions().*missions += counted;
    StatisticManager::SaveStorage();
}

void OnEndLevelCoinsClaimed(int count) {
    CountClaimed(count, &StatisticStorage::GameStatisticData::UserCollectedCoinsOnDefaultLevels,
                 &MissionsStorage::MissionsStatistic::UserCollectedCoinsOnDefaultLevels);
}

void OnEndLevelBricksClaimed(int count) {
    CountClaimed(count, &StatisticStorage::GameStatisticData::UserCollectedBricksOnDefaultLevels,
                 &MissionsStorage::MissionsStatistic::UserCollectedBricksOnDefaultLevels);
}

void OnUnitUpgradeCoinsSpended(MortalEntityType /*type*/, int count) {
    Data().UserSpendedCoinsForUpgradeCard += count;
    StatisticManager::SaveStorage();
}

void OnMortalEntityKilled(Entities::MortalEntity* /*entity*/, Entities::MortalEntity* killedBy) {
    if (LevelsManager::IsBonusLevel()) return;
    // The count goes by the killer's army, so a death without a killer, or by one whose army
    // cannot be read, is passed over.
    ArmyType killer = ArmyType::Neutral;
    if (killedBy == nullptr || !killedBy->TryGetArmyType(killer) || killer != ArmyType::Player) return;
    if (LevelsManager::IsDefaultLevel()) Data().UserKilledEnemyUnits += 1;
    Missions().UserKilledEnemyUnits += 1;
    StatisticManager::SaveStorage();
}

void OnCardsPackCollected(int cardPackId) {
    Missions().UserCollectedCardPacks += 1;
    Data().UserCollectedCardPacks += 1;
    // Sent after the increment, so the reported total includes this pack.
    Analytics::Track().TrackUserCardsPackCollected(Data().UserCollectedCardPacks, cardPackId);
    StatisticManager::SaveStorage();
}

void OnAdRewarded(RewardCallback* rewardCallback) {
    if (rewardCallback == nullptr) return;
    std::vector<int>& viewed = Data().ViewedRvAds;
    const int place = static_cast<int>(rewardCallback->AdsPlace);
    // Checked before the casts below, where a negative place would become a huge index.
    if (place < 0) return;
    // Room for every known place, and for a place added after the list was saved.
    const std::size_t size = std::max(ADS_PLACE_NAMES.size(), static_cast<std::size_t>(place) + 1);
    // The list grows but never shrinks, so saved counts stay at their index. With 6 known places,
    // 5 saved entries and place 7, the size is max(6, 8) = 8: entries 5 to 7 start at 0 and the
    // last then becomes 1.
    if (viewed.size() < size) viewed.resize(size, 0);
    viewed[static_cast<std::size_t>(place)] += 1;
    StatisticManager::SaveStorage();
}

void OnNextCastleReached() {
    // Copied before it is cleared: 4 wins at the old castle become the previous count, and the new
    // castle starts at 0.
    Data().PrevCastlePvpWins = Data().CurrentCastlePvpWins;
    Data().CurrentCastlePvpWins = 0;
    StatisticManager::SaveStorage();
}

void OnFinishMultiplierClaimed() {
    Data().PassedLevelsWithoutMultiply = 0;
    StatisticManager::SaveStorage();
}

// Written with the record's next save.
void OnSkipitUsed() { Data().UsedSkipits += 1; }

const Handler<int> COINS = STATIC_HANDLER(OnEndLevelCoinsClaimed);
const Handler<int> BRICKS = STATIC_HANDLER(OnEndLevelBricksClaimed);
const Handler<MortalEntityType, int> UPGRADE = STATIC_HANDLER(OnUnitUpgradeCoinsSpended);
const Handler<Entities::MortalEntity*, Entities::MortalEntity*> KILLED = STATIC_HANDLER(OnMortalEntityKilled);
const Handler<int> PACK = STATIC_HANDLER(OnCardsPackCollected);
const Handler<RewardCallback*> AD = STATIC_HANDLER(OnAdRewarded);

}  // namespace

SessionCounters& Session() { return *g_session; }

void Subscribe() {
    SubscribeOnce(ServicesEvents::OnVictory, STATIC_HANDLER(OnVictory));
    // Neither victory handler reads what the other changes, so their order does not matter.
    SubscribeOnce(ServicesEvents::OnVictory, STATIC_HANDLER(OnVictoryWithoutMultiplier));
    SubscribeOnce(ServicesEvents::OnDefeat, STATIC_HANDLER(OnDefeat));
    SubscribeOnce(GameEvents::OnEndLevelCoinsClaimed, COINS);
    SubscribeOnce(GameEvents::OnEndLevelBricksClaimed, BRICKS);
    SubscribeOnce(GameEvents::OnUnitUpgradeCoinsSpended, UPGRADE);
    SubscribeOnce(GameEvents::OnMortalEntityKilled, KILLED);
    SubscribeOnce(GameEvents::OnCardsPackCollected, PACK);
    SubscribeOnce(GameEvents::OnAdRewarded, AD);
    SubscribeOnce(GameEvents::OnNextCastleReached, STATIC_HANDLER(OnNextCastleReached));
    SubscribeOnce(GameEvents::OnFinishMultiplierClaimed, STATIC_HANDLER(OnFinishMultiplierClaimed));
    SubscribeOnce(GameEvents::OnSkipitUsed, STATIC_HANDLER(OnSkipitUsed));
}

// Takes off each handler attached above; one added only there would go on counting after
// StatisticManager::ResetForTests.
void Unsubscribe() {
    ServicesEvents::OnVictory = ServicesEvents::OnVictory - STATIC_HANDLER(OnVictory);
    ServicesEvents::OnVictory = ServicesEvents::OnVictory - STATIC_HANDLER(OnVictoryWithoutMultiplier);
    ServicesEvents::OnDefeat = ServicesEvents::OnDefeat - STATIC_HANDLER(OnDefeat);
    GameEvents::OnEndLevelCoinsClaimed = GameEvents::OnEndLevelCoinsClaimed - COINS;
    GameEvents::OnEndLevelBricksClaimed = GameEvents::OnEndLevelBricksClaimed - BRICKS;
    GameEvents::OnUnitUpgradeCoinsSpended = GameEvents::OnUnitUpgradeCoinsSpended - UPGRADE;
    GameEvents::OnMortalEntityKilled = GameEvents::OnMortalEntityKilled - KILLED;
    GameEvents::OnCardsPackCollected = GameEvents::OnCardsPackCollected - PACK;
    GameEvents::OnAdRewarded = GameEvents::OnAdRewarded - AD;
    GameEvents::OnNextCastleReached = GameEvents::OnNextCastleReached - STATIC_HANDLER(OnNextCastleReached);
    GameEvents::OnFinishMultiplierClaimed =
        GameEvents::OnFinishMultiplierClaimed - STATIC_HANDLER(OnFinishMultiplierClaimed);
    GameEvents::OnSkipitUsed = GameEvents::OnSkipitUsed - STATIC_HANDLER(OnSkipitUsed);
}

}  // namespace Vantu::Managers::StatisticCounters
