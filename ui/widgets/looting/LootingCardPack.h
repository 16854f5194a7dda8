#pragma once
#include "meta/config/MetaConfig.h"

namespace Vantu::UI {

/// The meta config's definition of a card pack by its code (tier × 10 +
/// index); null when the config has no such pack, so a marker is drawn
/// without a picture rather than refused.
const MetaConfig::CardsPackData* FindLootingCardPack(int packCode);

}  // namespace Vantu::UI
