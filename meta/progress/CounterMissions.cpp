/*
 * Gives the counted missions their titles and their current numbers. No count is kept in the
 * missions themselves: GetCurrentProgress reads it from the missions statistic, the general
 * statistic, the castle index or the unit's upgrade level, so it follows those sources without
 * being told. Where a mission subscribes here, the event only prompts UpdateStatus to look again
 * and carries no amount into the progress.
 */
#include "meta/progress/CounterMissions.h"

#include "core/app/ILocationsService.h"
#include "core/app/Services.h"
#include "core/events/GameEvents.h"
#include "core/managers/InventoryManager.h"
#include "core/storage/MissionsStorage.h"
#include "core/storage/StatisticStorage.h"
#include "core/types/BattleTypes.h"
#include "core/types/LocationSettings.h"
#include "meta/castle/CastlesManager.h"
#include "meta/progress/MissionTexts.h"

#include <engine/core/Delegate.h>

#include <algorithm>

namespace Vantu::PreludeSeason {
namespace {

// Refers to the stored record instead of copying it, so each call sees the numbers as they stand.
const MissionsStorage::MissionsStatistic& Statistic() { return MissionsStorage::Data().Statistic; }

}  // namespace

std::string FightPlayers::GetMissionTitle() const { return TitleOf(*this, "Battle {0} Players", Count); }
int FightPlayers::GetCurrentProgress() const { return Statistic().UserFights; }

std::string KillEnemies::GetMissionTitle() const { return TitleOf(*this, "Kill {0} Units", Count); }
int KillEnemies::GetCurrentProgress() const { return Statistic().UserKilledEnemyUnits; }

std::string OpenCardPacks::GetMissionTitle() const { return TitleOf(*this, "Open {0} Card Packs", Count); }
int OpenCardPacks::GetCurrentProgress() const { return Statistic().UserCollectedCardPacks; }
// The stored count has to be raised before this event fires, or the check would miss the pack just
// collected.
void OpenCardPacks::Subscribe() {
    GameEvents::OnCardsPackCollected = GameEvents::OnCardsPackCollected + HANDLER(this, OpenCardPacks::UpdateStatus);
}
void OpenCardPacks::UnSubscribe() {
    GameEvents::OnCardsPackCollected = GameEvents::OnCardsPackCollected - HANDLER(this, OpenCardPacks::UpdateStatus);
}

std::string ReachCastle::GetMissionTitle() const {
    // Stays None, and goes into the title as such, when there is no locations service.
    LocationType location = LocationType::None;
    if (ILocationsService* locations = Services::Locations()) {
        // Count starts at 1 and the location index at 0, so a Count of 3 names the location at
        // index 2. The lower bound keeps a Count of 0 from asking for index -1.
        location = locations->GetLocationSettingsByIndex(std::max(Count - 1, 0)).LocationType;
    }
    return TitleOf(*this, "Complete {0}. {1} Castle", Count, std::string(ToString(location)));
}
int ReachCastle::GetCurrentProgress() const { return Managers::CastlesManager::GetCurrentCastleIndex(); }
void ReachCastle::Subscribe() {
    GameEvents::OnNextCastleReached = GameEvents::OnNextCastleReached + HANDLER(this, ReachCastle::UpdateStatus);
}
// Mirrors Subscribe exactly; a handler left behind would go on being called for this mission.
void ReachCastle::UnSubscribe() {
    GameEvents::OnNextCastleReached = GameEvents::OnNextCastleReached - HANDLER(this, ReachCastle::UpdateStatus);
}

std::string SpendCoinsForUpgrade::GetMissionTitle() const {
    return TitleOf(*this, "Spend {0} Coins\non upgrading cards", Count);
}
int SpendCoinsForUpgrade::GetCurrentProgress() const {
    // Read from the general statistic, not from the missions record that Statistic() above
    // returns.
    return StatisticStorage::Statistic().UserSpendedCoinsForUpgradeCard;
}
void SpendCoinsForUpgrade::Subscribe() {
    GameEvents::OnUnitUpgraded = GameEvents::OnUnitUpgraded + HANDLER(this, SpendCoinsForUpgrade::UpdateStatus);
}
void SpendCoinsForUpgrade::UnSubscribe() {
    GameEvents::OnUnitUpgraded = GameEvents::OnUnitUpgraded - HANDLER(this, SpendCoinsForUpgrade::UpdateStatus);
}

std::string StealBricks::GetMissionTitle() const { return TitleOf(*this, "Steal {0} bricks\nfrom players", Count); }
int StealBricks::GetCurrentProgress() const { return Statistic().UserCollectedBricksOnDefaultLevels; }

std::string StealCoins::GetMissionTitle() const { return TitleOf(*this, "Steal {0} Coins\nfrom players", Count); }
int StealCoins::GetCurrentProgress() const { return Statistic().UserCollectedCoinsOnDefaultLevels; }

std::string UpgradeCard::GetMissionTitle() const {
    return TitleOf(*this, "Upgrade {0}\nto level {1}", UnitName(CardType), Count);
}
// This is the unit's present level, not the number of upgrades since the mission began: a unit
// already at level 5 shows 5 from the start.
int UpgradeCard::GetCurrentProgress() const { return Managers::InventoryManager::GetUnitCurrentUpgradeLevel(CardType); }
void UpgradeCard::Subscribe() {
    // The check is told nothing about which unit was upgraded. An upgrade of another unit runs it
    // too and finds the level of CardType unchanged.
    GameEvents::OnUnitUpgraded = GameEvents::OnUnitUpgraded + HANDLER(this, UpgradeCard::UpdateStatus);
}
void UpgradeCard::UnSubscribe() {
    GameEvents::OnUnitUpgraded = GameEvents::OnUnitUpgraded - HANDLER(this, UpgradeCard::UpdateStatus);
}

}  // namespace Vantu::PreludeSeason
