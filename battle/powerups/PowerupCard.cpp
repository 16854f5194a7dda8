/*
 * A card is filled from the player's instance of the offered powerup and then waits for its
 * button's result. Init stores the class and the callback, draws the card, attaches the listener
 * and finally shows the button. A successful result goes to the callback along with the way it was
 * paid for. Returning to the pool detaches the listener and drops the callback, so Init has to run
 * again before the card is reused.
 */
#include "battle/powerups/PowerupCard.h"

#include "battle/powerups/PowerupsManager.h"
#include "battle/screens/powerups/PowerupTutorialState.h"
#include "core/app/Services.h"
#include "core/services/localisation/ILocalisationService.h"
#include "ui/framework/buttons/VAdsButton.h"

#include <engine/core/GameObject.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/Image.h>
#include <engine/ui/Text.h>

#include <string>
#include <utility>

namespace Vantu {

VANTU_DEFINE_FIELDS(PowerupCard, Element, _button, _mainImage, _typeImage, _nameTextMesh, _rewardContainer)

void PowerupCard::Init(std::type_index powerup, ClickHandler onClick) {
    Powerup = powerup;
    _onClick = std::move(onClick);
    ShowPowerup();
    // Without a callback this also removes a listener left from an earlier Init.
    Listen(_onClick != nullptr);
    // Read once here: a tutorial that starts or ends later does not change a card already set up.
    IsTutorial = UI::PowerupTutorialState::IsPowerUpTutorialActive();
    if (GameObject* hint = _rewardContainer.Get()) hint->SetActive(!IsTutorial);
    if (UI::VAdsButton* button = _button.Get()) {
        button->SetAdsEnabled(!IsTutorial);
        // The template keeps the button off: a copy made in advance by the
        // pool never counts as an offered advertisement.
        button->gameObject()->SetActive(true);
    }
}

void PowerupCard::ShowPowerup() {
    const IBasePowerupState* state = Managers::PowerupsManager::Get(Powerup, ArmyType::Player);
    const CharmConfig::BasePowerupParameters* parameters = state != nullptr ? state->BaseParameters() : nullptr;
    // The card then keeps whatever name and icons it showed before.
    if (parameters == nullptr) return;
    const PowerupData& data = parameters->Data;
    if (::Text* name = _nameTextMesh.Get()) {
        std::string text;
        ILocalisationService* localisation = Services::Localisation();
        // A missing service or translation falls back to the raw id, so the name is not left
        // blank.
        if (localisation == nullptr || !localisation->TryGetLocalizedValue(data.NameId, text)) text = data.NameId;
        name->SetText(text);
    }
    if (::Image* main = _mainImage.Get()) main->SetSprite(data.MainIcon.Get());
    if (::Image* type = _typeImage.Get()) type->SetSprite(data.TypeIcon.Get());
}

void PowerupCard::Listen(bool listen) {
    UI::VAdsButton* button = _button.Get();
    if (button == nullptr) return;
    // The event holds a handler once, so a card set up twice still answers each result once.
    if (listen) {
        button->OnAdsShowOrSkipItUsedCallback.AddListener(HANDLER(this, PowerupCard::OnButtonResult));
    } else {
        button->OnAdsShowOrSkipItUsedCallback.RemoveListener(HANDLER(this, PowerupCard::OnButtonResult));
    }
}

void PowerupCard::OnButtonResult(bool success) {
    // A closed or failed advertisement gives nothing.
    if (!success || !_onClick) return;
    UI::VAdsButton* button = _button.Get();
    // A button reference that is gone still lets the powerup be taken, booked as Other.
    const CurrencyFlowReason reason =
        button != nullptr ? button->GetCurrentResourceFlowReason() : CurrencyFlowReason::Other;
    _onClick(this, reason);
}

void PowerupCard::OnReturnedToPool() {
    // Detached before the callback is cleared, so a late button result cannot reach a pooled card.
    Listen(false);
    _onClick = nullptr;
    Element::OnReturnedToPool();
}

}  // namespace Vantu
