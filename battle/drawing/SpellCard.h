#pragma once
#include "core/services/tweens/Tween.h"
#include "core/types/EntityTypes.h"
#include "ui/framework/panels/BaseUI.h"

#include <engine/core/GameObject.h>
#include <engine/core/Ref.h>
#include <engine/math/AnimationCurve.h>
#include <engine/math/Color.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/Image.h>
#include <engine/ui/Text.h>

#include <functional>

namespace Vantu::UI {

class VAdsButton;

/// A card of the spell bar: its reload fill, the ready overlay with its
/// glow, the uses left of a consumable spell and the selection frame. Its
/// button is a rewarded-ad button with the advertisement switched off, so a
/// tap succeeds at once. The spell bar drives it; it reads the player's
/// reload timer every frame.
class SpellCard : public BaseUI {
public:
    using ClickHandler = std::function<void(SpellCard*)>;

    MortalEntityType SpellType() const { return _spellType; }
    MortalEntityType GetEntityType() const { return _spellType; }
    /// The player's reload progress of the spell.
    float FillProgress() const;
    virtual void Init(ClickHandler onClick);
    void SetClickable(bool clickable);
    virtual void SetSelected(bool selected);
    bool IsSelected() const { return _isSelected; }
    void SetAds(bool available);
    void SetIsPointerDownClick(bool pointerDownClick);

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "SpellCard"; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Ref<VAdsButton> _button;
    Ref<Image> _fillImage;
    Ref<GameObject> _selectedGo;
    Ref<GameObject> _filledGo;
    Ref<Image> _filledSprite;
    AnimationCurve _filledGlowCurve;
    Ref<GameObject> _countContainer;
    Ref<Image> _countBg;
    Ref<Text> _countText;
    Ref<GameObject> _plusContainer;
    Ref<GameObject> _adContainer;
    Ref<GameObject> _bubbleContainer;
    MortalEntityType _spellType = MortalEntityType::None;
    bool _isSelected = false;
    bool _adsAvailable = false;
    ClickHandler _onClick;

private:
    void OnButtonResult(bool success);
    void RestartGlow();
    void SetGlowAlpha(float progress);
    void UpdateCount();

    Color _filledColor = Color::white();
    TweenPtr _glowTween;
};

}  // namespace Vantu::UI
