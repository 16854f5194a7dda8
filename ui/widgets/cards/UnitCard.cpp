// The card's set-up: creation, the pool hooks, Init and the enemy side,
// rarity and the button.
#include "ui/widgets/cards/UnitCard.h"

#include "core/config/Configs.h"
#include "core/config/TiersConfig.h"
#include "core/services/tweens/ComponentLookup.h"
#include "core/services/tweens/TweenExtensions.h"
#include "entities/units/StatsExtensions.h"
#include "entities/units/StatsManager.h"
#include "ui/widgets/UIHelper.h"

#include <engine/ui/Sprite.h>

#include <cstddef>
#include <string>
#include <typeinfo>

namespace Vantu::UI {

namespace {

/// How many leading tier thresholds the stats' upgrade level reaches,
/// counting up to the first one it does not: the tier whose portrait the
/// card shows.
int UpgradeTier(const MortalEntityStats& stats) {
    const TiersConfig* tiers = Configs::Get<TiersConfig>();
    if (tiers == nullptr) return 0;
    int reached = 0;
    for (int threshold : tiers->TiersByCardUpgrades) {
        if (stats.GetUpgradeLevel() < threshold) break;
        ++reached;
    }
    return reached;
}

}  // namespace

void UnitCard::SetActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* live = object.Get()) live->SetActive(active);
}

Component* UnitCard::GetComponent(std::type_index type) {
    if (type == std::type_index(typeid(Behaviour))) return this;
    return FindComponentOfType(gameObject(), type);
}

::RectTransform* UnitCard::RectTransform() {
    if (_rectTransform == nullptr) _rectTransform = dynamic_cast<::RectTransform*>(transform());
    return _rectTransform.Get();
}

void UnitCard::Awake() {
    Element::Awake();
    TweenExtensions::GetData(this).UpdateType = UpdateType::Unscaled;
    _animator = gameObject()->GetComponent<::Animator>();
    SetNativeColor();
    if (GameObject* energy = _energyContainer.Get()) _energyStartScale = energy->transform()->localScale();
    if (VButton* button = _button.Get()) _defaultAnimationType = button->AnimationType;
    SetActive(_deckSelected, false);
}

void UnitCard::OnTakeFromPool() {
    Element::OnTakeFromPool();
    _isEnemy = false;
    // Every badge, not only the energy one: a card used as an enemy's or
    // with its level shown must not carry them into its next use.
    DisableContainers();
    SetActive(_emptyCard, true);
    SetActive(_holderAvatar, false);
    SetActive(_deckSelected, false);
    if (Image* outline = _inactiveOutline.Get()) outline->SetEnabled(false);
    _entityType = MortalEntityType::None;
    if (Image* fill = _fillOutline.Get()) fill->SetFillAmount(0.0f);
    SetClickable(true);
    if (Image* fill = _inactiveFill.Get()) fill->SetFillAmount(0.0f);
    SetSelected(false);
    EnableDefaultAnimation();
    StopAllAnimation();
}

void UnitCard::OnReturnedToPool() {
    Element::OnReturnedToPool();
    if (VButton* button = _button.Get()) button->onClick.RemoveAllListeners();
}

void UnitCard::Init(MortalEntityType entityType, ClickHandler onClick, bool checkEnergy) {
    _checkEnergy = checkEnergy;
    _entityType = entityType;
    _entityBaseStats = Managers::StatsManager::GetStats(entityType, ArmyType::Player);
    RecomputeStats();
    RefreshCardData();
    SetPortrait(_myImages.GetSpriteByTier(ArmyType::Player, UpgradeTier(_entityBaseStats)));
    SetActive(_holderAvatar, true);
    SetActive(_emptyCard, false);
    if (GameObject* energy = _energyContainer.Get()) energy->transform()->SetLocalScale(_energyStartScale);
    if (onClick) AddClickHandler(std::move(onClick));
    SetIsPointerDownClick(false);
    if (Image* fill = _fillOutline.Get()) fill->SetFillAmount(0.0f);
    SetNativeColor();
    DisableContainers();
}

void UnitCard::Reinit() { Init(_entityType, nullptr, false); }

void UnitCard::SetEnemy() {
    _isEnemy = true;
    _entityBaseStats = Managers::StatsManager::GetStats(_entityType, ArmyType::Enemy);
    RecomputeStats();
    SetPortrait(_myImages.GetSpriteByTier(ArmyType::Enemy, UpgradeTier(_entityBaseStats)));
    SetEnemyColor();
}

void UnitCard::SetRarity(MortalEntityRarity mortalRarity) {
    for (const Ref<UnitRarityBaseUI>& view : _rarityUI) {
        if (UnitRarityBaseUI* live = view.Get()) live->SetRarity(mortalRarity);
    }
    RefreshCardData();
    SetPortrait(_myImages.GetSpriteByTierIndex(static_cast<int>(mortalRarity) + 1));
}

void UnitCard::SetSelected(bool selected) {
    _isSelected = selected;
    SetActive(_selectedGo, selected);
}

void UnitCard::SetClickable(bool clickable) {
    if (VButton* button = _button.Get()) button->SetInteractable(clickable);
}

void UnitCard::SetIsPointerDownClick(bool pointerDownClick) {
    if (VButton* button = _button.Get()) button->OnPointerDownClick = pointerDownClick;
}

void UnitCard::DisableDefaultAnimation() {
    if (VButton* button = _button.Get()) button->AnimationType = VButton::ButtonAnimationType::None;
}

void UnitCard::EnableDefaultAnimation() {
    if (VButton* button = _button.Get()) button->AnimationType = _defaultAnimationType;
}

void UnitCard::RecomputeStats() { _entityStats = StatsExtensions::ApplyUpgradeLevel(_entityBaseStats); }

void UnitCard::RefreshCardData() {
    // Assigned from the config's own entry in place rather than through a
    // fresh copy: the battle hand refreshes its looks every frame, and an
    // assignment over the same texts reuses their storage.
    const UIConfig* config = Configs::Get<UIConfig>();
    if (config != nullptr) {
        for (const UIConfig::CardImage& card : config->CardsData) {
            if (card.EntityType != _entityType) continue;
            _myImages = card;
            return;
        }
    }
    _myImages = UIConfig::CardImage{};
}

void UnitCard::SetPortrait(const std::string& sprite) {
    Image* portrait = _avatarImage.Get();
    if (portrait == nullptr) return;
    // The battle hand sets the same portrait every frame.
    if (_portraitSet && _portraitSprite == sprite) return;
    _portraitSet = true;
    _portraitSprite = sprite;
    // Card art is named before it is drawn: a name with no asset yet leaves
    // the portrait blank rather than logging on every refresh.
    portrait->SetSprite(UIHelper::LoadSprite(sprite));
}

void UnitCard::AddClickHandler(ClickHandler onClick) {
    VButton* button = _button.Get();
    if (button == nullptr) return;
    button->SetInteractable(true);
    Ref<UnitCard> self(this);
    button->onClick.AddListener(Handler<>::Closure(
        this, _nextClickToken++,
        [self, onClick = std::move(onClick)] {
            if (UnitCard* card = self.Get()) onClick(card);
        },
        "UnitCard::OnClick"));
}

}  // namespace Vantu::UI
