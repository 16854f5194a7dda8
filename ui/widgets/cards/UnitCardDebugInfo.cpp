/*
 * Keeps a card's debug counter text in step with the saved card counts. UpdateDebugInfo does the
 * work; it runs shortly after each enabling, when the deep debug switch changes and when a card
 * pack is opened. Awake finds the card above and then subscribes, and the handlers removed in
 * Unsubscribe match those added in Subscribe.
 */
#include "ui/widgets/cards/UnitCardDebugInfo.h"

#include "core/config/Configs.h"
#include "core/config/GameConfig.h"
#include "core/events/GameEvents.h"
#include "core/services/tweens/TweenExtensions.h"
#include "core/storage/GameStorage.h"
#include "core/managers/InventoryManager.h"
#include "ui/framework/UIController.h"
#include "ui/widgets/cards/UnitCard.h"

#include <engine/core/GameObject.h>
#include <engine/text/Format.h>

namespace Vantu::UI {

namespace {
constexpr float UPDATE_DELAY = 0.01f;
}

void UnitCardDebugInfo::Awake() {
    UIElement::Awake();
    _parentCard = gameObject()->GetComponentInParent<UnitCard>();
    Subscribe();
}

void UnitCardDebugInfo::Subscribe() {
    UIElement::Subscribe();
    GameEvents::OnDeepDebugStateChanged =
        GameEvents::OnDeepDebugStateChanged + HANDLER(this, UnitCardDebugInfo::UpdateDebugInfo);
    GameEvents::OnCardsPackOpened = GameEvents::OnCardsPackOpened + HANDLER(this, UnitCardDebugInfo::OnCardsPackOpened);
}

void UnitCardDebugInfo::Unsubscribe() {
    UIElement::Unsubscribe();
    GameEvents::OnDeepDebugStateChanged =
        GameEvents::OnDeepDebugStateChanged - HANDLER(this, UnitCardDebugInfo::UpdateDebugInfo);
    GameEvents::OnCardsPackOpened = GameEvents::OnCardsPackOpened - HANDLER(this, UnitCardDebugInfo::OnCardsPackOpened);
}

void UnitCardDebugInfo::OnEnable() {
    UIElement::OnEnable();
    // The delayed call may outlive this component, so it goes through a Ref and does nothing once
    // the component is gone.
    Ref<UnitCardDebugInfo> self(this);
    TweenExtensions::TweenDelay(this, UPDATE_DELAY)->OnComplete([self] {
        if (UnitCardDebugInfo* live = self.Get()) live->UpdateDebugInfo();
    });
}

// The pack count is not used; the totals are read afresh from the save.
void UnitCardDebugInfo::OnCardsPackOpened(int) { UpdateDebugInfo(); }

void UnitCardDebugInfo::UpdateDebugInfo() {
    Text* text = _debugText.Get();
    if (text == nullptr) return;
    const GameConfig* config = Configs::Get<GameConfig>();
    IUIController* ui = UIController::Instance();
    const bool visible = config != nullptr && config->IsDebug && GameStorage::Data().DeepDebugEnabled &&
                         ui != nullptr && ui->IsScreen(PanelKind::Inventory);
    // Set before the card check, so visibility is updated even for a counter whose card has no
    // kind yet.
    text->SetEnabled(visible);
    UnitCard* card = _parentCard.Get();
    // For a card with no kind the save is not looked up and the text keeps its previous content.
    if (card == nullptr || card->GetEntityType() == MortalEntityType::None) return;
    const auto& save = Managers::InventoryManager::GetEntitySave(card->GetEntityType());
    text->SetText(Format("all:{0}\npla:{1}", save.AllReceivedFromPacksCardsCount, save.PlannedCardsCount));
}

}  // namespace Vantu::UI
