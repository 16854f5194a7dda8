/*
 * Splits a pack code into tier and index and looks them up in the meta config's nested lists; the
 * result points into the config, which keeps ownership.
 */
#include "ui/widgets/looting/LootingCardPack.h"

#include "core/config/Configs.h"
#include "core/managers/CardPacksHelper.h"

#include <cstddef>

namespace Vantu::UI {

const MetaConfig::CardsPackData* FindLootingCardPack(int packCode) {
    const MetaConfig* config = Configs::Get<MetaConfig>();
    if (config == nullptr || packCode < 0) return nullptr;
    int tier = 0;
    int index = 0;
    Managers::CardPacksHelper::UnpackCardsCode(packCode, tier, index);
    // As unsigned numbers, negative parts become huge and fail the range check below.
    const auto tierAt = static_cast<std::size_t>(tier);
    const auto indexAt = static_cast<std::size_t>(index);
    if (tierAt >= config->PackDatas.size() || indexAt >= config->PackDatas[tierAt].CardsPacks.size()) return nullptr;
    return &config->PackDatas[tierAt].CardsPacks[indexAt];
}

}  // namespace Vantu::UI
