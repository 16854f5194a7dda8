#include "battle/screens/finish/LevelCardPacks.h"

#include "core/app/IWalletService.h"
#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "meta/config/MetaConfig.h"

#include <cstddef>

namespace Vantu::UI {

std::vector<int> LevelCardPacks::Unpack() {
    IWalletService* wallet = Services::Wallet();
    if (wallet == nullptr) return {0};
    auto& rewards = wallet->InLevelRewards();
    auto found = rewards.find(RewardType::CardsPack);
    return Unpack(found != rewards.end() ? found->second : 0);
}

std::vector<int> LevelCardPacks::Unpack(int storedValue) {
    std::vector<int> codes;
    int value = storedValue;
    while (true) {
        codes.push_back(value % 100);
        if (value < 1000) break;
        value /= 100;
    }
    return codes;
}

std::string LevelCardPacks::SmallImage(int packCode) {
    const MetaConfig* config = Configs::Get<MetaConfig>();
    if (config == nullptr || packCode < 0) return {};
    const std::size_t tier = static_cast<std::size_t>(packCode / 10);
    const std::size_t index = static_cast<std::size_t>(packCode % 10);
    if (tier >= config->PackDatas.size() || index >= config->PackDatas[tier].CardsPacks.size()) return {};
    return config->PackDatas[tier].CardsPacks[index].SmallImage;
}

}  // namespace Vantu::UI
