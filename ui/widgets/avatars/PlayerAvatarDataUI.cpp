#include "ui/widgets/avatars/AvatarDataUI.h"

#include "core/events/GameEvents.h"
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
}

void PlayerAvatarDataUI::Unsubscribe() {
    GameEvents::OnUserNameChanged = GameEvents::OnUserNameChanged - HANDLER(this, PlayerAvatarDataUI::UpdateAvatar);
    AvatarDataUI::Unsubscribe();
}

void PlayerAvatarDataUI::OnEnable() {
    AvatarDataUI::OnEnable();
    UpdateAvatar();
}

void PlayerAvatarDataUI::UpdateAvatar() {
    // The player's picture comes with the avatars' profile; until then the
    // template's picture stands and only a saved name is shown.
    // STAND-IN: avatars
    const std::string& name = AvatarsStorage::Data().UserName;
    if (!name.empty()) SetName(name);
}

void PlayerAvatarDataUI::UpdateBattleInfo() {
    ClearCards();
    SetPower(Managers::InventoryManager::GetUserDeckPower() / 5 * 5);
    UpdateBattleHand();
}

void PlayerAvatarDataUI::UpdateBattleHand() { CreateCards(Managers::InventoryManager::GetPlayerHandUnits()); }

void PlayerAvatarDataUI::UpdateWinrate() {
    int diff = 0;
    const bool opponentStronger = Managers::DifficultyManager::GetOpponentStronger(diff);
    SetWinrateArrow(!opponentStronger && diff > WINRATE_ARROW_MIN_DIFF);
}

}  // namespace Vantu::UI
