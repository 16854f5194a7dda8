#include "battle/screens/finish/LevelCardPacks.h"

#include "core/config/Configs.h"
#include "meta/config/MetaConfig.h"

#include <cstddef>

namespace Vantu::UI {

std::string LevelCardPacks::SmallImage(int packCode) {
    const MetaConfig* config = Configs::Get<MetaConfig>();
    if (config == nullptr || packCode < 0) return {};
    const std::size_t tier = static_cast<std::size_t>(packCode / 10);
    const std::size_t index = static_cast<std::size_t>(packCode % 10);
    if (tier >= config->PackDatas.size() || index >= config->PackDatas[tier].CardsPacks.size()) return {};
    return config->PackDatas[tier].CardsPacks[index].SmallImage;
}

}  // namespace Vantu::UI
