/*
 * Runs the menu's battle start buttons from press to match making. A press either goes straight to
 * StartBattle or first opens a popup whose confirmation calls it. StartBattle locks the buttons,
 * and ReloadButton unlocks them when the part shows again or match making returns to the menu. A
 * scene initialisation only sets a flag, which the next ReloadButton spends on the show animation.
 */
#include "battle/screens/BattleStartUI.h"

#include "battle/screens/PreBattleInfoUI.h"
#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "core/events/GameEvents.h"
#include "core/events/ServicesEvents.h"
#include "core/managers/InventoryManager.h"
#include "core/services/ui/IUIController.h"
#include "ui/framework/buttons/VButton.h"

#include <engine/animation/Animator.h>
#include <engine/core/GameObject.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::UI {

namespace {

constexpr const char* ANIM_START_SHOW = "StartShow";

}  // namespace

// _shouldShowAnimation is left out of the list because it is run-time state and not a linked
// field.
VANTU_DEFINE_FIELDS(BattleStartUI, ScreenPartUI, _onlyStartContainer, _startAndPvpContainer, _startBattleButtons,
                    _startPvpButton)

void BattleStartUI::Awake() {
    ScreenPartUI::Awake();
    for (const Ref<VButton>& button : _startBattleButtons) {
        if (VButton* live = button.Get()) live->onClick.AddListener(HANDLER(this, BattleStartUI::OnStartBattleClicked));
    }
}

void BattleStartUI::Subscribe() {
    ScreenPartUI::Subscribe();
    ServicesEvents::OnInit = ServicesEvents::OnInit + HANDLER(this, BattleStartUI::OnGameInit);
    GameEvents::OnMatchMakingReturnedToMenu =
        GameEvents::OnMatchMakingReturnedToMenu + HANDLER(this, BattleStartUI::ReloadButton);
}

void BattleStartUI::Unsubscribe() {
    // Each removal builds the same handler as Subscribe did, since a handler is found again by its
    // identity.
    ServicesEvents::OnInit = ServicesEvents::OnInit - HANDLER(this, BattleStartUI::OnGameInit);
    GameEvents::OnMatchMakingReturnedToMenu =
        GameEvents::OnMatchMakingReturnedToMenu - HANDLER(this, BattleStartUI::ReloadButton);
    ScreenPartUI::Unsubscribe();
}

void BattleStartUI::Show(bool animated) {
    ScreenPartUI::Show(animated);
    if (GameObject* only = _onlyStartContainer.Get()) only->SetActive(false);
    if (GameObject* both = _startAndPvpContainer.Get()) both->SetActive(true);
    ReloadButton();
}

void BattleStartUI::ReloadButton() {
    for (const Ref<VButton>& button : _startBattleButtons) {
        VButton* live = button.Get();
        if (live == nullptr) continue;
        if (_shouldShowAnimation) {
            if (Animator* animator = live->GetComponent<Animator>()) animator->SetTrigger(ANIM_START_SHOW);
        }
        live->SetInteractable(true);
    }
    // Cleared after the loop, so one initialisation triggers the animation on all the buttons and
    // later reloads only unlock them.
    _shouldShowAnimation = false;
}

void BattleStartUI::OnStartBattleClicked() {
    using Type = PreBattleInfoUI::PreBattleInfoType;
    const bool botStronger = Managers::InventoryManager::IsBotPowerGreaterThanUser();
    // Only a level that passes both tests starts at once. A stronger bot gives the Default popup,
    // even on a paywall level; a paywall level with a bot that is not stronger gives EnoughPower.
    if (!botStronger && !Managers::InventoryManager::IsPaywallLevel()) {
        StartBattle();
        return;
    }
    IUIController* ui = Services::UI();
    PreBattleInfoUI* popup = ui != nullptr ? ui->ShowPopup<PreBattleInfoUI>() : nullptr;
    // Without a popup the press ends here, with the buttons still pressable because StartBattle
    // has not locked them.
    if (popup == nullptr) return;
    // The popup keeps the callback and may outlive this part, so it holds a Ref that is looked up
    // at the time of the call, not a bare this.
    Ref<BattleStartUI> self(this);
    popup->Init(
        [self] {
            if (BattleStartUI* live = self.Get()) live->StartBattle();
        },
        botStronger ? Type::Default : Type::EnoughPower);
}

void BattleStartUI::StartBattle() {
    for (const Ref<VButton>& button : _startBattleButtons) {
        if (VButton* live = button.Get()) live->SetInteractable(false);
    }
    if (IGameService* game = Services::Game()) game->StartMatchMaking();
    // The menu's 3D unit preview is let go here, once it exists.
    // STAND-IN: unit preview
}

}  // namespace Vantu::UI
