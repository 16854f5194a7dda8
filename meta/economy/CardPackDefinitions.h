#pragma once
#include "meta/config/MetaConfig.h"

namespace Vantu::Managers {

/// The definitions of the card packs in the meta config, by pack code
/// (CardPacksHelper packs and unpacks the codes).
class CardPackDefinitions {
public:
    /// The pack of `code`: tier `code` / 10, index `code` mod 10.
    static MetaConfig::CardsPackData GetCardPack(int code);
    /// A copy of the definition. Throws std::out_of_range "Card packs with
    /// tier {0} not found" or "Card pack in tier {0} with index {1} not
    /// found" when the config has no such pack.
    static MetaConfig::CardsPackData GetCardPack(int tier, int index);
};

}  // namespace Vantu::Managers
