/*
 * Decides which units the player may use, builds the hand from the stored deck, and compares the
 * power of the player's deck with the bot's. Lasting facts such as unlocks, levels and the deck
 * live in InventoryStorage, while the hand, the available units and both deck powers sit in one
 * shared state and are derived again by UpdatePlayerCards. Game start, a received card and a
 * completed castle part lead there through the handlers that Init subscribes. Code that changes
 * unlocks or the deck must get there too, or the derived values stay old.
 */
#include "core/managers/InventoryManager.h"

#include "core/app/ISceneService.h"
#include "core/app/LevelSequence.h"
#include "core/app/PlayerLevel.h"
#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/config/remote/RemoteGameConfig.h"
#include "core/events/GameEvents.h"
#include "core/events/ServicesEvents.h"
#include "core/storage/StatisticStorage.h"
#include "core/storage/Storages.h"
#include "battle/flow/LevelData.h"
#include "core/managers/BotsManager.h"
#include "core/managers/DifficultyManager.h"
#include "core/managers/LevelsManager.h"
#include "entities/units/StatsExtensions.h"
#include "entities/units/StatsManager.h"
#include "meta/castle/CastlesManager.h"
#include "meta/config/MetaConfig.h"
#include "meta/economy/InventoryUnitData.h"

#include <engine/core/Delegate.h>
#include <engine/core/StaticSlot.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Vantu::Managers {

namespace {

// Nothing in here is written to storage. The hand is empty until UpdatePlayerCards or SelectCard
// fills it.
struct State {
    std::vector<MortalEntityType> hand;
    // Built on first read; rebuilt with the hand.
    std::optional<std::vector<MortalEntityType>> available;
    // Sums of power ratings as of the last SetDeckPowers; an upgrade or a deck change shows up
    // only after UpdateDeckPowers runs again.
    int userDeckPower = 0;
    int botDeckPower = 0;
};
StaticSlot<State> g_state("InventoryManager");

// Must equal the length of DefaultDeck: UpdatePlayerCards replaces a deck of any other size, so a
// mismatch would reset and save the deck at each rebuild.
constexpr int DECK_SIZE = 4;
constexpr int PREVIEW_FROM_LEVEL = 4;
// Below this level the hand is rebuilt at every game start, not only in the menu.
constexpr int HAND_FROM_MENU_LEVEL = 3;

// MiniBread has no record of its own. It shares Bread's, so the level, cards and unlock flag read
// through GetEntitySave are the same for both.
MortalEntityType RecordType(MortalEntityType type) {
    return type == MortalEntityType::MiniBread ? MortalEntityType::Bread : type;
}

int PowerRatingAt(MortalEntityType type, int level) {
    // Works on a copy, so setting a level here leaves the shared settings as they are. The type
    // must have settings.
    MortalEntityStats stats = StatsManager::GetSettings(type)->Stats;
    return StatsExtensions::ApplyUpgradeLevel(StatsExtensions::SetUpgradeLevel(stats, level)).PowerRating;
}

std::vector<MortalEntityType> BuildAvailableUnits() {
    std::vector<MortalEntityType> available;
    for (MortalEntityType type : InventoryManager::AllUnits()) {
        if (InventoryManager::IsUnitAvailable(type)) available.push_back(type);
    }
    // Exclusions belong to the level sequence being played, so they apply only in a game scene;
    // elsewhere the full list stands.
    ISceneService* scene = Services::Scene();
    ILevelSequence* sequence = LevelSequence::Instance();
    if (scene != nullptr && scene->IsGameScene() && sequence != nullptr) {
        const std::vector<MortalEntityType> excluded = sequence->GetExcludedPlayerUnits();
        std::erase_if(available, [&excluded](MortalEntityType type) {
            return std::find(excluded.begin(), excluded.end(), type) != excluded.end();
        });
    }
    return available;
}

void OnGameInit() {
    ISceneService* scene = Services::Scene();
    const bool inMenu = scene != nullptr && scene->IsMenuScene();
    // Without a scene service inMenu is false, and the rebuild then depends on the player's level
    // alone: it runs below 3.
    if (inMenu || PlayerLevel() < HAND_FROM_MENU_LEVEL) InventoryManager::UpdatePlayerCards();
}

void OnCardReceived(MortalEntityType) { InventoryManager::UpdatePlayerCards(); }

void OnCastlePartCompleted() { InventoryManager::UpdatePlayerCards(); }

}  // namespace

void InventoryManager::Init() {
    SubscribeOnce(ServicesEvents::OnInit, Handler<>(STATIC_HANDLER(OnGameInit)));
    SubscribeOnce(GameEvents::OnMortalEntityCardReceived, Handler<MortalEntityType>(STATIC_HANDLER(OnCardReceived)));
    SubscribeOnce(GameEvents::OnCastlePartCompleted, Handler<>(STATIC_HANDLER(OnCastlePartCompleted)));
}

// A type without a record gets a new one appended, so even a plain read can grow the list. Don't
// hold the reference across a call that may add another record.
InventoryStorage::MortalEntitySave& InventoryManager::GetEntitySave(MortalEntityType unitType) {
    const MortalEntityType type = RecordType(unitType);
    auto& saves = InventoryStorage::Data().EntitySaves;
    for (auto& save : saves) {
        if (save.EntityType == type) return save;
    }
    saves.emplace_back(type);
    return saves.back();
}

std::vector<MortalEntityType> InventoryManager::AllUnits() {
    const MetaConfig* config = Configs::Get<MetaConfig>();
    return config != nullptr ? config->AllUnits : std::vector<MortalEntityType>{};
}

// ---- Availability and unlocks ---------------------------------------------------

bool InventoryManager::IsUnitAvailable(MortalEntityType unitType) {
    // An unlocked unit passes at once, before any level or castle rule is looked at.
    if (IsUnitUnlocked(unitType)) return true;
    // The rule is tested with one level less than the player's: at player level 5 it gets 4.
    return IsUnitAvailableAtLevel(unitType, PlayerLevel() - 1);
}

bool InventoryManager::IsUnitAvailableAtLevel(MortalEntityType unitType, int level) {
    const std::vector<MortalEntityType> all = AllUnits();
    // A unit outside the config's list is refused whatever its unlock entry says. Without a config
    // the list is empty, so every type is refused.
    if (std::find(all.begin(), all.end(), unitType) == all.end()) return false;

    // A unit with no unlock entry gets the entry of zeros, which goes by castles, so it takes the
    // castle branch below.
    const MetaConfig::UnlockVariant unlock = InventoryUnitData::GetUnitUnlockData(unitType).UnlockInfo;
    // The location index is the current castle's index; reading it (or the
    // parts built) makes the first castle, so both are read only when the
    // unlock goes by castles.
    if (unlock.ProgressionVariant != MetaConfig::UnlockVariant::ProgressionType::ByCastlesProgression) {
        return unlock.IsReached(0, 0, level);
    }
    return unlock.IsReached(CastlesManager::GetCurrentCastleIndex(), GetCurrentCastleBuildingIndex(), level);
}

// Returns a copy, so a caller can keep looping over it while a rebuild replaces the cached list.
std::vector<MortalEntityType> InventoryManager::AvailableUnits() {
    State& state = *g_state;
    if (!state.available) state.available = BuildAvailableUnits();
    return *state.available;
}

void InventoryManager::UpdateAvailableUnits() { g_state->available = BuildAvailableUnits(); }

int InventoryManager::GetUnitUnlockBase(MortalEntityType unitType) {
    return InventoryUnitData::GetUnitUnlockData(unitType).UnlockInfo.UnlockBase;
}

int InventoryManager::GetUnitUnlockIndex(MortalEntityType unitType) {
    return InventoryUnitData::GetUnitUnlockData(unitType).UnlockInfo.UnlockIndex;
}

// Follows the order of the config's unlock list and wraps around: the last unit, or one that is
// not listed, is followed by the first.
MortalEntityType InventoryManager::GetNextUnitAfter(MortalEntityType unitType) {
    const MetaConfig* config = Configs::Get<MetaConfig>();
    if (config == nullptr || config->UnitUnlockDatas.empty()) return MortalEntityType::None;
    const auto& datas = config->UnitUnlockDatas;
    const auto found = std::find_if(datas.begin(), datas.end(),
                                    [unitType](const MetaConfig::UnitUnlockData& d) { return d.EntityType == unitType; });
    if (found == datas.end() || found + 1 == datas.end()) return datas.front().EntityType;
    return (found + 1)->EntityType;
}

// The unit's configured unlock level, capped by the highest upgrade level among the available
// units. With an unlock level of 5 and a best unit at 3 it returns 3; an unlock level of 0 or less
// gives 1.
int InventoryManager::GetUnitStartLevel(MortalEntityType unitType) {
    int top = 1;
    for (MortalEntityType type : AvailableUnits()) top = std::max(top, GetUnitCurrentUpgradeLevel(type));
    const int unlockLevel = StatsManager::GetSettings(unitType)->Stats.UnlockLevel;
    if (unlockLevel <= 0) return 1;
    return std::min(unlockLevel, top);
}

float InventoryManager::AverageUnitsLevel() {
    const std::vector<MortalEntityType> available = AvailableUnits();
    // Avoids a division by zero when no unit is available.
    if (available.empty()) return 0.0f;
    float sum = 0.0f;
    for (MortalEntityType type : available) sum += static_cast<float>(GetUnitCurrentUpgradeLevel(type));
    return sum / static_cast<float>(available.size());
}

// The record is complete and its save requested before the event is raised, because OnCardReceived
// rebuilds the hand from it and needs the unlock flag and the level in place.
void InventoryManager::UnlockUnit(MortalEntityType unitType) {
    GetEntitySave(unitType).IsUnlocked = true;
    GetEntitySave(unitType).UnlockLevel = PlayerLevel();
    // This level stands unless the remote parameters ask for the average one. That is rounded up:
    // units at 2, 3 and 3 average about 2.67, so the new unit starts at 3.
    int level = GetUnitStartLevel(unitType);
    if (auto* remote = Configs::Get<Remote::RemoteGameConfig>()) {
        const Remote::RemoteGameConfig::GameParamsVersion* params = nullptr;
        if (remote->TryGetRemoteGameParams(params) && params != nullptr && params->IsAverageLevelForNewUnits())
            level = static_cast<int>(std::ceil(AverageUnitsLevel()));
    }
    GetEntitySave(unitType).UpgradeLevel = level;
    StatisticStorage::Statistic().LastCardUnlockLevel = PlayerLevel();
    Storages::Save<StatisticStorage>();
    Storages::Save<InventoryStorage>();
    Raise(GameEvents::OnMortalEntityCardReceived, unitType);
}

bool InventoryManager::ShouldShowPreview(MortalEntityType unitType) {
    // The level is compared first, so below level 4 GetEntitySave is not called and adds no
    // record.
    return PlayerLevel() >= PREVIEW_FROM_LEVEL && !GetEntitySave(unitType).PreviewShowed && IsUnitAvailable(unitType);
}

void InventoryManager::UnitPreviewShowed(MortalEntityType unitType) {
    GetEntitySave(unitType).PreviewShowed = true;
    Storages::Save<InventoryStorage>();
}

// ---- Deck and hand ----------------------------------------------------------------

std::vector<MortalEntityType> InventoryManager::DefaultDeck() {
    return {MortalEntityType::Knight, MortalEntityType::Archer, MortalEntityType::Mammoth, MortalEntityType::Catapult};
}

// Hands out the stored deck itself. After a change through the reference, the caller has to save
// InventoryStorage and call UpdatePlayerCards, as ChangeDeckCard does.
std::vector<MortalEntityType>& InventoryManager::GetDeckUnits() { return InventoryStorage::Data().EntitiesDeck; }

bool InventoryManager::DeckSelectAvailable() {
    const MetaConfig* config = Configs::Get<MetaConfig>();
    return config != nullptr && config->DeckSelectAvailable;
}

bool InventoryManager::ShouldShowDeckSelectUI() {
    // With four units or fewer there is nothing to swap in, so the choice appears from the fifth
    // available unit.
    return DeckSelectAvailable() && AvailableUnits().size() > static_cast<std::size_t>(DECK_SIZE);
}

void InventoryManager::ChangeDeckCard(MortalEntityType oldCard, MortalEntityType newCard) {
    std::vector<MortalEntityType>& deck = GetDeckUnits();
    const auto found = std::find(deck.begin(), deck.end(), oldCard);
    // Only the first match is replaced. If oldCard is not in the deck, the deck stays as it is,
    // though the save and the rebuild still run.
    if (found != deck.end()) *found = newCard;
    Storages::Save<InventoryStorage>();
    UpdatePlayerCards();
}

void InventoryManager::UpdatePlayerCards() {
    State& state = *g_state;
    state.hand.clear();
    // Without deck selection the hand stays empty here, and cards enter it through SelectCard.
    if (DeckSelectAvailable()) {
        std::vector<MortalEntityType>& deck = GetDeckUnits();
        // A deck of the wrong size, an empty one included, is replaced as a whole by the default,
        // and the new deck is saved.
        if (deck.size() != static_cast<std::size_t>(DECK_SIZE)) {
            deck = DefaultDeck();
            Storages::Save<InventoryStorage>();
        }
        for (MortalEntityType type : deck) {
            // Deck cards that are not available yet are skipped, so the hand can hold fewer than
            // four while the stored deck keeps them.
            if (IsUnitAvailable(type)) state.hand.push_back(type);
        }
    }
    UpdateAvailableUnits();
    UpdateDeckPowers();
}

std::vector<MortalEntityType>& InventoryManager::GetPlayerHandUnits() { return g_state->hand; }

// Adds the card without looking for a duplicate. The event comes after the push, so listeners
// already find the card in the hand.
void InventoryManager::SelectCard(MortalEntityType unitType) {
    g_state->hand.push_back(unitType);
    Raise(GameEvents::OnCardAddedToHand, unitType);
}

// The available units minus the hand, in the order of the available list.
std::vector<MortalEntityType> InventoryManager::GetReadyUnits() {
    const std::vector<MortalEntityType>& hand = g_state->hand;
    std::vector<MortalEntityType> ready;
    for (MortalEntityType type : AvailableUnits()) {
        if (std::find(hand.begin(), hand.end(), type) == hand.end()) ready.push_back(type);
    }
    return ready;
}

// ---- Powers -----------------------------------------------------------------------

void InventoryManager::UpdateDeckPowers() {
    int user = 0;
    for (MortalEntityType type : GetDeckUnits()) {
        // Being available is not enough here: a deck card whose level is reached but which is not
        // unlocked adds nothing to the player's power.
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
    // A true result also means that level data exists, which is why `level` is used below without
    // a null check of its own.
    if (!IsPaywallLevel()) return false;
    const LevelData* level = LevelsManager::GetCurrentLevelData(false);
    // Without a bot deck power the ratio has no value and compares false.
    if (g_state->botDeckPower <= 0) return false;
    // The player's power as a percentage of the bot's. With 80 against 100 it is 80, so a
    // PowerDifference of 90 returns true and one of 80 returns false.
    const float percent =
        static_cast<float>(g_state->userDeckPower) / static_cast<float>(g_state->botDeckPower) * 100.0f;
    return percent < static_cast<float>(level->DifficultyData.PowerDifference);
}

bool InventoryManager::IsPaywallLevel() {
    const LevelData* level = LevelsManager::GetCurrentLevelData(false);
    return level != nullptr && level->DifficultyData.PowerDifference > 0;
}

int InventoryManager::AvailableUnlockUnitsCount() {
    const MetaConfig* config = Configs::Get<MetaConfig>();
    if (config == nullptr) return 0;
    int count = 0;
    // Counts entries of the unlock list, the same list whose size UnlockUnitsCount returns, so
    // this count can't exceed that one.
    for (const auto& data : config->UnitUnlockDatas) count += IsUnitAvailable(data.EntityType) ? 1 : 0;
    return count;
}

int InventoryManager::UnlockUnitsCount() {
    const MetaConfig* config = Configs::Get<MetaConfig>();
    return config != nullptr ? static_cast<int>(config->UnitUnlockDatas.size()) : 0;
}

int InventoryManager::GetUserDeckPower() { return g_state->userDeckPower; }

int InventoryManager::GetBotDeckPower() { return g_state->botDeckPower; }

// Stores both numbers together, since IsBotPowerGreaterThanUser reads them as a pair.
void InventoryManager::SetDeckPowers(int userDeckPower, int botDeckPower) {
    State& state = *g_state;
    state.userDeckPower = userDeckPower;
    state.botDeckPower = botDeckPower;
}

int InventoryManager::GetCurrentCastleBuildingIndex() { return CastlesManager::GetCurrentCastleBuildingIndex(); }

}  // namespace Vantu::Managers
