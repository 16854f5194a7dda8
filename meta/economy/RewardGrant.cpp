#include "meta/economy/RewardGrant.h"

#include "core/app/IWalletService.h"
#include "core/app/Services.h"
#include "core/managers/InventoryManager.h"
#include "core/util/Debug.h"

#include <array>
#include <string>
#include <utility>

namespace Vantu::Managers {

namespace {

constexpr std::array BOOSTER_SPELLS{
    std::pair{RewardType::BoosterMeteor, MortalEntityType::FireballConsumSpell},
    std::pair{RewardType::BoosterArrows, MortalEntityType::ArrowsHeilSpell},
    std::pair{RewardType::BoosterRage, MortalEntityType::RageSpell},
};

// How far apart the flying icons start, and how many fly for an amount.
constexpr float FLIGHT_OFFSET_FACTOR = 50.0f;
constexpr int FLIGHT_ICONS = 30;

// The currencies that fly into a counter, as the wallet converts them.
bool IsWalletReward(RewardType type) {
    switch (type) {
        case RewardType::Coins:
        case RewardType::CoinsSmallPack:
        case RewardType::CoinsBigPack:
        case RewardType::Bricks:
        case RewardType::Skipit:
        case RewardType::Gems: return true;
        default: return false;
    }
}

// Currencies: the wallet takes `onLanded` along with a flight (and so
// decides when it runs); PvP tickets and raid points have no counter to fly to.
bool GrantToWallet(const RewardData& reward, CurrencyFlowReason reason, CurrencyFlowPlace place,
                   ::RectTransform* flightStart, std::function<void()>& onLanded) {
    IWalletService* wallet = Services::Wallet();
    if (wallet == nullptr) {
        // Only a world without the services scene (a tool, a test) lacks it.
        Debug::LogWarning(std::string("Rewards: no wallet to take ") + ToString(reward.RewardType));
        return false;
    }
    if (IsWalletReward(reward.RewardType)) {
        // One skip token is one icon; other amounts fly as a handful.
        const int icons = reward.RewardType == RewardType::Skipit ? reward.Count : FLIGHT_ICONS;
        std::function<void()> landed = std::exchange(onLanded, nullptr);
        wallet->AddAnimatedWallet(wallet->RewardToWalletType(reward.RewardType), reason, place, reward.Count,
                                  std::move(landed), flightStart, FLIGHT_OFFSET_FACTOR, icons);
        return true;
    }
    const WalletType walletType =
        reward.RewardType == RewardType::PvpTickets ? WalletType::PvpTickets : WalletType::RaidPoint;
    wallet->AddWallet(walletType, reason, place, reward.Count, false);
    return true;
}

}  // namespace

MortalEntityType RewardGrant::BoosterSpell(RewardType rewardType) {
    for (const auto& [booster, spell] : BOOSTER_SPELLS) {
        if (booster == rewardType) return spell;
    }
    return MortalEntityType::None;
}

bool RewardGrant::Grant(const RewardData& reward, CurrencyFlowReason flowReason, CurrencyFlowPlace flowPlace,
                        ::RectTransform* flightStart, std::function<void()> onLanded) {
    bool granted = false;
    const RewardType type = reward.RewardType;
    if (IsWalletReward(type) || type == RewardType::PvpTickets || type == RewardType::RaidPoint) {
        granted = GrantToWallet(reward, flowReason, flowPlace, flightStart, onLanded);
    } else if (const MortalEntityType spell = BoosterSpell(type); spell != MortalEntityType::None) {
        InventoryManager::AddSpellUses(spell, flowReason, flowPlace, reward.Count);
        granted = true;
    } else if (type == RewardType::SomeBooster) {
        Debug::LogError(std::string("Booster type ") + ToString(type) + " not supported");
    } else if (type == RewardType::Shield) {
        // Nothing keeps the player's shields until the raids do.
        Debug::LogWarning("Rewards: shields cannot be granted yet");
    } else {
        Debug::LogError(std::string("Rewards: the items popup cannot grant ") + ToString(type));
    }
    // Unless a flight took it along, the callback runs now.
    if (onLanded) onLanded();
    return granted;
}

}  // namespace Vantu::Managers
