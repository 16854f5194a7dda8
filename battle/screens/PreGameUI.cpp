/*
 * Fills the opponent's panel each time the pre-game screen is shown, or hides it when the level is
 * not a default one.
 */
#include "battle/screens/PreGameUI.h"

#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "core/managers/BotsManager.h"
#include "core/managers/LevelsManager.h"
#include "core/types/AvatarInfo.h"
#include "ui/widgets/avatars/AvatarDataUI.h"
#include "ui/widgets/cards/UnitCard.h"

#include <engine/serialization/FieldVisitor.h>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(PreGameUI, ScreenUI, _enemyDataUI)

void PreGameUI::Show(bool animated) {
    ScreenUI::Show(animated);
    AvatarDataUI* enemy = _enemyDataUI.Get();
    if (enemy == nullptr) return;
    // Set on every showing, both ways, so a panel hidden for one level comes back for the next
    // default level.
    const bool shown = Managers::LevelsManager::IsDefaultLevel();
    enemy->gameObject()->SetActive(shown);
    if (!shown) return;
    IGameService* game = Services::Game();
    enemy->SetAvatar(game != nullptr ? game->GetEnemyAvatar() : nullptr);
    enemy->CreateCards(Managers::BotsManager::PredictSmartBotCards());
    // Has to follow CreateCards, because it searches the panel's children for the cards to mark.
    for (UnitCard* card : enemy->GetComponentsInChildren<UnitCard>()) {
        card->SetEnemy();
        card->EnableLevelInfo(false);
    }
}

}  // namespace Vantu::UI
