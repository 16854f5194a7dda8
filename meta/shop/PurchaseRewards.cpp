/*
 * Turns a catalogue product into the rewards its purchase grants. The concrete class of the
 * product picks the path: currency and card-pack products give a single reward built from the
 * caller's count, while starter packs and offers ignore that count and have their configured list
 * converted entry by entry.
 */
#include "meta/shop/PurchaseRewards.h"

namespace Vantu::Managers {

namespace {

GlobalRewardData Reward(RewardType type, int count) {
    GlobalRewardData reward;
    reward.RewardType = type;
    reward.Count = count;
    reward.FlowReason = CurrencyFlowReason::IAP;
    reward.FlowPlace = CurrencyFlowPlace::IAPShop;
    return reward;
}

}  // namespace

GlobalRewardData PurchaseRewards::FromConfig(const PurchasesConfig::PurchasesDataReward& reward) {
    GlobalRewardData result = Reward(reward.RewardType, reward.Amount);
    // Only card packs and chests read the custom property; for other types it is left out of the
    // result.
    if (reward.RewardType == RewardType::CardsPack || reward.RewardType == RewardType::Chest) {
        result.SetCardPackCode(reward.CustomProperty);
    }
    return result;
}

std::vector<GlobalRewardData> PurchaseRewards::Of(const PurchasesConfig::PurchaseBase& purchase, int count) {
    using P = PurchasesConfig;
    if (dynamic_cast<const P::PurchaseCrystals*>(&purchase)) return {Reward(RewardType::Gems, count)};
    if (dynamic_cast<const P::PurchaseCoins*>(&purchase)) return {Reward(RewardType::Coins, count)};
    if (dynamic_cast<const P::PurchaseSkipits*>(&purchase)) return {Reward(RewardType::Skipit, count)};
    if (const auto* packs = dynamic_cast<const P::PurchaseCardPacks*>(&purchase)) {
        GlobalRewardData reward = Reward(RewardType::CardsPack, count);
        // Tier and index share one number: tier 3, index 2 gives 32. Codes stay distinct only
        // while the index is below 10.
        reward.SetCardPackCode(packs->CardPacksTier * 10 + packs->CardPacksIndex);
        return {reward};
    }
    // Stays null for a product of none of the listed classes, which then yields an empty vector.
    const std::vector<P::PurchasesDataReward>* list = nullptr;
    if (const auto* starter = dynamic_cast<const P::PurchaseStarterPacks*>(&purchase)) list = &starter->Rewards;
    if (const auto* offer = dynamic_cast<const P::OfferPurchase*>(&purchase)) list = &offer->Rewards;
    std::vector<GlobalRewardData> rewards;
    if (list != nullptr) {
        for (const P::PurchasesDataReward& reward : *list) rewards.push_back(FromConfig(reward));
    }
    return rewards;
}

}  // namespace Vantu::Managers
