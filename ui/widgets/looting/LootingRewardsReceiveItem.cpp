/*
 * Fills the icon from a won reward, then starts a delay tween that hands the object back to its
 * pool. The tween is held in _lifeTween, and both a new Init and a return to the pool stop it.
 */
#include "ui/widgets/looting/LootingRewardsReceiveItem.h"

#include "core/services/tweens/TweenExtensions.h"
#include "meta/config/MetaConfig.h"
#include "ui/widgets/UIHelper.h"

#include <engine/core/GameObject.h>
#include <engine/ui/Image.h>
#include <engine/ui/Text.h>

#include <string>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(LootingRewardsReceiveItem, UIElement, _rewardImage, _cardPackText, _lifeTime)

void LootingRewardsReceiveItem::Init(const Configs::CastleLootRewardInfo& barReward) {
    const bool isPack = barReward.RewardType == RewardType::CardsPack;
    // For a pack missing from the config, the text and the sprite name below are both empty.
    const MetaConfig::CardsPackData* pack = isPack ? MetaConfig::FindCardsPack(barReward.CustomProperty) : nullptr;
    if (::Text* text = _cardPackText.Get()) {
        text->gameObject()->SetActive(isPack);
        if (isPack) text->SetText(pack != nullptr ? pack->PackText : std::string());
    }
    if (::Image* image = _rewardImage.Get()) {
        const std::string sprite = isPack ? (pack != nullptr ? pack->BigImage : std::string()) : barReward.IconReceived;
        image->SetSprite(UIHelper::LoadSprite(sprite));
    }
    // Without this, a countdown from an earlier Init would cut the new showing short.
    StopLifeTween();
    _lifeTween = TweenExtensions::TweenDelay(this, _lifeTime)->OnComplete([this] {
        // Dropped first, so the return to the pool does not stop a tween that is just completing.
        _lifeTween.reset();
        ReturnToPool();
    });
}

void LootingRewardsReceiveItem::OnReturnedToPool() {
    StopLifeTween();
    UIElement::OnReturnedToPool();
}

void LootingRewardsReceiveItem::StopLifeTween() {
    if (!_lifeTween) return;
    _lifeTween->Stop();
    _lifeTween.reset();
}

}  // namespace Vantu::UI
