/*
 * Passes three kinds of mission by looking at what the player already has: a unit in the deck, a
 * unit among the available ones, or a changed avatar. UpdateStatus reads that state afresh and
 * calls SetPassed when it holds, so it gives the same answer whoever calls it. Subscribe ties the
 * check to the one event after which the state may have changed, and UnSubscribe takes it off
 * again. None of the checks takes a pass back once the state no longer holds.
 */
#include "meta/progress/CardMissions.h"

#include "core/events/GameEvents.h"
#include "core/managers/AvatarsManager.h"
#include "core/managers/InventoryManager.h"
#include "meta/progress/MissionTexts.h"

#include <engine/core/Delegate.h>

#include <algorithm>
#include <vector>

namespace Vantu::PreludeSeason {
namespace {

bool Holds(const std::vector<MortalEntityType>& units, MortalEntityType unit) {
    return std::find(units.begin(), units.end(), unit) != units.end();
}

}  // namespace

std::string EquipCard::GetMissionTitle() const { return "Equip " + UnitName(CardType) + "\nin Your Deck"; }
std::string EquipCard::GetUserDescription() const {
    return "Find the " + UnitName(CardType) + "\ninside Your Armory tab";
}
void EquipCard::UpdateStatus() {
    if (Holds(Managers::InventoryManager::GetDeckUnits(), CardType)) SetPassed();
}
void EquipCard::Subscribe() {
    GameEvents::OnDeckSelectionReleasedCard =
        GameEvents::OnDeckSelectionReleasedCard + HANDLER(this, EquipCard::UpdateStatus);
}
// Has to name the same event, object and method as Subscribe, or the handler stays attached and
// keeps calling this mission.
void EquipCard::UnSubscribe() {
    GameEvents::OnDeckSelectionReleasedCard =
        GameEvents::OnDeckSelectionReleasedCard - HANDLER(this, EquipCard::UpdateStatus);
}

std::string ReachUnit::GetMissionTitle() const { return TitleOf(*this, "Unlock {0}", UnitName(CardType)); }
std::string ReachUnit::GetUserDescription() const {
    // The fixed English text is only a fallback for an empty localised description.
    const std::string localised = GetLocalisedDescription();
    return localised.empty() ? "Continue building your castle" : localised;
}
void ReachUnit::UpdateStatus() {
    if (Holds(Managers::InventoryManager::AvailableUnits(), CardType)) SetPassed();
}
void ReachUnit::Subscribe() {
    GameEvents::OnUnitPreviewShowed = GameEvents::OnUnitPreviewShowed + HANDLER(this, ReachUnit::UpdateStatus);
}
void ReachUnit::UnSubscribe() {
    GameEvents::OnUnitPreviewShowed = GameEvents::OnUnitPreviewShowed - HANDLER(this, ReachUnit::UpdateStatus);
}

std::string SetupUserProfile::GetMissionTitle() const { return TitleOf(*this, "Set up Your Profile"); }
std::string SetupUserProfile::GetUserDescription() const {
    const std::string localised = GetLocalisedDescription();
    return localised.empty() ? "Tap on your profile icon to edit" : localised;
}
void SetupUserProfile::UpdateStatus() {
    if (Managers::AvatarsManager::IsUserAvatarChanged()) SetPassed();
}
void SetupUserProfile::Subscribe() {
    GameEvents::OnUserAvatarChanged = GameEvents::OnUserAvatarChanged + HANDLER(this, SetupUserProfile::UpdateStatus);
}
void SetupUserProfile::UnSubscribe() {
    GameEvents::OnUserAvatarChanged = GameEvents::OnUserAvatarChanged - HANDLER(this, SetupUserProfile::UpdateStatus);
}

}  // namespace Vantu::PreludeSeason
