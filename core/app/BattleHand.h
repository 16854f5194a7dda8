#pragma once
#include "core/app/CurrentInstance.h"
#include "core/types/EntityTypes.h"

namespace Vantu {

/// The player's hand of unit cards during a battle, as the battle entities
/// ask about it.
class IBattleHand {
public:
    virtual ~IBattleHand() = default;

    /// True with the selected card's unit type while the hand is shown and
    /// a card is selected; false otherwise.
    virtual bool TryGetSelectedUnitType(MortalEntityType& unitType) const = 0;
};

/// Where the battle entities ask for the hand. The hand sets itself when it
/// is enabled and clears itself when it goes away.
class BattleHand : public CurrentInstance<IBattleHand> {
public:
    /// False while no hand is set, it is hidden or no card is selected.
    static bool TryGetSelectedUnitType(MortalEntityType& unitType) {
        const IBattleHand* hand = Instance();
        return hand != nullptr && hand->TryGetSelectedUnitType(unitType);
    }
};

}  // namespace Vantu
