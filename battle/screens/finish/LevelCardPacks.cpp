/*
 * Resolves a pack code to the small image named in its meta config entry, with one lookup per
 * call.
 */
#include "battle/screens/finish/LevelCardPacks.h"

#include "meta/config/MetaConfig.h"

namespace Vantu::UI {

std::string LevelCardPacks::SmallImage(int packCode) {
    const MetaConfig::CardsPackData* pack = MetaConfig::FindCardsPack(packCode);
    return pack != nullptr ? pack->SmallImage : std::string();
}

}  // namespace Vantu::UI
