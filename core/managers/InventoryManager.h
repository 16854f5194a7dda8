#pragma once
#include "core/storage/InventoryStorage.h"
#include "core/types/EntityTypes.h"
#include "core/types/MetaTypes.h"

#include <functional>
#include <utility>
#include <vector>

namespace Vantu::Managers {

/// The player's unit collection: each unit's card record, whether it is
/// unlocked and available, its cards and upgrades, the deck and the hand a
/// battle starts with, the deck powers against the bot's, and the uses of the
/// consumable spells. Static; the records live in InventoryStorage, the hand
/// and the available list for the run. The config lookups that hand out meta
/// config records are in meta/economy/InventoryUnitData.h.
class InventoryManager {
public:
    /// Cards by unit, in the order the units were drawn.
    using CardsByUnit = std::vector<std::pair<MortalEntityType, int>>;

    /// What one opened pack gave, as the card-reward popup shows it.
    struct OpenedCardsPackData {
        int TierIndex = 0;
        int PackIndex = 0;
        CardsByUnit Cards;
    };

    /// Subscribes the game's start and the events that rebuild the hand
    /// (a card received, a castle part completed); once however often it runs.
    static void Init();

    /// The unit's card record (a MiniBread reads Bread's). A missing record is
    /// created with its defaults and appended, not saved: the next save writes
    /// it. The reference holds until another record is appended.
    static InventoryStorage::MortalEntitySave& GetEntitySave(MortalEntityType unitType);
    static bool IsUnitUnlocked(MortalEntityType unitType) { return GetEntitySave(unitType).IsUnlocked; }
    static int GetUnitCurrentUpgradeLevel(MortalEntityType unitType) { return GetEntitySave(unitType).UpgradeLevel; }
    static int GetUnitCardsCurrentCount(MortalEntityType unitType) { return GetEntitySave(unitType).CardsCount; }
    static int GetUnitCardsLastCount(MortalEntityType unitType) { return GetEntitySave(unitType).LastCardsCount; }
    static int GetUnitAllReceivedCardsCount(MortalEntityType unitType) {
        return GetEntitySave(unitType).AllReceivedCardsCount;
    }
    static int GetUnitCurrentUpgradeDiscount(MortalEntityType unitType) {
        return GetEntitySave(unitType).CurrentUpgradeDiscount;
    }

    /// The config's units in display order (empty without a config).
    static std::vector<MortalEntityType> AllUnits();

    /// Unlocked, or available at the player's level minus 1.
    static bool IsUnitAvailable(MortalEntityType unitType);
    /// False for a unit outside the config's unit list. By castles: a unit
    /// of an earlier castle is available, of a later one not; of the current
    /// castle, when the castle has as many parts built as its unlock index.
    /// By levels: when `level` reaches the unlock index.
    static bool IsUnitAvailableAtLevel(MortalEntityType unitType, int level);
    /// The config's units that are available, in the config's order, less
    /// those the loaded battle level excludes. Built on first read and kept
    /// until UpdateAvailableUnits (the hand's rebuild runs it).
    static std::vector<MortalEntityType> AvailableUnits();
    static void UpdateAvailableUnits();
    /// The unlock base and index of the unit's unlock entry (0 without one).
    static int GetUnitUnlockBase(MortalEntityType unitType);
    static int GetUnitUnlockIndex(MortalEntityType unitType);
    /// The unit of the unlock entry after the unit's; the first entry's unit
    /// after the last one or for a unit without an entry (None without any).
    static MortalEntityType GetNextUnitAfter(MortalEntityType unitType);

    /// Unlocks the unit for good at the player's level, starting it at its
    /// start level (or at the collection's average level rounded up when the
    /// remote game switches ask for it); saves and announces the new card.
    static void UnlockUnit(MortalEntityType unitType);
    /// The mean upgrade level of the available units (0 without any).
    static float AverageUnitsLevel();
    /// From level 4, an available unit whose preview was not shown yet.
    static bool ShouldShowPreview(MortalEntityType unitType);
    static void UnitPreviewShowed(MortalEntityType unitType);
    /// The level a locked card starts at: 1 when its configured unlock level
    /// is 0 or less, else the smaller of that level and the highest level
    /// among the available units (at least 1).
    static int GetUnitStartLevel(MortalEntityType unitType);

    /// The hand's size: 4 cards.
    static constexpr int GetHandCardsMaxCount() { return 4; }

    /// The deck a new player, or a damaged save, starts with.
    static std::vector<MortalEntityType> DefaultDeck();
    /// The saved deck itself.
    static std::vector<MortalEntityType>& GetDeckUnits();
    /// Deck selection is on and more than 4 units are available.
    static bool ShouldShowDeckSelectUI();
    /// Swaps the first `oldCard` of the deck for `newCard` (nothing when
    /// absent), saves and rebuilds the hand.
    static void ChangeDeckCard(MortalEntityType oldCard, MortalEntityType newCard);
    /// Empties the hand; with deck selection on, a deck of other than 4
    /// cards is replaced by the default one and the deck's available units
    /// fill the hand in deck order. Then the available list and the deck
    /// powers are rebuilt. Without deck selection the hand is picked card by
    /// card before the battle (SelectCard).
    static void UpdatePlayerCards();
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
    static bool IsSpellConsumable(MortalEntityType spellType);
    /// A consumable spell's record, made with 0 uses and saved when missing;
    /// null, with an error, for a spell that is not consumable.
    static InventoryStorage::SpellSave* GetSpellSaveByType(MortalEntityType spellType);
    /// The uses left of a consumable spell (its record is made with 0 on first
    /// lookup); an error and 0 for a spell that is not consumable.
    static int GetSpellUsesCount(MortalEntityType spellType);
    /// Adds `usesCount` (may be negative) to a consumable spell's uses, saves
    /// and reports the change.
    static void AddSpellUses(MortalEntityType spellType, CurrencyFlowReason flowReason, CurrencyFlowPlace flowPlace,
                             int usesCount);
    /// One use of a consumable spell is spent.
    static void SpellUsed(MortalEntityType spellType, CurrencyFlowReason flowReason, CurrencyFlowPlace flowPlace) {
        AddSpellUses(spellType, flowReason, flowPlace, -1);
    }

    /// Whether some available unit has the cards for its next level and the
    /// stored coins cover that upgrade (with its discount); false without any.
    static bool HasAnyAvailableUpgrade();
    /// The same over the deck's units.
    static bool HasAnyAvailableUpgradeInDeck();
    /// Cards needed for the upgrade from `level` (the current level when negative).
    static int GetUnitCardsNeededCount(MortalEntityType unitType, int level);
    /// The next upgrade's coin cost, less the discount when asked (not below
    /// 0), rounded up to a multiple of 10 up to 1,000 and of 100 above.
    static int GetUnitUpgradeCost(MortalEntityType unitType, bool useDiscount);
    /// Coins off the unit's next upgrade; saves.
    static void AddUpgradeDiscount(MortalEntityType unitType, int discount);
    /// The card screens count up from here: the current count; saves.
    static void UpdateLastCardsCount(MortalEntityType unitType);
    /// Adds cards to a unit (and to all it ever received), remembering the
    /// count before for the count-up; announces and reports them and saves.
    static void AddCards(MortalEntityType unitType, CurrencyFlowReason flowReason, CurrencyFlowPlace flowPlace,
                         int count);

    // Card packs (meta/economy/InventoryCardPacks.cpp). The progression
    // record a pack is rolled by is looked up in meta/economy/InventoryCardPacks.h.

    /// Rolls and opens the packs in list order, hands them to the card-reward
    /// popup (`popupClosed` runs when it closes, at once when there is none),
    /// saves and announces the new counts. Every code is checked before any
    /// pack is opened: an unknown tier or index throws with nothing changed.
    static void AddCardsPack(int packCode, CurrencyFlowReason flowReason, CurrencyFlowPlace flowPlace,
                             std::function<void()> popupClosed = nullptr);
    static void AddCardsPack(const std::vector<int>& packCodes, CurrencyFlowReason flowReason,
                             CurrencyFlowPlace flowPlace, std::function<void()> popupClosed = nullptr);
    /// Gives each count of the list as that many random cards over 2 to 9
    /// units, shown as packs of `packCode`; the pack plan is left alone.
    static void AddAndOpenCards(int cardsCount, int packCode, CurrencyFlowReason flowReason,
                                CurrencyFlowPlace flowPlace, std::function<void()> popupClosed = nullptr);
    static void AddAndOpenCards(const std::vector<int>& cardsList, int packCode, CurrencyFlowReason flowReason,
                                CurrencyFlowPlace flowPlace, std::function<void()> popupClosed = nullptr);
    /// Rolls one pack: units behind their planned cards are picked more often
    /// and get more. Books the plan and the pack cards on the unit records
    /// without saving and without adding the cards themselves. Throws
    /// std::out_of_range for an unknown tier or index, changing nothing.
    static CardsByUnit SimulateCardsPackOpen(int tier, int packIndex);
    /// The unit types per pack at the current castle: (at least 1, maximum).
    static std::pair<int, int> GetProgressionCardTypesCount();
    /// The cards per unit type at the current castle: (at least 1, maximum),
    /// their mean near the average count scaled to the available units.
    static std::pair<int, int> GetProgressionCardsCount();

    /// Raises the unit one level for its cards and, unless `freeBuy` (the
    /// caller took the coins), its coins with the discount. All or nothing:
    /// without an upgrade entry, with too few cards or when the coins are
    /// refused, nothing is spent and false is returned; otherwise the cards,
    /// the discount and the level change together in one save, then the
    /// upgrade is announced and the deck powers recomputed.
    static bool UpgradeUnit(MortalEntityType unitType, CurrencyFlowReason flowReason, bool freeBuy);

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
    /// The current level's data asks for a power gap; false without level data.
    static bool IsPaywallLevel();

    /// How many units of the config's unlock list are available now, and
    /// the list's length (0 without a config): the bot's wave choice
    /// follows them.
    static int AvailableUnlockUnitsCount();
    static int UnlockUnitsCount();

    /// The parts of the current castle built so far.
    static int GetCurrentCastleBuildingIndex();
};

}  // namespace Vantu::Managers
