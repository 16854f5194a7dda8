/*
 * Runs the powerup choice from its showing to the start of the game. When the show animation
 * starts, the state is reset, a card is made per available powerup, and the hand and pre-game
 * screen are hidden. A card click then runs a timed routine that enables the powerup before
 * StartGame, while a background tap starts the game directly. Both paths set _started first, which
 * shuts out the other for the rest of the showing, and both bring the hidden panels back before
 * the popup hides.
 */
#include "battle/screens/powerups/PowerupsSelectUI.h"

#include "battle/drawing/HandCardsUI.h"
#include "battle/powerups/PowerupCard.h"
#include "battle/powerups/PowerupsManager.h"
#include "battle/screens/powerups/PowerupTutorialState.h"
#include "battle/screens/powerups/PowerupsList.h"
#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "core/events/GameEvents.h"
#include "core/services/ui/IUIController.h"
#include "ui/framework/buttons/VButton.h"
#include "ui/framework/panels/ScreenUI.h"
#include "ui/widgets/avatars/AvatarDataUI.h"

#include <engine/animation/Animator.h>
#include <engine/core/GameObject.h>
#include <engine/core/Object.h>
#include <engine/loop/Time.h>
#include <engine/loop/Waits.h>
#include <engine/math/Random.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/serialization/Instantiate.h>
#include <engine/ui/RectTransform.h>

#include <utility>

namespace Vantu::UI {

namespace {

constexpr const char* OPPONENT_RUN_TRIGGER = "Run";

void SetObjectActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* live = object.Get()) live->SetActive(active);
}

HandCardsUI* Hand() {
    IUIController* ui = Services::UI();
    return ui != nullptr ? ui->GetPart<HandCardsUI>() : nullptr;
}

}  // namespace

VANTU_DEFINE_FIELDS(PowerupsSelectUI, PopupUI, _opponentAvatar, _opponentAvatarContainer, _powerupsList,
                    _screenContainer, _effectsContainer, _noThanksText, _backgroundButton, _allowCloseAfterS,
                    _opponentAnimation, _titleHeaders)

void PowerupsSelectUI::Awake() {
    PopupUI::Awake();
    if (VButton* background = _backgroundButton.Get())
        background->onClick.AddListener(HANDLER(this, PowerupsSelectUI::OnClickOutside));
}

void PowerupsSelectUI::Subscribe() {
    PopupUI::Subscribe();
    GameEvents::OnPopupHided = GameEvents::OnPopupHided + HANDLER(this, PowerupsSelectUI::OnPopupHided);
}

void PowerupsSelectUI::Unsubscribe() {
    GameEvents::OnPopupHided = GameEvents::OnPopupHided - HANDLER(this, PowerupsSelectUI::OnPopupHided);
    PopupUI::Unsubscribe();
}

// A full-screen popup that closes under this one (the match making, when
// the selection ends at once) gives the screens it covered their alpha
// back; they stay hidden until a choice is made.
void PowerupsSelectUI::OnPopupHided(PopupUI* popup) {
    // Once a choice is made, ShowOtherUI brings the panels back, and hiding them again here would
    // undo that.
    if (popup == this || !IsShowed() || _started) return;
    HideOtherUI();
}

void PowerupsSelectUI::OnShowAnimationStarted() {
    PopupUI::OnShowAnimationStarted();
    _started = false;
    // Dropped so that HideOtherUI can't act on a screen remembered from an earlier showing when
    // the current one is of another kind.
    _preGameScreen = nullptr;
    // Real time, so a changed game time scale doesn't alter how long outside taps are ignored.
    _showedTime = Time::realtimeSinceStartup();
    SetObjectActive(_screenContainer, true);
    PowerupTutorialState::CallPowerUpTutorial();
    CreateSamples();
    HideOtherUI();
    if (OpponentAvatarDataUI* opponent = _opponentAvatar.Get()) {
        opponent->UpdateBattleInfo();
        opponent->UpdateWinrate();
    }
}

void PowerupsSelectUI::OnShowed() {
    PopupUI::OnShowed();
    SetObjectActive(_opponentAvatarContainer, true);
    if (::Animator* opponent = _opponentAnimation.Get()) opponent->SetTrigger(OPPONENT_RUN_TRIGGER);
    Raise(GameEvents::OnPopupPowerupsShowed);
    // OnClickOutside reads this copy, so the answer taken here holds for the rest of the showing.
    _isTutorial = PowerupTutorialState::IsPowerUpTutorialActive();
    SetObjectActive(_noThanksText, !_isTutorial);
    ShowRandomTitle();
}

void PowerupsSelectUI::ShowRandomTitle() {
    for (const Ref<GameObject>& title : _titleHeaders) SetObjectActive(title, false);
    if (_titleHeaders.empty()) return;
    // The index relies on Range leaving out its upper bound: three titles give 0, 1 or 2.
    const int chosen = Random::Range(0, static_cast<int>(_titleHeaders.size()));
    SetObjectActive(_titleHeaders[static_cast<std::size_t>(chosen)], true);
}

void PowerupsSelectUI::CreateSamples() {
    PowerupsList* list = _powerupsList.Get();
    if (list == nullptr) return;
    // Emptied first, so that a new showing doesn't add its cards to an earlier set.
    list->ClearItems();
    for (const std::type_index& powerup : Managers::PowerupsManager::GetAvailablePowerups()) {
        list->CreateCard(powerup, [this](PowerupCard* card, CurrencyFlowReason reason) { OnCardClicked(card, reason); });
    }
}

void PowerupsSelectUI::HideOtherUI() {
    IUIController* ui = Services::UI();
    ScreenUI* current = ui != nullptr ? ui->GetCurrentScreen() : nullptr;
    // The pre-game screen is current now; by the time it fades back in the
    // started game has made its own screen current.
    if (current != nullptr && current->Kind() == PanelKind::PreGame) _preGameScreen = current;
    if (HandCardsUI* hand = Hand()) hand->AnimatePanelAlphaToZero(0.0f);
    // Uses the remembered screen, so a repeat call from OnPopupHided hides it even if another
    // screen is current by then.
    if (ScreenUI* preGame = _preGameScreen.Get()) preGame->AnimatePanelAlphaToZero(0.0f);
}

void PowerupsSelectUI::ShowOtherUI(float duration) {
    if (HandCardsUI* hand = Hand()) hand->AnimatePanelAlphaToOne(duration);
    if (ScreenUI* preGame = _preGameScreen.Get()) preGame->AnimatePanelAlphaToOne(duration);
}

void PowerupsSelectUI::OnCardClicked(PowerupCard* card, CurrencyFlowReason itemFlowReason) {
    // One powerup per showing: a result that arrives after a card was taken
    // (or after the game was started without one) pays for nothing more.
    if (card == nullptr || _started || !IsShowed()) return;
    _started = true;
    StartRoutine(ShowEffectAndStartGame(card->Powerup, itemFlowReason, Ref<PowerupCard>(card)));
    Raise(GameEvents::OnPowerupCardSelected, card);
}

// The card comes as a Ref because it is used again only after the first wait, two game seconds
// past the click.
Routine PowerupsSelectUI::ShowEffectAndStartGame(std::type_index powerup, CurrencyFlowReason itemFlowReason,
                                                 Ref<PowerupCard> card) {
    SetObjectActive(_opponentAvatarContainer, false);
    SetObjectActive(_screenContainer, false);
    Ref<GameObject> presentation;
    const IBasePowerupState* shown = Managers::PowerupsManager::Get(powerup, ArmyType::Player);
    const CharmConfig::BasePowerupParameters* parameters = shown != nullptr ? shown->BaseParameters() : nullptr;
    // A powerup without a state, parameters or a presentation shows no effect, but the waits and
    // the game start still run.
    if (parameters != nullptr) {
        if (GameObject* effect = parameters->Data.Presentation.Get())
            presentation = Instantiate(effect, static_cast<Transform*>(_effectsContainer.Get()));
    }
    co_await WaitForSeconds{PRESENTATION_TIME};

    // Enabled before the game starts, so the start's handlers see it.
    if (IBasePowerupState* state = Managers::PowerupsManager::Get(powerup, ArmyType::Player))
        state->Enable(itemFlowReason);
    Raise(GameEvents::OnPowerupActivated, card.Get());
    if (IGameService* game = Services::Game()) game->StartGame();
    // The fade is given 0.5 seconds and the wait below lasts 1, which leaves the panels time to
    // return before the popup hides.
    ShowOtherUI(SHOW_OTHER_UI_TIME);
    co_await WaitForSeconds{CLOSE_DELAY};

    if (GameObject* live = presentation.Get()) Object::Destroy(live);
    Hide(false);
}

void PowerupsSelectUI::OnClickOutside() {
    if (_isTutorial || _started || !IsShowed()) return;
    // With the limit at 1, a tap 0.6 seconds after the show animation began is dropped, and one at
    // exactly 1 second counts.
    if (Time::realtimeSinceStartup() - _showedTime < _allowCloseAfterS) return;
    // Set before the panels return and the popup hides, so a further tap or card result can't
    // start the game a second time.
    _started = true;
    ShowOtherUI(SHOW_OTHER_UI_TIME);
    Hide(false);
    if (IGameService* game = Services::Game()) game->StartGame();
}

}  // namespace Vantu::UI
