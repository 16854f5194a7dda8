/*
 * Shows the player's side: saved name, current avatar, deck power and hand. Name and avatar
 * refresh on enable and on the two change events, while power, hand and arrow wait for a caller to
 * invoke their update methods.
 */
#include "ui/widgets/avatars/AvatarDataUI.h"

#include "core/events/GameEvents.h"
#include "core/managers/AvatarsManager.h"
#include "core/managers/DifficultyManager.h"
#include "core/managers/InventoryManager.h"
#include "core/storage/AvatarsStorage.h"

#include <string>

namespace Vantu::UI {

namespace {

/// Ratings this close favour neither side.
constexpr int WINRATE_ARROW_MIN_DIFF = 3;

}  // namespace

void PlayerAvatarDataUI::Subscribe() {
    AvatarDataUI::Subscribe();
    GameEvents::OnUserNameChanged = GameEvents::OnUserNameChanged + HANDLER(this, PlayerAvatarDataUI::UpdateAvatar);
    GameEvents::OnUserAvatarChanged = GameEvents::OnUserAvatarChanged + HANDLER(this, PlayerAvatarDataUI::UpdateAvatar);
}

// Mirrors Subscribe in reverse, the base class last; a handler added there has to be removed here
// too.
void PlayerAvatarDataUI::Unsubscribe() {
    GameEvents::OnUserAvatarChanged = GameEvents::OnUserAvatarChanged - HANDLER(this, PlayerAvatarDataUI::UpdateAvatar);
    GameEvents::OnUserNameChanged = GameEvents::OnUserNameChanged - HANDLER(this, PlayerAvatarDataUI::UpdateAvatar);
    AvatarDataUI::Unsubscribe();
}

void PlayerAvatarDataUI::OnEnable() {
    AvatarDataUI::OnEnable();
    UpdateAvatar();
}

void PlayerAvatarDataUI::UpdateAvatar() {
    // Without a configured avatar the template's picture stands.
    if (const AvatarInfo* avatar = Managers::AvatarsManager::GetCurrentUserAvatarInfo()) SetAvatar(avatar);
    const std::string& name = AvatarsStorage::Data().UserName;
    // An empty saved name leaves the label's present text.
    if (!name.empty()) SetName(name);
}

void PlayerAvatarDataUI::UpdateBattleInfo() {
    // Cleared first because CreateCards returns early under a hidden parent and would leave the
    // previous hand in the list.
    ClearCards();
    SetPower(Managers::InventoryManager::GetUserDeckPower() / 5 * 5);
    UpdateBattleHand();
}

void PlayerAvatarDataUI::UpdateBattleHand() { CreateCards(Managers::InventoryManager::GetPlayerHandUnits()); }

void PlayerAvatarDataUI::UpdateWinrate() {
    int diff = 0;
    const bool opponentStronger = Managers::DifficultyManager::GetOpponentStronger(diff);
    // The comparison is strict: a difference of 3 shows no arrow, 4 does.
    SetWinrateArrow(!opponentStronger && diff > WINRATE_ARROW_MIN_DIFF);
}

}  // namespace Vantu::UI
