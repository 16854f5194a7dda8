#pragma once
#include "core/types/EntityTypes.h"

namespace Vantu::Entities {
class MortalEntity;
}

namespace Vantu::Managers {

/// The upgrade tiers of the unit cards: how many of the tier thresholds of
/// the tiers config a unit's upgrade level reaches (counting stops at the
/// first threshold above the level). Skills and tier-gated model parts come
/// alive by it; the menus show a card's tier by it. Static, no state of its
/// own: the levels are the player's cards and the bot's levels of the battle.
// STAND-IN: tiers and skills (the tier-unlock flow of the menus is not built)
class TiersManager {
public:
    /// The tier of the type's card for `side`: the player's upgrade level for
    /// Player, the bot's level of the type for Enemy, every threshold for any
    /// other side.
    static int GetUnitUpgradeTier(MortalEntityType type, ArmyType side);
    /// The tier of a live entity, from its current level; 0 for none.
    static int GetUnitUpgradeTier(const Entities::MortalEntity* entity);
    /// The last tier the player has seen unlocked for the type (at least 1:
    /// a record below 1 is set to 1).
    static int GetUnitLastSavedUpgradeTier(MortalEntityType type);
    /// The zero-based tier of a live entity: its upgrade tier minus 1, so -1
    /// below the first threshold.
    static int GetUnitCurrentTier(const Entities::MortalEntity* entity);
    /// The upgrade level that reaches zero-based tier `tier` (its threshold);
    /// the largest int for a tier past the last (or with no tiers config),
    /// 0 for a negative tier.
    static int GetTierRequiredLevel(int tier);
    /// How many leading thresholds `level` reaches; 0 without a tiers config.
    static int GetTierByLevel(int level);
};

}  // namespace Vantu::Managers
