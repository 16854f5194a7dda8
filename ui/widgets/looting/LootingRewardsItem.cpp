/*
 * Sets up one marker from a configured reward, repaints it as the fill passes it and pays the
 * reward out. Init resolves the reward's data and resets both flags, so it must run before any
 * progress is fed in. UpdateProgress compares the fill with the reward's share and calls SetPassed
 * only on a change; the first reach goes on to CollectReward, which branches on the reward type
 * and ends by raising events.
 */
#include "ui/widgets/looting/LootingRewardsItem.h"

#include "core/app/IWalletService.h"
#include "core/app/Services.h"
#include "core/events/GameEvents.h"
#include "core/managers/CardPacksHelper.h"
#include "core/managers/InvasionsManager.h"
#include "core/util/RectExtensions.h"
#include "meta/config/MetaConfig.h"
#include "ui/widgets/UIHelper.h"

#include <engine/core/GameObject.h>
#include <engine/math/Color.h>
#include <engine/ui/Image.h>

#include <string>

namespace Vantu::UI {

namespace {

/// How far apart the flying icons of a currency reward start.
constexpr float FLIGHT_OFFSET = 25.0f;
constexpr Color DOT_PASSED{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color DOT_AHEAD{0.42f, 0.45f, 0.54f, 1.0f};

}  // namespace

VANTU_DEFINE_FIELDS(LootingRewardsItem, UIElement, _dotImage, _rewardImage, _passedImage)

void LootingRewardsItem::Init(const Configs::CastleLootBarData::BarReward& barReward) {
    _barReward = barReward;
    _currentRewardInfo = Configs::CastleLootingConfig::GetRewardData(barReward);
    if (::Image* image = _rewardImage.Get()) {
        std::string sprite = _currentRewardInfo.Icon;
        // A card pack takes its picture from the pack's config, looked up by CustomProperty. An
        // unknown pack gives an empty sprite name, not the reward's own icon.
        if (_currentRewardInfo.RewardType == RewardType::CardsPack) {
            const MetaConfig::CardsPackData* pack = MetaConfig::FindCardsPack(_currentRewardInfo.CustomProperty);
            sprite = pack != nullptr ? pack->SmallImage : std::string();
        }
        image->SetSprite(UIHelper::LoadSprite(sprite));
    }
    // A pooled marker still carries the flags of its last reward. With _collected left true, the
    // new reward would never be paid.
    _isPassed = false;
    _collected = false;
    UpdatePassedState();
}

void LootingRewardsItem::UpdateProgress(float progress) {
    // For a reward at 0.5, a fill of 0.49 leaves it ahead and 0.5 reaches it.
    const bool passed = IsReached(_barReward.Percentage, progress);
    if (passed != _isPassed) SetPassed(passed);
}

void LootingRewardsItem::SetPassed(bool isPassed) {
    _isPassed = isPassed;
    UpdatePassedState();
    // The fill may fall back: 0.6, 0.4, 0.6 over a reward at 0.5 passes it twice, but _collected
    // lets only the first pass pay.
    if (isPassed && !_collected) CollectReward();
}

void LootingRewardsItem::UpdatePassedState() {
    if (::Image* dot = _dotImage.Get()) dot->SetColor(_isPassed ? DOT_PASSED : DOT_AHEAD);
    if (::Image* passed = _passedImage.Get()) passed->gameObject()->SetActive(_isPassed);
}

void LootingRewardsItem::CollectReward() {
    // Set before paying, so a handler of the events below that leads back into SetPassed cannot
    // pay again.
    _collected = true;
    const Configs::CastleLootRewardInfo& info = _currentRewardInfo;
    const ::Image* image = _rewardImage.Get();
    const Vector3 from = RectExtensions::GetAnchoredScreenPosition3D(image != nullptr ? image->transform() : nullptr);
    IWalletService* wallet = Services::Wallet();
    switch (info.RewardType) {
        case RewardType::Coins:
        case RewardType::Bricks:
            if (wallet != nullptr) wallet->AddAnimatedInLevelReward(info.RewardType, info.Count, nullptr, from, FLIGHT_OFFSET);
            break;
        case RewardType::CardsPack:
            // One call per pack; a count of zero adds none, though the event is still raised.
            for (int i = 0; i < info.Count; ++i) Managers::CardPacksHelper::AddLevelCardPack(info.CustomProperty);
            Raise(GameEvents::OnCastleLootingCardsReceived);
            break;
        case RewardType::Shield:
            Managers::InvasionsManager::AddShield();
            Raise(GameEvents::OnCastleLootingShieldCollected);
            break;
        case RewardType::SomeBooster:
            if (wallet != nullptr) wallet->AddLevelReward(info.RewardType, info.Count);
            break;
        case RewardType::CoinsSmallPack:
            // The amount comes from MetaConfig, not from info.Count, and is paid as plain Coins.
            if (wallet != nullptr) {
                wallet->AddAnimatedInLevelReward(RewardType::Coins, MetaConfig::SmallBunchReward(), nullptr, from,
                                                 FLIGHT_OFFSET);
            }
            Raise(GameEvents::OnCastleLootingMediumCoinsBunchReceived);
            break;
        case RewardType::CoinsBigPack:
            if (wallet != nullptr) {
                wallet->AddAnimatedInLevelReward(RewardType::Coins, MetaConfig::BigBunchReward(), nullptr, from,
                                                 FLIGHT_OFFSET);
            }
            Raise(GameEvents::OnCastleLootingBigCoinsBunchReceived);
            break;
        default:
            break;
    }
    // Raised for every type, the default case included. The pointer is to this marker's own
    // member, which the next Init overwrites.
    Raise(GameEvents::OnCastleLootingRewardCollected, &_currentRewardInfo);
}

}  // namespace Vantu::UI
