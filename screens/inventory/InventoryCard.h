#pragma once
#include "core/types/MetaTypes.h"
#include "ui/widgets/cards/UnitCard.h"

#include <engine/core/Ref.h>
#include <engine/ui/Sprite.h>
#include <engine/resources/AssetRef.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

#include <string>
#include <vector>

namespace Vantu::UI {

class UIFillBase;

/// The inventory's card of one unit. On top of the unit card it shows one
/// of three states: the cards held towards the next upgrade, the upgrade
/// button with its coin price, or the locked state with the condition that
/// unlocks the unit. It pays a coin upgrade itself and tells the inventory
/// screen when the upgrade starts and ends. Pooled; set up by Init each time
/// the screen places it.
class InventoryCard : public UnitCard {
public:
    void OnReturnedToPool() override;
    void AnimatorIncreaceFinished() override;
    /// An inventory card never turns grey: its locked look is its own.
    void ApplyGrayscaleMaterial() override {}
    void Init(MortalEntityType entityType, ClickHandler onClick, bool checkEnergy) override;
    void EnableLockedInfo() override;
    void DisableContainers() override;
    /// Skipped while an upgrade runs on the card.
    void Reinit() override;
    /// The rarity views follow the unit's current stats whatever the flag.
    void Grayscale(bool isActive) override;
    /// Each discount label is shown, as "-" and the shortened discount, only
    /// while the unit has a discount above 0.
    virtual void UpdateDiscountTexts();

    bool UpgradeInProgress() const { return _upgradeAnimationproceeded; }
    /// The upgrade state: both buy buttons interactable, the cost texts (when
    /// asked) and the discount labels, and the active button when the wallet
    /// can pay, else the inactive one.
    void EnableButtonContainer(bool autoUpdateTexts);
    void DisableButtonContainer();
    /// The cards state: "{have}/{needed}" and the bar; a negative override
    /// uses the saved count.
    void EnableProgressContainer(bool animation, int overridedLastCount, int overridedTargetCount);
    void DisableProgressContainer();
    /// Shows the in-deck badge on a deck unit when the badge feature is on.
    void ShowDeckBadge();
    void EnableDeckBadgeFeature() { _showBadge = true; }
    /// The coin upgrade: pays the price when the wallet covers it, then
    /// spends the unit's cards for its next level. Nothing is lost when the
    /// inventory refuses the upgrade: the coins go back.
    void OnBuyButtonClicked(CurrencyFlowReason flowReason);
    VButton* GetActiveBuyButton() const { return _activeBuyButton.Get(); }

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "InventoryCard"; }

protected:
    void Awake() override;

    Ref<GameObject> _upgradeButtonContainer;
    Ref<GameObject> _progressContainer;
    Ref<GameObject> _lockedInventoryContainer;
    Ref<GameObject> _addedCountContainer;
    Ref<VButton> _activeBuyButton;
    /// Shown when the coins fall short; its press leads nowhere yet.
    // STAND-IN: menu screens (the not-enough-coins guide and its advertisement button)
    Ref<VButton> _inactiveBuyButton;
    std::vector<Ref<Text>> _upgradeCostTexts;
    std::vector<Ref<Text>> _upgradeDiscountTexts;
    Ref<UIFillBase> _cardsProgress;
    Ref<Text> _cardsProgressText;
    Ref<Image> _progressImage;
    Ref<Text> _addedCountText;
    Ref<Text> _restrictionText;
    Ref<::RectTransform> _coinsFlyTarget;
    /// Optional: the in-deck badge.
    Ref<GameObject> _dockBadge;
    /// Localisation keys of the two unlock conditions.
    std::string _reachCastleId;
    std::string _reachLevelId;
    AssetRef<Sprite> _progressSpriteDefault;
    AssetRef<Sprite> _progressSpriteFull;

private:
    static void SetActive(const Ref<GameObject>& object, bool active);
    void SetBuyButtonsInteractable(bool interactable);
    std::string RestrictionText() const;

    bool _upgradeAnimationproceeded = false;
    /// An upgrade was paid and its end is still to be announced.
    bool _upgradeEndPending = false;
    bool _showBadge = false;
};

}  // namespace Vantu::UI
