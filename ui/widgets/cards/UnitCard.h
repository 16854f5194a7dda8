#pragma once
#include "core/config/UIConfig.h"
#include "core/services/tweens/Tween.h"
#include "core/types/EntityTypes.h"
#include "core/entity/Element.h"
#include "core/types/MortalEntityRarity.h"
#include "entities/units/MortalEntityStats.h"
#include "ui/framework/buttons/VButton.h"
#include "ui/widgets/cards/UnitRarityBaseUI.h"

#include <engine/animation/Animator.h>
#include <engine/core/GameObject.h>
#include <engine/core/Ref.h>
#include <engine/math/Color.h>
#include <engine/math/Vector3.h>
#include <engine/render/Material.h>
#include <engine/resources/AssetRef.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/CanvasGroup.h>
#include <engine/ui/Image.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/Text.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>


namespace Vantu::UI {

/// The card view of one unit, building or spell kind: a portrait chosen by
/// tier and rarity, rarity frames and a set of badges each owner switches on
/// as it needs. In the battle hand it shades itself while the player lacks
/// the energy to play it. A pooled element, mostly made by the card lists;
/// its tweens run on the card itself, on real time. The inventory card
/// derives from it.
class UnitCard : public Element {
public:
    using ClickHandler = std::function<void(UnitCard*)>;

    static const Color WHITE;
    static const Color INACTIVE_COLOR;
    static const Color POWER_GREEN;
    static const Color POWER_RED;

    /// The shown power: the power rating cut to a multiple of 5.
    static int ShownPower(int powerRating) { return powerRating / 5 * 5; }
    /// The power badge's colour of a shown power against a reference: white
    /// without one; against a negative reference (the card to be replaced)
    /// the power is negated, so the comparison mirrors.
    static Color PowerColor(int shownPower, int referencePower);

    using Element::GetComponent;
    /// Its tweens' host is the card itself, so StopAllAnimation reaches them all.
    Component* GetComponent(std::type_index type) override;

    void OnTakeFromPool() override;
    void OnReturnedToPool() override;

    // Set-up
    virtual void Init(MortalEntityType entityType, ClickHandler onClick, bool checkEnergy);
    virtual void Reinit();
    void SetEnemy();
    bool IsEnemy() const { return _isEnemy; }
    MortalEntityType GetEntityType() const { return _entityType; }
    void SetRarity(MortalEntityRarity mortalRarity);

    const MortalEntityStats& EntityStats() const { return _entityStats; }
    VButton* Button() const { return _button.Get(); }
    ::RectTransform* RectTransform();
    const std::vector<Ref<UnitRarityBaseUI>>& UnitRarityUI() const { return _rarityUI; }
    GameObject* EnergyContainer() const { return _energyContainer.Get(); }
    virtual GameObject* GetEnergyContainer() { return EnergyContainer(); }
    bool IsSelected() const { return _isSelected; }

    // Badges
    void EnableEnergyInfo();
    void DisableEnergyInfo();
    void EnableLevelInfo(bool applyLevel);
    void DisableLevelInfo();
    void EnableNameInfo();
    void DisableNameInfo();
    virtual void EnableLockedInfo();
    virtual void DisableLockInfo();
    void EnablePowerInfo(int referencePower);
    void DisablePowerInfo();
    virtual void SetActiveDeckInfo(bool value);
    virtual void DisableContainers();
    void ShowQualityContainer(bool isGood);
    void ShowRefreshContainer(bool isGood);

    // Button
    virtual void SetSelected(bool selected);
    void SetClickable(bool clickable);
    void SetIsPointerDownClick(bool pointerDownClick);
    void DisableDefaultAnimation();
    void EnableDefaultAnimation();

    // Looks
    void SetNativeColor();
    void SetSelectedColor();
    void SetEnemyColor();
    void SetInactiveColor();
    void RecolorAvatar(const Color& color);
    virtual void Grayscale(bool isActive);
    virtual void ApplyGrayscaleMaterial();
    virtual void RevertGrayscaleMaterial();

    // Animations
    void PlayAnimationSelect();
    void PlayAnimationDeselect();
    void PlayAnimationShow(float delay);
    void PlayAnimationBubble(float delay);
    TweenPtr PlayAnimationOneShootShake(float angleMin, float angleMax);
    void PlayAnimationLoopShake();
    void StopAllAnimation();

    // Animator hooks; the last two are the level-up clip's events.
    virtual void StartFillingAnimation();
    virtual void FinishFillingAnimation();
    virtual void AnimatorLevelIncreace();
    virtual void AnimatorIncreaceFinished();

    VANTU_FIELDS(Element, _button, _content, _emptyCard, _avatarImage, _holderAvatar, _energyContainer, _levelContainer,
                 _lockedContainer, _nameContainer, _powerContainer, _grayscaleRarity, _rarityUI, _energyText,
                 _unitNameText, _levelText, _powerText, _selectedGo, _deckSelected, _fillOutline, _inactiveFill,
                 _inactiveOutline, _buttonCanvas, _contentCanvas, _goodQualityContainer, _badQualityContainer,
                 _badRefreshObject, _refreshObjectsContainer, _grayscaleMaterial)
    const char* TypeName() const override { return "UnitCard"; }

protected:
    void Awake() override;
    void Update() override;

    /// The animator parameter ids of the upgrade fill: the bool "FillStarted"
    /// and the trigger "FillFinish".
    static const int _animatorStartFillingFlag;
    static const int _animatorFinishFillingTrigger;

    /// Called when the level-increase clip ends; the inventory card adds its handlers.
    std::function<void()> _onAnimatorIncreaseFinished;
    Ref<::Animator> _animator;

    Ref<VButton> _button;
    Ref<::RectTransform> _content;
    Ref<GameObject> _emptyCard;
    Ref<Image> _avatarImage;
    Ref<GameObject> _holderAvatar;
    Ref<GameObject> _energyContainer;
    Ref<GameObject> _levelContainer;
    Ref<GameObject> _lockedContainer;
    Ref<GameObject> _nameContainer;
    Ref<GameObject> _powerContainer;
    /// Optional: shown together with the grey look.
    Ref<GameObject> _grayscaleRarity;
    std::vector<Ref<UnitRarityBaseUI>> _rarityUI;
    Ref<Text> _energyText;
    Ref<Text> _unitNameText;
    Ref<Text> _levelText;
    Ref<Text> _powerText;
    Ref<GameObject> _selectedGo;
    Ref<GameObject> _deckSelected;
    /// The upgrade-progress outline; owners set its fill.
    Ref<Image> _fillOutline;
    /// Optional: the battle hand's energy shading.
    Ref<Image> _inactiveFill;
    Ref<Image> _inactiveOutline;
    Ref<CanvasGroup> _buttonCanvas;
    Ref<CanvasGroup> _contentCanvas;
    // Optional quality and refresh markers.
    Ref<GameObject> _goodQualityContainer;
    Ref<GameObject> _badQualityContainer;
    Ref<GameObject> _badRefreshObject;
    Ref<GameObject> _refreshObjectsContainer;
    /// The template of the grey look.
    AssetRef<Material> _grayscaleMaterial;

    MortalEntityType _entityType = MortalEntityType::None;
    MortalEntityStats _entityStats;
    MortalEntityStats _entityBaseStats;
    UIConfig::CardImage _myImages;
    bool _checkEnergy = false;
    bool _isSelected = false;
    bool _isEnemy = false;
    Vector3 _energyStartScale = Vector3::one();
    VButton::ButtonAnimationType _defaultAnimationType = VButton::ButtonAnimationType::Scale;

private:
    /// Activates or deactivates an object the template may leave out.
    static void SetActive(const Ref<GameObject>& object, bool active);
    void ApplyEnergyShading();
    void SetPortrait(const std::string& sprite);
    void RecomputeStats();
    /// The kind's card data from the UI config (an empty record without one).
    void RefreshCardData();
    void AddClickHandler(ClickHandler onClick);

    // Tween builders on the card's host; targets are local values.
    TweenPtr MoveTo(Transform* target, Vector3 to, float duration);
    TweenPtr ScaleTo(Transform* target, Vector3 to, float duration);
    TweenPtr RotateTo(Transform* target, Vector3 to, float duration);
    TweenPtr MoveToward(Transform* target, Vector3 to, float duration);
    TweenPtr ScaleToward(Transform* target, Vector3 to, float duration);
    TweenPtr Fade(CanvasGroup* group, float from, float to, float duration);
    TweenPtr Delayed(float delay, TweenPtr tween);

    Ref<::RectTransform> _rectTransform;
    /// The portrait's sprite name as last set.
    std::string _portraitSprite;
    bool _portraitSet = false;
    /// The card's own copy of the grey material, made on first use.
    std::unique_ptr<Material> _grayscaleCopy;
    /// Each handler added by Init is a distinct listener, so they accumulate.
    std::uintptr_t _nextClickToken = 1;
};

}  // namespace Vantu::UI
