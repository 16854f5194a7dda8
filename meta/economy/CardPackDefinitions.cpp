/*
 * Finds a card pack's definition by splitting its code into two positions and checking both
 * against the meta config before indexing.
 */
#include "meta/economy/CardPackDefinitions.h"

#include "core/config/Configs.h"

#include <engine/text/Format.h>

#include <cstddef>
#include <stdexcept>

namespace Vantu::Managers {

// Code 23 is tier 2, index 3. One digit is left for the index, so codes reach only indexes 0 to 9.
MetaConfig::CardsPackData CardPackDefinitions::GetCardPack(int code) { return GetCardPack(code / 10, code % 10); }

MetaConfig::CardsPackData CardPackDefinitions::GetCardPack(int tier, int index) {
    const MetaConfig* meta = Configs::Get<MetaConfig>();
    // A missing config counts as having no tiers, so the check below throws before the null
    // pointer is used.
    const auto tiers = meta != nullptr ? meta->PackDatas.size() : 0;
    if (tier < 0 || static_cast<std::size_t>(tier) >= tiers) {
        throw std::out_of_range(::Format("Card packs with tier {0} not found", tier));
    }
    const auto& packs = meta->PackDatas[static_cast<std::size_t>(tier)].CardsPacks;
    if (index < 0 || static_cast<std::size_t>(index) >= packs.size()) {
        throw std::out_of_range(::Format("Card pack in tier {0} with index {1} not found", tier, index));
    }
    return packs[static_cast<std::size_t>(index)];
}

}  // namespace Vantu::Managers
