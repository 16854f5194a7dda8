/*
 * Finds the extra bot type whose level index equals the stored one, and sends the stored index
 * back to 0, saving it, once it has passed the last level.
 */
#include "core/managers/ExtraBotsManager.h"

#include "battle/config/LevelsConfig.h"
#include "core/config/Configs.h"
#include "core/storage/BotStorage.h"
#include "core/storage/Storages.h"

#include <algorithm>

namespace Vantu::Managers {

ExtraBotType ExtraBotsManager::GetCurrentExtraBotType() {
    const auto* config = Configs::Get<::LevelsConfig>();
    if (config == nullptr || config->ExtraBotLevels.empty()) return ExtraBotType::None;
    const auto& levels = config->ExtraBotLevels;
    // Must precede the lookup. With levels 0, 3 and 6, a stored 7 becomes 0 and finds the first,
    // while 4 matches none.
    if (BotStorage::Data().CurrentExtraBotIndex > levels.back().DefaultLevelIndex) ResetExtraBotLevel();
    const int index = BotStorage::Data().CurrentExtraBotIndex;
    auto it = std::find_if(levels.begin(), levels.end(),
                           [index](const LevelsConfig::ExtraBotLevel& level) { return level.DefaultLevelIndex == index; });
    return it == levels.end() ? ExtraBotType::None : it->Type;
}

void ExtraBotsManager::ResetExtraBotLevel() {
    BotStorage::Data().CurrentExtraBotIndex = 0;
    Storages::Save<BotStorage>();
}

}  // namespace Vantu::Managers
