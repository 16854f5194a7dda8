#include "core/managers/InventoryManager.h"

#include "core/app/PlayerLevel.h"

#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "meta/config/MetaConfig.h"
#include "core/events/GameEvents.h"
#include "core/storage/GameStorage.h"
#include "core/storage/Storages.h"
#include "core/util/Debug.h"
#include "battle/flow/LevelData.h"
#include "core/managers/BotsManager.h"
#include "core/managers/DifficultyManager.h"
#include "core/managers/LevelsManager.h"
#include "entities/units/StatsExtensions.h"
#include "entities/units/StatsManager.h"
#include "meta/castle/CastlesManager.h"

#include <engine/core/StaticSlot.h>

#include <engine/text/Format.h>

#include <algorithm>
#include <array>
#include <string>

namespace Vantu::Managers {

namespace {

struct State {
    std::vector<MortalEntityType> hand;
    int userDeckPower = 0;
    int botDeckPower = 0;
    int castleBuildingIndex = 0;
};
StaticSlot<State> g_state("InventoryManager");


MortalEntityType RecordType(MortalEntityType type) {
    return type == MortalEntityType::MiniBread ? MortalEntityType::Bread : type;
}

/// The first entry of a per-unit config list for `type`; null when it has none.
template <class Entry>
const Entry* FindByEntityType(const std::vector<Entry>& entries, MortalEntityType type) {
    for (const Entry& entry : entries) {
        if (entry.EntityType == type) return &entry;
    }
    return nullptr;
}

constexpr std::array CONSUMABLE_SPELLS{MortalEntityType::ArrowsHeilSpell, MortalEntityType::FireballConsumSpell,
                                      MortalEntityType::RageSpell};

/// A consumable spell's record, made with 0 uses and saved when missing;
/// null, with an error, for any other kind.
InventoryStorage::SpellSave* SpellSaveOf(MortalEntityType spellType) {
    if (!InventoryManager::IsSpellConsumable(spellType)) {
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

int PowerRatingAt(MortalEntityType type, int level) {
    MortalEntityStats stats = StatsManager::GetSettings(type)->Stats;
    return StatsExtensions::ApplyUpgradeLevel(StatsExtensions::SetUpgradeLevel(stats, level)).PowerRating;
}

}  // namespace

InventoryStorage::MortalEntitySave& InventoryManager::GetEntitySave(MortalEntityType unitType) {
    const MortalEntityType type = RecordType(unitType);
    auto& saves = InventoryStorage::Data().EntitySaves;
    for (auto& save : saves) {
        if (save.EntityType == type) return save;
    }
    saves.emplace_back(type);
    return saves.back();
}

bool InventoryManager::IsUnitAvailable(MortalEntityType unitType) {
    if (IsUnitUnlocked(unitType)) return true;
    return IsUnitAvailableAtLevel(unitType, PlayerLevel() - 1);
}

bool InventoryManager::IsUnitAvailableAtLevel(MortalEntityType unitType, int level) {
    const MetaConfig* config = Configs::Get<MetaConfig>();
    if (config == nullptr) return false;
    if (std::find(config->AllUnits.begin(), config->AllUnits.end(), unitType) == config->AllUnits.end()) return false;

    // A unit without an entry unlocks by castles at castle 0, index 0.
    MetaConfig::UnlockVariant unlock;
    if (const auto* data = FindByEntityType(config->UnitUnlockDatas, unitType)) unlock = data->UnlockInfo;
    if (unlock.ProgressionVariant == MetaConfig::UnlockVariant::ProgressionType::ByCastlesProgression) {
        // The location index is the current castle's index.
        const int location = CastlesManager::GetCurrentCastleIndex();
        if (unlock.UnlockBase < location) return true;
        if (unlock.UnlockBase != location) return false;
        level = g_state->castleBuildingIndex;
    }
    return level >= unlock.UnlockIndex;
}

std::vector<MortalEntityType> InventoryManager::AvailableUnits() {
    std::vector<MortalEntityType> available;
    const MetaConfig* config = Configs::Get<MetaConfig>();
    if (config == nullptr) return available;
    for (MortalEntityType type : config->AllUnits) {
        if (IsUnitAvailable(type)) available.push_back(type);
    }
    return available;
}

int InventoryManager::GetUnitStartLevel(MortalEntityType unitType) {
    int top = 1;
    for (MortalEntityType type : AvailableUnits()) top = std::max(top, GetUnitCurrentUpgradeLevel(type));
    const int unlockLevel = StatsManager::GetSettings(unitType)->Stats.UnlockLevel;
    if (unlockLevel <= 0) return 1;
    return std::min(unlockLevel, top);
}

std::vector<MortalEntityType>& InventoryManager::GetDeckUnits() { return InventoryStorage::Data().EntitiesDeck; }

std::vector<MortalEntityType>& InventoryManager::GetPlayerHandUnits() { return g_state->hand; }

void InventoryManager::SelectCard(MortalEntityType unitType) {
    g_state->hand.push_back(unitType);
    Raise(GameEvents::OnCardAddedToHand, unitType);
}

bool InventoryManager::DeckSelectAvailable() {
    const MetaConfig* config = Configs::Get<MetaConfig>();
    return config != nullptr && config->DeckSelectAvailable;
}

std::vector<MortalEntityType> InventoryManager::GetReadyUnits() {
    const std::vector<MortalEntityType>& hand = g_state->hand;
    std::vector<MortalEntityType> ready;
    for (MortalEntityType type : AvailableUnits()) {
        if (std::find(hand.begin(), hand.end(), type) == hand.end()) ready.push_back(type);
    }
    return ready;
}

bool InventoryManager::IsSpellConsumable(MortalEntityType spellType) {
    return std::find(CONSUMABLE_SPELLS.begin(), CONSUMABLE_SPELLS.end(), spellType) != CONSUMABLE_SPELLS.end();
}

int InventoryManager::GetSpellUsesCount(MortalEntityType spellType) {
    InventoryStorage::SpellSave* save = SpellSaveOf(spellType);
    return save != nullptr ? save->UsesCount : 0;
}

void InventoryManager::AddSpellUses(MortalEntityType spellType, CurrencyFlowReason, CurrencyFlowPlace, int usesCount) {
    // The cards flow is reported with the analytics.
    // STAND-IN: analytics
    InventoryStorage::SpellSave* save = SpellSaveOf(spellType);
    if (save == nullptr) return;
    save->UsesCount += usesCount;
    Storages::Save<InventoryStorage>();
}

int InventoryManager::GetUnitCardsNeededCount(MortalEntityType unitType, int level) {
    const MetaConfig* config = Configs::Get<MetaConfig>();
    const auto* data = config != nullptr ? FindByEntityType(config->UnitUpgradeDatas, unitType) : nullptr;
    if (data == nullptr) return 0;
    return data->GetCostInCards(level < 0 ? GetUnitCurrentUpgradeLevel(unitType) : level);
}

int InventoryManager::GetUnitUpgradeCost(MortalEntityType unitType, bool useDiscount) {
    const MetaConfig* config = Configs::Get<MetaConfig>();
    const auto* data = config != nullptr ? FindByEntityType(config->UnitUpgradeDatas, unitType) : nullptr;
    if (data == nullptr) return 0;
    const InventoryStorage::MortalEntitySave& save = GetEntitySave(unitType);
    int cost = data->GetCostInCoins(save.UpgradeLevel);
    if (useDiscount) cost = std::max(cost - save.CurrentUpgradeDiscount, 0);
    const int step = cost <= 1000 ? 10 : 100;
    return (cost + step - 1) / step * step;
}

bool InventoryManager::HasAnyAvailableUpgrade() {
    // The saved coins: what the wallet answers outside a battle's own counters.
    const int coins = GameStorage::Data().Coins;
    for (MortalEntityType type : AvailableUnits()) {
        const int cards = GetEntitySave(type).CardsCount;
        if (cards >= GetUnitCardsNeededCount(type, -1) && coins >= GetUnitUpgradeCost(type, true)) return true;
    }
    return false;
}

void InventoryManager::UpdateDeckPowers() {
    int user = 0;
    for (MortalEntityType type : GetDeckUnits()) {
        if (type == MortalEntityType::None || !IsUnitUnlocked(type)) continue;
        user += PowerRatingAt(type, GetUnitCurrentUpgradeLevel(type));
    }
    // The bot's card levels follow the player's, so they are refreshed first.
    DifficultyManager::UpdateBotCards();
    int bot = 0;
    for (MortalEntityType type : BotsManager::PredictSmartBotCards()) {
        if (type == MortalEntityType::None) continue;
        bot += PowerRatingAt(type, DifficultyManager::GetBotUnitCurrentUpgradeLevel(type));
    }
    SetDeckPowers(user, bot);
}

bool InventoryManager::IsBotPowerGreaterThanUser() {
    const LevelData* level = LevelsManager::GetCurrentLevelData(false);
    if (level == nullptr || level->DifficultyData.PowerDifference <= 0) return false;
    // Without a bot deck power the ratio has no value and compares false.
    if (g_state->botDeckPower <= 0) return false;
    const float percent =
        static_cast<float>(g_state->userDeckPower) / static_cast<float>(g_state->botDeckPower) * 100.0f;
    return percent < static_cast<float>(level->DifficultyData.PowerDifference);
}

int InventoryManager::AvailableUnlockUnitsCount() {
    const MetaConfig* config = Configs::Get<MetaConfig>();
    if (config == nullptr) return 0;
    int count = 0;
    for (const auto& data : config->UnitUnlockDatas) count += IsUnitAvailable(data.EntityType) ? 1 : 0;
    return count;
}

int InventoryManager::UnlockUnitsCount() {
    const MetaConfig* config = Configs::Get<MetaConfig>();
    return config != nullptr ? static_cast<int>(config->UnitUnlockDatas.size()) : 0;
}

int InventoryManager::GetUserDeckPower() { return g_state->userDeckPower; }

int InventoryManager::GetBotDeckPower() { return g_state->botDeckPower; }

void InventoryManager::SetDeckPowers(int userDeckPower, int botDeckPower) {
    State& state = *g_state;
    state.userDeckPower = userDeckPower;
    state.botDeckPower = botDeckPower;
}

void InventoryManager::SetCurrentCastleBuildingIndex(int index) { g_state->castleBuildingIndex = index; }

int InventoryManager::GetCurrentCastleBuildingIndex() { return g_state->castleBuildingIndex; }

}  // namespace Vantu::Managers
