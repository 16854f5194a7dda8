#pragma once
#include "core/storage/InventoryStorage.h"
#include "core/types/EntityTypes.h"
#include "core/types/MetaTypes.h"

#include <vector>

namespace Vantu::Managers {

/// The player's cards, as far as battle and stats ask: each unit's card
/// record, whether it is unlocked and available, its level and the level a
/// locked card starts at, the deck and hand, and the deck powers. Static; the
/// records live in InventoryStorage. The hand is filled card by card
/// (SelectCard), never rebuilt whole.
// STAND-IN: menu inventory
class InventoryManager {
public:
    /// The unit's card record (a MiniBread reads Bread's). A missing record is
    /// created with its defaults and appended, not saved: the next save writes
    /// it. The reference holds until another record is appended.
    static InventoryStorage::MortalEntitySave& GetEntitySave(MortalEntityType unitType);
    static bool IsUnitUnlocked(MortalEntityType unitType) { return GetEntitySave(unitType).IsUnlocked; }
    static int GetUnitCurrentUpgradeLevel(MortalEntityType unitType) { return GetEntitySave(unitType).UpgradeLevel; }

    /// Unlocked, or available at the player's level minus 1.
    static bool IsUnitAvailable(MortalEntityType unitType);
    /// False for a unit outside the config's unit list. By castles: a unit
    /// of an earlier castle is available, of a later one not; of the current
    /// castle, when the castle has as many parts built as its unlock index.
    /// By levels: when `level` reaches the unlock index.
    static bool IsUnitAvailableAtLevel(MortalEntityType unitType, int level);
    /// The config's units that are available, in the config's order.
    static std::vector<MortalEntityType> AvailableUnits();
    /// The level a locked card starts at: 1 when its configured unlock level
    /// is 0 or less, else the smaller of that level and the highest level
    /// among the available units (at least 1).
    static int GetUnitStartLevel(MortalEntityType unitType);

    /// The hand's size: 4 cards.
    static constexpr int GetHandCardsMaxCount() { return 4; }

    /// The saved deck itself.
    static std::vector<MortalEntityType>& GetDeckUnits();
    /// The hand itself.
    static std::vector<MortalEntityType>& GetPlayerHandUnits();
    static std::vector<MortalEntityType> PlayerUnitsCopy() { return GetPlayerHandUnits(); }
    /// Appends a card to the hand and raises OnCardAddedToHand.
    static void SelectCard(MortalEntityType unitType);
    /// The meta config's switch: the hand is the saved deck, not picked before each battle.
    static bool DeckSelectAvailable();
    /// The available units that are not in the hand, in the available order.
    static std::vector<MortalEntityType> GetReadyUnits();

    /// Arrows hail, the consumable fireball and rage: spells cast from uses the player holds.
    // STAND-IN: inventory
    static bool IsSpellConsumable(MortalEntityType spellType);
    /// The uses left of a consumable spell (its record is made with 0 on first
    /// lookup); an error and 0 for a spell that is not consumable.
    static int GetSpellUsesCount(MortalEntityType spellType);
    /// Adds `usesCount` (may be negative) to a consumable spell's uses and saves.
    static void AddSpellUses(MortalEntityType spellType, CurrencyFlowReason flowReason, CurrencyFlowPlace flowPlace,
                             int usesCount);
    /// One use of a consumable spell is spent.
    static void SpellUsed(MortalEntityType spellType, CurrencyFlowReason flowReason, CurrencyFlowPlace flowPlace) {
        AddSpellUses(spellType, flowReason, flowPlace, -1);
    }

    /// Whether some available unit has the cards for its next level and the
    /// saved coins cover that upgrade (with its discount); false without any.
    static bool HasAnyAvailableUpgrade();
    /// Cards needed for the upgrade from `level` (the current level when negative).
    static int GetUnitCardsNeededCount(MortalEntityType unitType, int level);
    /// The next upgrade's coin cost, less the discount when asked (not below
    /// 0), rounded up to a multiple of 10 up to 1,000 and of 100 above.
    static int GetUnitUpgradeCost(MortalEntityType unitType, bool useDiscount);

    /// Recomputes both deck powers: the power ratings, at their current
    /// levels, of the deck's unlocked units, and of the cards predicted for
    /// the bot at the bot's levels (None entries skipped).
    static void UpdateDeckPowers();
    /// The deck powers as last computed.
    static int GetUserDeckPower();
    static int GetBotDeckPower();
    static void SetDeckPowers(int userDeckPower, int botDeckPower);
    /// The current level's data asks for a power gap (`PowerDifference`
    /// above 0) and the player's deck power, as a percentage of the bot's,
    /// falls below it. False without level data.
    static bool IsBotPowerGreaterThanUser();

    /// How many units of the config's unlock list are available now, and
    /// the list's length (0 without a config): the bot's wave choice
    /// follows them.
    static int AvailableUnlockUnitsCount();
    static int UnlockUnitsCount();

    /// The castle parts built so far: 0 unless a test sets it.
    // STAND-IN: castle building
    static void SetCurrentCastleBuildingIndex(int index);
    static int GetCurrentCastleBuildingIndex();
};

}  // namespace Vantu::Managers
