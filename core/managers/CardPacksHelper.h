#pragma once

namespace Vantu::Managers {

/// The card packs a level hands out, as far as the battle flow asks. Until
/// the card packs exist, a level's pack is counted as one more card-pack
/// reward of the level.
// STAND-IN: card packs
class CardPacksHelper {
public:
    /// Adds the pack of `packIndex` to the current level's rewards.
    static void AddLevelCardPack(int packIndex);
};

}  // namespace Vantu::Managers
