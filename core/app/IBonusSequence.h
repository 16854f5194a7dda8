#pragma once

namespace Vantu::Entities {
class CoinsChestObstacle;
}  // namespace Vantu::Entities

namespace Vantu {

/// The bonus level's sequence, as its coin chests use it; the battle flow's
/// bonus sequence implements it.
class IBonusSequence {
public:
    virtual ~IBonusSequence() = default;

    /// Lists a coins chest with the bonus level, which pays out its coins.
    virtual void RegisterCoinsChest(Entities::CoinsChestObstacle* chest) = 0;
};

}  // namespace Vantu
