#pragma once
#include "core/services/tweens/Tween.h"
#include "meta/config/CastleLootingConfig.h"
#include "ui/framework/panels/UIElement.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

class Image;
class Text;

namespace Vantu::UI {

/// The short-lived icon of a card pack or shield just won on the looting
/// bar: the pack's big picture and text, or the reward's received icon. It
/// goes back to its pool after its life time (game seconds).
class LootingRewardsReceiveItem : public UIElement {
public:
    void Init(const Configs::CastleLootRewardInfo& barReward);

    float LifeTime() const { return _lifeTime; }

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "LootingRewardsReceiveItem"; }

protected:
    void OnReturnedToPool() override;

private:
    void StopLifeTween();

    Ref<::Image> _rewardImage;
    Ref<::Text> _cardPackText;
    float _lifeTime = 1.5f;
    TweenPtr _lifeTween;
};

}  // namespace Vantu::UI
