#pragma once
#include "battle/screens/finish/MultiplierRange.h"
#include "ui/framework/panels/BaseUI.h"

#include <engine/core/Ref.h>
#include <engine/math/Color.h>
#include <engine/resources/AssetRef.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

#include <string>
#include <vector>

class Animation;
struct AnimationClip;
class AnimatorController;
class RectTransform;

namespace Vantu::UI {

class PopupUI;

/// The reward multiplier bar of the finish screen: a needle swings over a
/// fan of coloured ranges, each worth a multiplier of the level's coins.
/// The needle's angle is read from its object's rotation; the range under
/// it is highlighted every frame, and claiming stops the swing there.
///
/// The swing clips play on `_animBar` and the claim pulse on `_animArrow`;
/// their motion is authored as clip curves in `_clips` (the legacy player
/// only keeps time), which this bar applies after the animations moved on.
class MultiplierBarUI : public BaseUI {
public:
    static constexpr const char* BAR_ARROW_ANIMATION = "ArrowLoop";
    static constexpr const char* BAR_ARROW_ANIMATION_SLOWED = "ArrowLoopSlowed";

    enum class ArrowPlayMode { Default = 0, SlowDown = 1, SlowDownAndShowTip = 2 };

    using RangeData = MultiplierRangeData;
    using RangeContainer = MultiplierRangeContainer;

    /// Starts the swing afresh: glows off, the clip of the mode, the tip for
    /// SlowDownAndShowTip.
    void Play(ArrowPlayMode arrowPlayMode);
    /// Stops the needle where it is: the multiplier of the range under it
    /// (its glows lit), else the first range's.
    void Claim(float& multiplier);
    /// Hides the glows of every range.
    void Free();
    /// The range under the needle, or 0 and transparent black when it is in none.
    void GetValue(float& value, ::Color& color);
    /// The view of the range under the needle, or null.
    RangeContainer* GetContrainer();

    /// The needle's rotation in degrees, counter-clockwise positive. Every
    /// read also follows the swing and announces each reversal.
    float ArrowAngle();

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "MultiplierBarUI"; }

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    /// Index of the first range holding the needle, or -1.
    int CurrentRangeIndex();
    /// The container of the first range equal to the one at `rangeIndex`.
    RangeContainer* ContainerOf(int rangeIndex);
    void ShowTip();
    void HideTip();
    void TakeClips();
    /// Poses what the animation plays; `posedClip` remembers the clip posed last.
    void ApplyClips(::Animation* animation, std::string& posedClip);
    static void PoseClip(::Animation& animation, const AnimationClip& clip, float time);

    std::vector<RangeData> _ranges;
    std::vector<RangeContainer> _containers;
    Ref<::Animation> _animBar;
    Ref<::Animation> _animArrow;
    Ref<::RectTransform> _holderPoints;
    /// The curves of the swing clips and of the claim pulse.
    AssetRef<AnimatorController> _clips;

    float _previousArrowAngle = 0.0f;
    float _previousArrowDirection = 1.0f;
    Ref<PopupUI> _tip;
    std::string _posedBarClip;
    std::string _posedArrowClip;
};

}  // namespace Vantu::UI
