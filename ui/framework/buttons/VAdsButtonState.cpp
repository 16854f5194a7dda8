/*
 * Draws the state of a rewarded-ad button along two separate paths. SetState is pushed by the
 * button when its state is worked out and shows at most one of three faces. Update polls the limit
 * each frame and refreshes the counter, the timer, the button's sprite and its text colour. Both
 * rely on InitComponents having found the parent button, which happens in Awake or in the first
 * SetState, whichever comes first.
 */
#include "ui/framework/buttons/VAdsButtonState.h"

#include "core/app/Services.h"
#include "core/services/ads/IAdsService.h"
#include "ui/framework/buttons/UIButtonBlinkAnimation.h"
#include "ui/widgets/UIHelper.h"

#include <engine/core/GameObject.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/text/Format.h>
#include <engine/ui/Image.h>
#include <engine/ui/Sprite.h>
#include <engine/ui/Text.h>
#include <engine/ui/UIFields.h>

namespace Vantu::UI {
namespace {

void Show(const Ref<GameObject>& object, bool active) {
    if (GameObject* target = object.Get()) target->SetActive(active);
}

}  // namespace

// Only the links and colours set in a template are visited. The button, its image and text, the
// blink and the default look are left out because InitComponents finds them at run time.
void VAdsButtonState::VisitFields(FieldVisitor& v) {
    BaseUI::VisitFields(v);
    ::Visit(v, "_rewardReadyObject", _rewardReadyObject);
    ::Visit(v, "_rewardLoadingObject", _rewardLoadingObject);
    ::Visit(v, "_skipItObject", _skipItObject);
    ::Visit(v, "_restrictionContainer", _restrictionContainer);
    ::Visit(v, "_timerContainer", _timerContainer);
    ::Visit(v, "_countContainer", _countContainer);
    ::Visit(v, "_timerText", _timerText);
    ::Visit(v, "_countText", _countText);
    VisitSpriteField(v, "_buttonDisabledSprite", _buttonDisabledSprite);
    ::Visit(v, "_buttonDisabledTextColor", _buttonDisabledTextColor);
}

void VAdsButtonState::Awake() {
    BaseUI::Awake();
    // The button may already have called SetState, which does the same lookup, so it is not
    // repeated here.
    if (_vAdsButton == nullptr) InitComponents();
}

void VAdsButtonState::InitComponents() {
    VAdsButton* button = GetComponentInParent<VAdsButton>(true);
    _vAdsButton = button;
    // The link stays null here, so the next SetState tries the search again.
    if (button == nullptr) return;
    _buttonAnimation = button->GetComponent<UIButtonBlinkAnimation>();
    Image* image = button->GetComponentInChildren<Image>(true);
    Text* text = button->GetComponentInChildren<Text>(true);
    _vButtonImage = image;
    _vButtonText = text;
    // Has to be read before Update first applies the disabled look; read later, the grey sprite
    // and colour could be stored as the default.
    if (image != nullptr) _buttonDefaultSprite = image->sprite();
    if (text != nullptr) _buttonDefaultTextColor = text->color();
}

AdsConfig::RvLimitData VAdsButtonState::CurrentLimit() const {
    const VAdsButton* button = _vAdsButton.Get();
    IAdsService* ads = Services::Ads();
    return button != nullptr && ads != nullptr ? ads->GetRvLimitData(button->GetRvLimitType())
                                               : AdsConfig::RvLimitData{};
}

void VAdsButtonState::SetState(VAdsButton::AdsButtonState state) {
    if (_vAdsButton == nullptr) InitComponents();
    _state = state;
    Show(_rewardReadyObject, false);
    Show(_rewardLoadingObject, false);
    Show(_skipItObject, false);

    const VAdsButton* button = _vAdsButton.Get();
    // Once a limited kind has no attempts left, the three faces stay hidden whatever was asked
    // for: RewardedReady with 0 attempts is stored as LimitReached. A button of kind None skips
    // this check.
    if (button != nullptr && button->GetRvLimitType() != AdsConfig::RvLimitType::None && CurrentLimit().GeAttempts() <= 0) {
        _state = VAdsButton::AdsButtonState::LimitReached;
        return;
    }
    switch (_state) {
        case VAdsButton::AdsButtonState::SkipItAvailable: Show(_skipItObject, true); break;
        case VAdsButton::AdsButtonState::RewardedLoading: Show(_rewardLoadingObject, true); break;
        case VAdsButton::AdsButtonState::RewardedReady: Show(_rewardReadyObject, true); break;
        case VAdsButton::AdsButtonState::LimitReached: break;
    }
}

void VAdsButtonState::Update() {
    const VAdsButton* button = _vAdsButton.Get();
    IAdsService* ads = Services::Ads();
    // Without the ads service there are no limits to show.
    if (button == nullptr || button->GetRvLimitType() == AdsConfig::RvLimitType::None || ads == nullptr) {
        Show(_restrictionContainer, false);
        return;
    }

    const AdsConfig::RvLimitData limit = CurrentLimit();
    const int attempts = limit.GeAttempts();
    const bool usedUp = attempts <= 0;
    Show(_restrictionContainer, true);
    Show(_timerContainer, usedUp);
    Show(_countContainer, !usedUp);
    if (Image* image = _vButtonImage.Get()) {
        image->SetSprite(usedUp ? _buttonDisabledSprite.Get() : _buttonDefaultSprite.Get());
    }
    if (Text* text = _vButtonText.Get()) text->SetColor(usedUp ? _buttonDisabledTextColor : _buttonDefaultTextColor);
    // Every frame: the blink restarts itself whenever the button is enabled again.
    if (usedUp) {
        if (UIButtonBlinkAnimation* blink = _buttonAnimation.Get()) blink->StopAnimation();
    }
    if (Text* timer = _timerText.Get()) timer->SetText(UIHelper::FormatTimeSmart(ads->GetRewardedCooldown()));
    // With 2 attempts left and an RvCount of 5 the text reads 2/5 Left. Both texts are written
    // every frame, even while their container is hidden.
    if (Text* count = _countText.Get()) count->SetText(::Format("{0}/{1} Left", attempts, limit.RvCount));
}

void VAdsButtonState::SkipitUsed() {
    GameObject* face = _skipItObject.Get();
    // Without a skip-token face the effect is still requested, with null in place of the face's
    // transform.
    UIHelper::PlaySkipitUseParticle(face != nullptr ? face->transform() : nullptr, 1);
}

}  // namespace Vantu::UI
