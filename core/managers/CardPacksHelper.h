#pragma once
#include <vector>

namespace Vantu::Managers {

/// Card packs are named by one small code, tier × 10 + index (each 0 to 9).
/// A battle's earned packs are kept, up to four, in the wallet's in-level
/// `CardsPack` reward as one number: a leading 1 followed by two digits per
/// pack, oldest first (packs 0 then 1: 10001). An entry of 0 holds none.
/// The packs' definitions are looked up by CardPackDefinitions (meta).
class CardPacksHelper {
public:
    static constexpr int MAX_LEVEL_CARD_PACKS = 4;

    static int PackCardsCode(int tier, int packIndex) { return tier * 10 + packIndex; }
    static void UnpackCardsCode(int indexCode, int& tier, int& packIndex) {
        tier = indexCode / 10;
        packIndex = indexCode % 10;
    }
    /// Appends `packCode` to the level's packs; a fifth pack throws
    /// std::logic_error "Adding more then 4 card packs per level is not
    /// supported" and leaves the four in place.
    static void AddLevelCardPack(int packCode);
    /// The level's pack codes, the last added first. With no pack it is
    /// {0}, like a single pack of code 0: test the entry for a value above 0
    /// first.
    static std::vector<int> UnpackLevelCardPacks();
};

}  // namespace Vantu::Managers
