/*
 * Connects the battle screen's two buttons once, in Awake, and refreshes what depends on the
 * current battle at each showing: whether surrender is offered, and the enemy's avatar and cards.
 * Button clicks are passed straight to the UI controller or the game service.
 */
#include "battle/screens/GameUI.h"

#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "core/managers/LevelsManager.h"
#include "core/services/ui/IUIController.h"
#include "ui/framework/buttons/VButton.h"
#include "ui/popups/SettingsUI.h"
#include "ui/widgets/avatars/AvatarDataUI.h"

#include <engine/core/GameObject.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(GameUI, ScreenUI, _settingsButton, _surrenderButton, _enemyDataUI)

namespace {
// The first two levels teach the game: nobody gives up there.
constexpr int FIRST_SURRENDER_LEVEL = 3;
}  // namespace

void GameUI::Awake() {
    ScreenUI::Awake();
    if (VButton* settings = _settingsButton.Get()) settings->onClick.AddListener(HANDLER(this, GameUI::OnSettingsClicked));
    if (VButton* surrender = _surrenderButton.Get()) surrender->onClick.AddListener(HANDLER(this, GameUI::OnSurrenderClicked));
}

bool GameUI::IsSurrenderAvailable() {
    const IGameService* game = Services::Game();
    // Level 2 gives false and level 3 gives true, unless it is a bonus level; a missing game
    // service also hides the button.
    return game != nullptr && game->Level() >= FIRST_SURRENDER_LEVEL && !Managers::LevelsManager::IsBonusLevel();
}

void GameUI::OnShowed() {
    ScreenUI::OnShowed();
    if (VButton* surrender = _surrenderButton.Get()) surrender->gameObject()->SetActive(IsSurrenderAvailable());
    AvatarDataUI* enemy = _enemyDataUI.Get();
    IGameService* game = Services::Game();
    // The panel's own active flag decides whether it is filled, so a switched-off panel gets
    // neither avatar nor cards.
    if (enemy != nullptr && game != nullptr && enemy->gameObject()->activeSelf()) {
        enemy->SetAvatar(game->GetEnemyAvatar());
        enemy->CreateCards(game->GetEnemyCards());
    }
}

void GameUI::OnSettingsClicked() {
    if (IUIController* ui = Services::UI()) ui->ShowPopup<SettingsUI>();
}

void GameUI::OnSurrenderClicked() {
    if (IGameService* game = Services::Game()) game->Surrender();
}

}  // namespace Vantu::UI
