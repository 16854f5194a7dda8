#include "meta/config/CastleLootingConfig.h"

#include "core/config/CastlesConfig.h"
#include "meta/RewardData.h"

namespace Vantu::Configs {

RewardData CastleLootRewardInfo::GetRewardData(const RewardSettings& castleRewards) const {
    // The coin bunches are placeholders in the loot tables: their worth grows
    // with the castle, so they turn into plain coins of the castle's amount.
    switch (RewardType) {
        case Vantu::RewardType::CoinsSmallPack:
            return RewardData{Vantu::RewardType::Coins, castleRewards.CoinsSmallBunch};
        case Vantu::RewardType::CoinsBigPack:
            return RewardData{Vantu::RewardType::Coins, castleRewards.CoinsBigBunch};
        default:
            return RewardData{RewardType, Count};
    }
}

}  // namespace Vantu::Configs
