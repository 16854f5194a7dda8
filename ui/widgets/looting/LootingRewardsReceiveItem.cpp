#include "ui/widgets/looting/LootingRewardsReceiveItem.h"

#include "core/services/tweens/TweenExtensions.h"
#include "ui/widgets/looting/LootingCardPack.h"

#include <engine/core/GameObject.h>
#include <engine/resources/Resources.h>
#include <engine/ui/Image.h>
#include <engine/ui/Text.h>

#include <string>

namespace Vantu::UI {

namespace {

Sprite* LoadSprite(const std::string& path) {
    return !path.empty() && Resources::Exists(path) ? Resources::Load<Sprite>(path) : nullptr;
}

}  // namespace

VANTU_DEFINE_FIELDS(LootingRewardsReceiveItem, UIElement, _rewardImage, _cardPackText, _lifeTime)

void LootingRewardsReceiveItem::Init(const Configs::CastleLootRewardInfo& barReward) {
    const bool isPack = barReward.RewardType == RewardType::CardsPack;
    const MetaConfig::CardsPackData* pack = isPack ? FindLootingCardPack(barReward.CustomProperty) : nullptr;
    if (::Text* text = _cardPackText.Get()) {
        text->gameObject()->SetActive(isPack);
        if (isPack) text->SetText(pack != nullptr ? pack->PackText : std::string());
    }
    if (::Image* image = _rewardImage.Get()) {
        image->SetSprite(LoadSprite(isPack ? (pack != nullptr ? pack->BigImage : std::string()) : barReward.IconReceived));
    }
    StopLifeTween();
    _lifeTween = TweenExtensions::TweenDelay(this, _lifeTime)->OnComplete([this] {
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
