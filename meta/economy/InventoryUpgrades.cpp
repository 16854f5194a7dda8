// The inventory's cards, upgrades and consumable spell uses.

#include "core/managers/InventoryManager.h"

#include "core/app/IWalletService.h"
#include "core/app/Services.h"
#include "core/events/GameEvents.h"
#include "core/managers/Analytics.h"
#include "core/storage/GameStorage.h"
#include "core/storage/Storages.h"
#include "core/util/Debug.h"
#include "entities/units/StatsManager.h"
#include "meta/economy/InventoryUnitData.h"

#include <engine/text/Format.h>

#include <algorithm>
#include <array>
#include <string>

namespace Vantu::Managers {

namespace {

// Only these types can have a spell record; GetSpellSaveByType refuses all others.
constexpr std::array CONSUMABLE_SPELLS{MortalEntityType::ArrowsHeilSpell, MortalEntityType::FireballConsumSpell,
                                      MortalEntityType::RageSpell};

// The stored coins; the saved ones before the wallet exists.
int StoredCoins() {
    if (IWalletService* wallet = Services::Wallet()) return wallet->GetWallet(WalletType::Coins, false);
    return GameStorage::Data().Coins;
}

// The same two conditions UpgradeUnit sets for a paid upgrade: enough cards for the current level,
// and enough coins for the discounted price.
bool CanUpgradeNow(MortalEntityType type, int coins) {
    return InventoryManager::GetUnitCardsCurrentCount(type) >= InventoryManager::GetUnitCardsNeededCount(type, -1) &&
           coins >= InventoryManager::GetUnitUpgradeCost(type, true);
}

}  // namespace

// ---- Cards and upgrades -------------------------------------------------------------

int InventoryManager::GetUnitCardsNeededCount(MortalEntityType unitType, int level) {
    const auto* data = InventoryUnitData::GetUnitUpgradeData(unitType);
    if (data == nullptr) return 0;
    // A negative level stands for the unit's current one, which is how the upgrade checks call it.
    return data->GetCostInCards(level < 0 ? GetUnitCurrentUpgradeLevel(unitType) : level);
}

int InventoryManager::GetUnitUpgradeCost(MortalEntityType unitType, bool useDiscount) {
    const auto* data = InventoryUnitData::GetUnitUpgradeData(unitType);
    if (data == nullptr) return 0;
    // The level and the discount come from this record, which MiniBread shares with Bread, while
    // the cost table is looked up by the type as passed.
    const InventoryStorage::MortalEntitySave& save = GetEntitySave(unitType);
    // In 64 bits: a discount below 0 or a cost near the top must not wrap.
    long long cost = data->GetCostInCoins(save.UpgradeLevel);
    if (useDiscount) cost = std::max(cost - save.CurrentUpgradeDiscount, 0LL);
    // Rounds up to a multiple of 10 for costs up to 1000 and of 100 above that. A cost of 437 less
    // a discount of 50 is 387 and becomes 390; 1001 becomes 1100. The step is chosen after the
    // discount is taken off.
    const long long step = cost <= 1000 ? 10 : 100;
    const long long rounded = (cost + step - 1) / step * step;
    // Rounding up can pass the int range: 2147483647 would become 2147483700, so the result is
    // capped.
    return static_cast<int>(std::min<long long>(rounded, INT32_MAX));
}

void InventoryManager::AddUpgradeDiscount(MortalEntityType unitType, int discount) {
    // Discounts add up until the next upgrade, which sets them back to 0.
    GetEntitySave(unitType).CurrentUpgradeDiscount += discount;
    Storages::Save<InventoryStorage>();
}

void InventoryManager::UpdateLastCardsCount(MortalEntityType unitType) {
    InventoryStorage::MortalEntitySave& save = GetEntitySave(unitType);
    save.LastCardsCount = save.CardsCount;
    Storages::Save<InventoryStorage>();
}

void InventoryManager::AddCards(MortalEntityType unitType, CurrencyFlowReason flowReason, CurrencyFlowPlace flowPlace,
                                int count) {
    // Runs before the count changes, so LastCardsCount keeps the old number. With 12 cards held
    // and 5 added, it is 12 while CardsCount becomes 17.
    UpdateLastCardsCount(unitType);
    InventoryStorage::MortalEntitySave& save = GetEntitySave(unitType);
    const int before = save.CardsCount;
    save.CardsCount += count;
    // A running total of cards received. An upgrade takes its cards from CardsCount and leaves
    // this number alone.
    save.AllReceivedCardsCount += count;
    Raise(GameEvents::OnCardsCollectedFromGameStart, unitType, save.AllReceivedCardsCount);
    Analytics::Track().TrackCardsFlow(unitType, flowReason, flowPlace, count, before);
}

// Returns false with cards, level and discount untouched if the unit has no upgrade data, holds
// too few cards, or the payment fails. A free upgrade skips the payment but still needs and spends
// the cards.
bool InventoryManager::UpgradeUnit(MortalEntityType unitType, CurrencyFlowReason flowReason, bool freeBuy) {
    if (InventoryUnitData::GetUnitUpgradeData(unitType) == nullptr) {
        Debug::LogError(::Format("No upgrade data for {0}", std::string(ToString(unitType))));
        return false;
    }
    // Everything the upgrade spends is settled before any of it is taken:
    // coins are never paid for cards the unit does not hold.
    const int needed = GetUnitCardsNeededCount(unitType, -1);
    // Both amounts are read while the record still has the old level and discount; computed after
    // the change, they would be those of the next upgrade.
    const int price = GetUnitUpgradeCost(unitType, true);
    if (GetUnitCardsCurrentCount(unitType) < needed) return false;
    if (!freeBuy) {
        IWalletService* wallet = Services::Wallet();
        if (wallet == nullptr || !wallet->TryBuy(WalletType::Coins, CurrencyFlowReason::UnitUpgraded,
                                                 CurrencyFlowPlace::Inventory, price)) {
            return false;
        }
    }

    // The cards, the discount and the level change together and are queued
    // in one save, before any listener runs: no write can catch the cards
    // spent with the level unchanged. The record is looked up after the
    // payment, whose listeners may have added records.
    InventoryStorage::MortalEntitySave& save = GetEntitySave(unitType);
    // With 25 cards held and 20 needed, LastCardsCount becomes 25 and CardsCount 5.
    const int before = save.CardsCount;
    save.LastCardsCount = before;
    save.CardsCount -= needed;
    save.CurrentUpgradeDiscount = 0;
    save.UpgradeLevel += 1;
    // Comes after the increment, so the record passed on already carries the new level.
    StatsManager::OperpowerUnit(save);
    Storages::Save<InventoryStorage>();

    // The spent cards are reported as a negative amount, together with the count held before.
    Analytics::Track().TrackCardsFlow(unitType, flowReason, CurrencyFlowPlace::Inventory, -needed, before);
    Raise(GameEvents::OnUnitUpgradeCoinsSpended, unitType, price);
    Raise(GameEvents::OnUnitUpgraded, unitType, flowReason);
    // Power ratings depend on the upgrade level, so the stored deck powers are computed again. The
    // hand and the available list are not rebuilt here.
    UpdateDeckPowers();
    return true;
}

bool InventoryManager::HasAnyAvailableUpgrade() {
    // The coins are read once, so all units are measured against the same amount.
    const int coins = StoredCoins();
    const std::vector<MortalEntityType> available = AvailableUnits();
    return std::any_of(available.begin(), available.end(),
                       [coins](MortalEntityType type) { return CanUpgradeNow(type, coins); });
}

bool InventoryManager::HasAnyAvailableUpgradeInDeck() {
    const int coins = StoredCoins();
    const std::vector<MortalEntityType>& deck = GetDeckUnits();
    return std::any_of(deck.begin(), deck.end(), [coins](MortalEntityType type) {
        // Empty deck slots are passed over before any lookup, since GetEntitySave would add a
        // record for None.
        return type != MortalEntityType::None && CanUpgradeNow(type, coins);
    });
}

// ---- Consumable spells --------------------------------------------------------------

bool InventoryManager::IsSpellConsumable(MortalEntityType spellType) {
    return std::find(CONSUMABLE_SPELLS.begin(), CONSUMABLE_SPELLS.end(), spellType) != CONSUMABLE_SPELLS.end();
}

// Returns null, after logging an error, for a spell that is not consumable. Otherwise it finds the
// record or adds and saves a new one, so even GetSpellUsesCount can write to storage. The pointer
// leads into the stored list; use it at once rather than keep it.
InventoryStorage::SpellSave* InventoryManager::GetSpellSaveByType(MortalEntityType spellType) {
    if (!IsSpellConsumable(spellType)) {
        Debug::LogError(::Format("Spell type {0} consumability didnt allowed", std::string(ToString(spellType))));
        return nullptr;
    }
    auto& saves = InventoryStorage::Data().SpellSaves;
    for (InventoryStorage::SpellSave& save : saves) {
        if (save.EntityType == spellType) return &save;
    }
    InventoryStorage::SpellSave& made = saves.emplace_back();
    made.EntityType = spellType;
    Storages::Save<InventoryStorage>();
    return &made;
}

int InventoryManager::GetSpellUsesCount(MortalEntityType spellType) {
    InventoryStorage::SpellSave* save = GetSpellSaveByType(spellType);
    // A spell that is not consumable counts as 0 uses.
    return save != nullptr ? save->UsesCount : 0;
}

void InventoryManager::AddSpellUses(MortalEntityType spellType, CurrencyFlowReason flowReason,
                                    CurrencyFlowPlace flowPlace, int usesCount) {
    InventoryStorage::SpellSave* save = GetSpellSaveByType(spellType);
    // The refusal has already been logged by GetSpellSaveByType.
    if (save == nullptr) return;
    // Taken before the addition because the analytics call reports the change along with the count
    // it started from.
    const int before = save->UsesCount;
    save->UsesCount += usesCount;
    Storages::Save<InventoryStorage>();
    Analytics::Track().TrackCardsFlow(spellType, flowReason, flowPlace, usesCount, before);
}

}  // namespace Vantu::Managers
