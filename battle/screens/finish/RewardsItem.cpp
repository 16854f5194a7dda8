/*
 * Builds and updates one reward line: its icon, count and badges. Init stores the reward type
 * first, because the revenge badge and the icon both read it back from the field, and finishes in
 * ShowCount, which SetCount also uses. ShowCount writes the number at once or tweens towards it,
 * and _bufferCount carries the starting value from one call to the next. The finish badge and the
 * additive effect start hidden in Init and are switched on later by their own calls.
 */
#include "battle/screens/finish/RewardsItem.h"

#include "battle/screens/finish/LevelCardPacks.h"
#include "core/managers/CardPacksHelper.h"
#include "core/managers/InvasionsManager.h"
#include "core/services/tweens/TweenExtensions.h"
#include "core/util/Debug.h"
#include "core/util/ExtensionMethods.h"
#include "ui/widgets/UIHelper.h"

#include <engine/animation/Animation.h>
#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/text/Format.h>
#include <engine/ui/Image.h>
#include <engine/ui/Text.h>

#include <exception>
#include <string>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::UI {
namespace {

constexpr float COUNT_ANIMATION_TIME = 0.3f;
constexpr float BIG_ICON_SCALE = 1.5f;

void SetObjectActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* live = object.Get()) live->SetActive(active);
}

}  // namespace

VANTU_DEFINE_FIELDS(RewardsItem, Element, _rewardImage, _countText, _animControllers, _iconParent,
                    _multiplyByFinishHolder, _multiplyByFinishLabel, _multiplyByRevengeHolder, _multiplyByRevengeLabel,
                    _particleStar, _particleAdditive)

void RewardsItem::Init(Vantu::RewardType rewardType, int count, bool animated) {
    RewardType = rewardType;
    const bool isPack = rewardType == Vantu::RewardType::CardsPack;
    if (::Text* text = _countText.Get()) text->gameObject()->SetActive(!isPack);
    SetObjectActive(_particleStar, isPack);
    // Lines are reused, so effects and badges left on by the previous reward are switched off
    // here.
    SetObjectActive(_particleAdditive, false);
    SetObjectActive(_multiplyByFinishHolder, false);
    // A reused line has to count up from 0, not from the amount of its previous reward, so this
    // comes before ShowCount.
    _bufferCount = 0;

    if (GameObject* iconParent = _iconParent.Get()) {
        // The scale is written in both cases: a line that showed coins at 1.5 goes back to 1 when
        // it is reused for a plain reward.
        const bool big = rewardType == Vantu::RewardType::Coins || isPack;
        const float scale = big ? BIG_ICON_SCALE : 1.0f;
        iconParent->transform()->SetLocalScale(Vector3{scale, scale, scale});
    }
    ShowRevengeBadge();
    SetIcon();
    ShowCount(count, animated);
}

void RewardsItem::ShowRevengeBadge() {
    const bool multiplied =
        Managers::InvasionsManager::IsRevengeInProgress() &&
        Managers::InvasionsManager::IsRewardShouldBeMultiplied(RewardType);
    // Called with false as well, so that a badge from an earlier use disappears.
    SetObjectActive(_multiplyByRevengeHolder, multiplied);
    if (::Text* label = _multiplyByRevengeLabel.Get(); multiplied && label != nullptr) {
        // Only bricks are raised by a revenge, by the raid's factor.
        label->SetText(Format("x{0}", Managers::InvasionsManager::GetCurrentRevengeRewardFactor()));
    }
}

void RewardsItem::SetIcon() {
    ::Image* image = _rewardImage.Get();
    if (image == nullptr) return;
    if (RewardType == Vantu::RewardType::CardsPack) {
        // Only the first pack gives the picture, and front() requires the level's pack list to
        // hold at least one entry.
        const int firstPack = Managers::CardPacksHelper::UnpackLevelCardPacks().front();
        image->SetSprite(UIHelper::LoadSprite(LevelCardPacks::SmallImage(firstPack)));
        return;
    }
    // If the lookup or the load throws, the error is logged and the image keeps its sprite; Init
    // still goes on to show the count.
    try {
        image->SetSprite(UIHelper::LoadSprite(UIHelper::GetRewardInfo(RewardType).Normal()));
    } catch (const std::exception& error) {
        Debug::LogError(error.what());
    }
}

void RewardsItem::SetCount(int count) { ShowCount(count, true); }

void RewardsItem::ShowCount(int count, bool animated) {
    // Count holds the final amount at once, even while the text is still counting towards it.
    Count = count;
    // Stopped for the plain case too, or a running tween would overwrite the number written below.
    if (_countTween) _countTween->Stop();
    if (!animated) {
        SetCountText(count);
    } else {
        // The start is the previous target, not the number on screen. After Init with 40,
        // SetCount(60) runs from 40 to 60, even if the first tween had only reached 25.
        _countTween = TweenExtensions::TweenTo(this, static_cast<float>(_bufferCount), static_cast<float>(count),
                                               COUNT_ANIMATION_TIME, [this](float value) {
                                                   // The tween yields fractions, so the text gets the
                                                   // rounded value; the bounce is started again on each
                                                   // step.
                                                   SetCountText(ExtensionMethods::RoundToInt(value));
                                                   PlayBounce();
                                               });
    }
    _bufferCount = count;
}

void RewardsItem::SetCountText(int value) {
    if (::Text* text = _countText.Get()) text->SetText(std::to_string(value));
}

void RewardsItem::PlayBounce() {
    for (const Ref<::Animation>& animation : _animControllers) {
        if (::Animation* live = animation.Get()) live->Play();
    }
}

void RewardsItem::SetMultiply(float value, const Color& color) {
    SetObjectActive(_multiplyByFinishHolder, true);
    if (GameObject* holder = _multiplyByFinishHolder.Get()) {
        if (auto* animation = holder->GetComponent<::Animation>()) animation->Play();
    }
    if (::Text* label = _multiplyByFinishLabel.Get()) {
        label->SetText(Format("x{0}", value));
        label->SetColor(color);
    }
}

bool RewardsItem::IsFinishBadgeShown() const {
    // Reads the holder's own flag, so the answer does not depend on whether the line itself is
    // visible.
    const GameObject* holder = _multiplyByFinishHolder.Get();
    return holder != nullptr && holder->activeSelf();
}

void RewardsItem::PlayEffectAdditive() { SetObjectActive(_particleAdditive, true); }

void RewardsItem::StopEffectAdditive() { SetObjectActive(_particleAdditive, false); }

}  // namespace Vantu::UI
