#pragma once
#include <string>

namespace Vantu::UI {

/// What the finish screen shows of the card packs a level earned.
class LevelCardPacks {
public:
    /// The small picture of a pack code's definition; "" when the meta
    /// config has no such pack (a line is drawn without it, never refused).
    static std::string SmallImage(int packCode);
};

}  // namespace Vantu::UI
