#pragma once
#include <string>
#include <vector>

namespace Vantu::UI {

/// The card packs the current level earned, read from the wallet's in-level
/// card-pack reward, where they are kept as base-100 digits behind a leading
/// 1 (a pack code is tier × 10 + index).
// STAND-IN: card packs
class LevelCardPacks {
public:
    /// The level's pack codes, the one added last first; [0] when none was added.
    static std::vector<int> Unpack();
    /// The same for a stored value.
    static std::vector<int> Unpack(int storedValue);
    /// The small picture of a pack code's definition; "" when the meta
    /// config has no such pack.
    static std::string SmallImage(int packCode);
};

}  // namespace Vantu::UI
