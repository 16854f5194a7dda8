#pragma once
#include "core/entity/Element.h"
#include "core/services/tweens/Tween.h"
#include "core/types/MetaTypes.h"

#include <engine/core/Ref.h>
#include <engine/math/Color.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

#include <vector>

class Animation;
class GameObject;
class Image;
class RectTransform;
class Text;

namespace Vantu::UI {

/// One line of a reward list: an icon and a count, with the badges of the
/// finish multiplier and of a revenge, a star effect for card packs and an
/// effect while a multiplied amount flies in. Pooled; the finish screen's
/// loot list and the chest rewards list set lines up through Init.
class RewardsItem : public Element {
public:
    int Count = 0;
    Vantu::RewardType RewardType = Vantu::RewardType::None;

    /// Sets the line up for a reward; the count is tweened from 0 when animated.
    virtual void Init(Vantu::RewardType rewardType, int count, bool animated);
    /// Changes the count with the counting animation.
    void SetCount(int count);
    Vantu::RewardType GetRewardType() const { return RewardType; }
    ::Image* GetRewardImage() const { return _rewardImage.Get(); }
    ::Image* Icon() const { return _rewardImage.Get(); }
    ::Text* CountText() const { return _countText.Get(); }
    /// Shows the finish badge "x{value}" in the range's colour and plays it.
    void SetMultiply(float value, const Color& color);
    void PlayEffectAdditive();
    void StopEffectAdditive();
    bool IsFinishBadgeShown() const;

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "RewardsItem"; }

protected:
    /// The icon of the line's reward: the level's first pack for card packs.
    void SetIcon();

private:
    void ShowCount(int count, bool animated);
    void ShowRevengeBadge();
    void SetCountText(int value);
    void PlayBounce();

    Ref<::Image> _rewardImage;
    Ref<::Text> _countText;
    std::vector<Ref<::Animation>> _animControllers;
    Ref<GameObject> _iconParent;
    Ref<GameObject> _multiplyByFinishHolder;
    Ref<::Text> _multiplyByFinishLabel;
    Ref<GameObject> _multiplyByRevengeHolder;
    Ref<::Text> _multiplyByRevengeLabel;
    Ref<GameObject> _particleStar;
    Ref<GameObject> _particleAdditive;
    int _bufferCount = 0;
    TweenPtr _countTween;
};

}  // namespace Vantu::UI
