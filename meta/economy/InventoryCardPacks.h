#pragma once
#include "meta/config/MetaConfig.h"

namespace Vantu::Managers {

/// The meta config's pack progression as the card packs read it.
class InventoryCardPacks {
public:
    /// The progression record at `index`, the last one beyond the end (the
    /// first for a negative index; a record of zeros when the list is empty).
    static MetaConfig::CardsPackProgressionData GetCardsPackProgressionData(int index);
};

}  // namespace Vantu::Managers
