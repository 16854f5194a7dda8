#pragma once
#include "core/types/EntityTypes.h"

namespace Vantu::Entities {
class MortalEntity;
}

namespace Vantu::Managers {

/// The upgrade tiers of the unit cards: how many of the tier thresholds of
/// the tiers config a unit's upgrade level reaches (counting stops at the
/// first threshold above the level). Skills and tier-gated model parts come
/// alive by it; the menus show a card's tier by it and mark a tier the player
/// has not been shown yet. Static; the levels are the player's cards and the
/// bot's levels of the battle, the shown tier lives in the unit's card record.
class TiersManager {
public:
    /// Subscribes the game's start and every upgrade, which bring the current
    /// tier up to date; once however often it runs.
    static void Init();

    /// The number of tier thresholds (0 without a tiers config).
    static int GetTiersCount();
    /// The zero-based tier the best of the available cards has reached, as of
    /// the last game start or upgrade; 0 until a card reaches the first one.
    static int GetCurrentTier();
    /// Recomputes the current tier from the highest upgrade level among the
    /// available units. Below the first threshold it keeps its value.
    static void UpdateTier();

    /// The tier of the type's card for `side`: the player's upgrade level for
    /// Player, the bot's level of the type for Enemy, every threshold for any
    /// other side.
    static int GetUnitUpgradeTier(MortalEntityType type, ArmyType side);
    /// The tier of a live entity, from its current level; 0 for none.
    static int GetUnitUpgradeTier(const Entities::MortalEntity* entity);
    /// The zero-based tier of a live entity: its upgrade tier minus 1, so -1
    /// below the first threshold.
    static int GetUnitCurrentTier(const Entities::MortalEntity* entity);
    /// The upgrade level that reaches zero-based tier `tier` (its threshold);
    /// the largest int for a tier past the last (or with no tiers config),
    /// 0 for a negative tier.
    static int GetTierRequiredLevel(int tier);
    /// How many leading thresholds `level` reaches; 0 without a tiers config.
    static int GetTierByLevel(int level);

    /// The last tier the player has seen unlocked for the type (at least 1:
    /// a record below 1 is set to 1, not saved).
    static int GetUnitLastSavedUpgradeTier(MortalEntityType type);
    /// The player's card has a tier the menus have not shown yet (or, after
    /// a lower level, a lower one).
    static bool HasNewUnlockedTier(MortalEntityType type);
    /// The menus showed the card's tier: it is remembered and saved.
    static void OnLastUnitTierUnlocked(MortalEntityType type);

    /// Coins a rewarded ad takes off an upgrade at the current castle; the
    /// last entry past the list's end, 0 without any.
    static int GetUnitUpgradeDiscountByAd();
};

}  // namespace Vantu::Managers
