#pragma once
#include "ui/framework/buttons/VAdsButton.h"
#include "ui/framework/panels/BaseUI.h"

#include <engine/core/Ref.h>
#include <engine/math/Color.h>

class GameObject;
class Image;
class Sprite;
class Text;

namespace Vantu::UI {

class UIButtonBlinkAnimation;

/// The face of a rewarded-ad button: ready, loading or skip token, and,
/// for a limited kind, the attempts left today or, once none are left, the
/// time until the limits reset with the button greyed out.
class VAdsButtonState : public BaseUI {
public:
    /// Finds the button among the parents, and on it the blink animation and
    /// the first image and text, whose look becomes the default.
    void InitComponents();
    /// Shows the face of `state`; none once the day's attempts are used up.
    void SetState(VAdsButton::AdsButtonState state);
    /// The skip-token effect on the skip-token face.
    void SkipitUsed();

    void VisitFields(FieldVisitor& v) override;
    const char* TypeName() const override { return "VAdsButtonState"; }

protected:
    void Awake() override;
    void Update() override;

private:
    /// The limit entry of the button's kind; the empty entry without a button or ads service.
    AdsConfig::RvLimitData CurrentLimit() const;

    Ref<GameObject> _rewardReadyObject;
    Ref<GameObject> _rewardLoadingObject;
    Ref<GameObject> _skipItObject;
    Ref<GameObject> _restrictionContainer;
    Ref<GameObject> _timerContainer;
    Ref<GameObject> _countContainer;
    Ref<Text> _timerText;
    Ref<Text> _countText;
    Ref<Sprite> _buttonDisabledSprite;
    Color _buttonDisabledTextColor = Color::gray();
    Ref<UIButtonBlinkAnimation> _buttonAnimation;
    VAdsButton::AdsButtonState _state = VAdsButton::AdsButtonState::RewardedReady;
    Ref<VAdsButton> _vAdsButton;
    Ref<Image> _vButtonImage;
    Ref<Text> _vButtonText;
    Ref<Sprite> _buttonDefaultSprite;
    Color _buttonDefaultTextColor = Color::white();
};

}  // namespace Vantu::UI
