/*
 * Draws one spell's card and passes its taps on. Init stores the owner's click handler, and the
 * button's result callback reaches it through OnButtonResult. Update reads the uses left and the
 * reload state from the managers every frame, so the card keeps no timer of its own. A separate
 * looping tween drives the glow from enable to disable.
 */
#include "battle/drawing/SpellCard.h"

#include "battle/drawing/SpellsManager.h"
#include "core/managers/InventoryManager.h"
#include "core/services/tweens/TweenExtensions.h"
#include "ui/framework/buttons/VAdsButton.h"

#include <engine/core/Delegate.h>

#include <algorithm>
#include <string>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(SpellCard, BaseUI, _button, _fillImage, _selectedGo, _filledGo, _filledSprite, _filledGlowCurve,
                    _countContainer, _countBg, _countText, _plusContainer, _adContainer, _bubbleContainer, _spellType)

namespace {

constexpr float GLOW_DURATION = 1.0f;

void ShowObject(const Ref<GameObject>& object, bool active) {
    if (GameObject* live = object.Get()) live->SetActive(active);
}

}  // namespace

float SpellCard::FillProgress() const {
    // A card with no spell has no timer to ask for, so it counts as empty.
    if (_spellType == MortalEntityType::None) return 0.0f;
    return Managers::SpellsManager::GetSpell01Progress(ArmyType::Player, _spellType);
}

void SpellCard::Init(ClickHandler onClick) {
    _onClick = std::move(onClick);
    if (VAdsButton* button = _button.Get()) {
        button->OnAdsShowOrSkipItUsedCallback.AddListener(HANDLER(this, SpellCard::OnButtonResult));
        button->OnPointerDownClick = false;
    }
    ShowObject(_bubbleContainer, false);
}

void SpellCard::OnButtonResult(bool success) {
    // A failed button result is dropped, and so is a tap before Init has set a handler.
    if (success && _onClick) _onClick(this);
}

void SpellCard::SetClickable(bool clickable) {
    if (VAdsButton* button = _button.Get()) button->SetInteractable(clickable);
}

void SpellCard::SetSelected(bool selected) {
    _isSelected = selected;
    ShowObject(_selectedGo, selected);
}

void SpellCard::SetAds(bool available) {
    _adsAvailable = available;
    if (VAdsButton* button = _button.Get()) button->SetAdsEnabled(available);
    ShowObject(_adContainer, false);
}

void SpellCard::SetIsPointerDownClick(bool pointerDownClick) {
    if (VAdsButton* button = _button.Get()) button->OnPointerDownClick = pointerDownClick;
}

void SpellCard::OnEnable() {
    BaseUI::OnEnable();
    // Read again at each enable. SetGlowAlpha changes only the alpha and replaces it on every
    // step, so the colour itself survives a disable in the middle of a glow.
    if (Image* sprite = _filledSprite.Get()) _filledColor = sprite->color();
    ShowObject(_countContainer, Managers::InventoryManager::IsSpellConsumable(_spellType));
    RestartGlow();
}

void SpellCard::OnDisable() {
    BaseUI::OnDisable();
    if (_glowTween) _glowTween->Stop();
    _glowTween.reset();
}

void SpellCard::RestartGlow() {
    // Stops the earlier loop first, so that two tweens never write the same alpha.
    if (_glowTween) _glowTween->Stop();
    Ref<SpellCard> self(this);
    // Runs from 0 to 1 in one second and starts over until stopped, which is why OnDisable has to
    // stop it.
    _glowTween = TweenExtensions::TweenTo01(this, GLOW_DURATION, [self](float progress) {
                     if (SpellCard* card = self.Get()) card->SetGlowAlpha(progress);
                 })->SetLoops(-1, LoopType::Restart);
}

void SpellCard::SetGlowAlpha(float progress) {
    Image* sprite = _filledSprite.Get();
    if (sprite == nullptr) return;
    Color color = _filledColor;
    color.a = _filledGlowCurve.Evaluate(progress);
    sprite->SetColor(color);
}

void SpellCard::Update() {
    BaseUI::Update();
    if (_spellType == MortalEntityType::None) return;
    UpdateCount();
    const float progress = FillProgress();
    if (progress < 1.0f) {
        if (Image* fill = _fillImage.Get()) fill->SetFillAmount(progress);
    }
    // Repeated every frame, so on a card with a spell a SetAds(true) from elsewhere lasts only
    // until the next Update.
    SetAds(false);
    ShowObject(_filledGo, Managers::SpellsManager::IsSpellReady(ArmyType::Player, _spellType));
}

void SpellCard::UpdateCount() {
    if (!Managers::InventoryManager::IsSpellConsumable(_spellType)) return;
    const int uses = Managers::InventoryManager::GetSpellUsesCount(_spellType);
    if (Text* text = _countText.Get()) text->SetText(std::to_string(uses));
    // The plus sign replaces nothing but appears beside the count: hidden at 1 use, shown at 0.
    ShowObject(_plusContainer, uses <= 0);
}

}  // namespace Vantu::UI
