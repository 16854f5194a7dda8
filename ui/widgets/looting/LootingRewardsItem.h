#pragma once
#include "meta/config/CastleLootingConfig.h"
#include "ui/framework/panels/UIElement.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

class Image;

namespace Vantu::UI {

/// One reward marker along the looting bar: a dot, the reward's icon and a
/// mark once the bar has reached it. Reaching it pays the reward, once per
/// Init: a marker set back to not reached keeps what it paid and does not
/// pay again until it is set up anew.
/// Pooled; the rewards list sets markers up.
class LootingRewardsItem : public UIElement {
public:
    /// Whether a bar filled to `progress` has reached a reward at
    /// `percentage`: a reward exactly at the fill counts, so one at the end
    /// of the bar pays when the bar is full.
    static bool IsReached(float percentage, float progress) { return percentage <= progress; }

    void Init(const Configs::CastleLootBarData::BarReward& barReward);
    /// Marks the reward reached (and pays it) or not, as the fill says.
    void UpdateProgress(float progress);
    void SetPassed(bool isPassed);
    bool IsPassed() const { return _isPassed; }
    const Configs::CastleLootBarData::BarReward& GetBarReward() const { return _barReward; }
    const Configs::CastleLootRewardInfo& GetRewardInfo() const { return _currentRewardInfo; }

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "LootingRewardsItem"; }

private:
    void CollectReward();
    void UpdatePassedState();

    Ref<::Image> _dotImage;
    Ref<::Image> _rewardImage;
    Ref<::Image> _passedImage;
    bool _isPassed = false;
    bool _collected = false;
    Configs::CastleLootBarData::BarReward _barReward;
    Configs::CastleLootRewardInfo _currentRewardInfo;
};

}  // namespace Vantu::UI
