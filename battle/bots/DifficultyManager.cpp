/*
 * Decides how strong the bot is and keeps that state in static slots shared by the whole game.
 * Victories and defeats move an adaptive index in the config, the index selects a DifficultyData
 * entry, and that entry feeds both the bot's card levels and the HP and damage factors put on
 * enemies as they are created. Card levels are computed in one go by UpdateBotCards and then only
 * looked up, so a change of index does not reach them until the next rebuild. Smart-bot use and
 * battle speed each have an override that wins over the config.
 */
#include "core/managers/DifficultyManager.h"

#include "battle/config/DifficultyConfig.h"
#include "battle/config/SmartBotConfig.h"
#include "battle/flow/LevelData.h"
#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "core/types/AvatarInfo.h"
#include "core/config/CastlesConfig.h"
#include "core/config/Configs.h"
#include "core/events/GameEvents.h"
#include "core/events/ServicesEvents.h"
#include "core/managers/BotsManager.h"
#include "core/managers/InventoryManager.h"
#include "core/managers/LevelsManager.h"
#include "core/storage/GameStorage.h"
#include "entities/mortal/MortalEntity.h"
#include "entities/units/MortalEntityStatsModifier.h"
#include "meta/castle/CastlesManager.h"
#include <engine/core/Delegate.h>
#include <engine/core/StaticSlot.h>
#include <engine/math/Mathf.h>
#include <engine/math/Random.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace Vantu::Managers {

namespace {

// The levels in force, after any level-specific values have been applied; g_botUpgradedCards holds
// the progression result before that.
StaticSlot<std::map<MortalEntityType, int>> g_botCardsLevels("DifficultyManager.botCardsLevels");
StaticSlot<bool> g_botCardsBuilt("DifficultyManager.botCardsBuilt", false);
StaticSlot<std::map<MortalEntityType, int>> g_botUpgradedCards("DifficultyManager.botUpgradedCards");
// Has no bounds: DecreaseDifficulty adds one and IncreaseDifficulty takes one away, so a negative
// value means harder than the start.
StaticSlot<int> g_decreaseDifficultyStep("DifficultyManager.decreaseDifficultyStep", 0);
StaticSlot<int> g_battleSpeedVariantStep("DifficultyManager.battleSpeedVariantStep", 0);
// An empty optional means no override. Reading it takes two dereferences, one for the slot and one
// for the optional, so that a stored false still counts as an override.
StaticSlot<std::optional<bool>> g_smartBotEnabledOverride("DifficultyManager.smartBotEnabledOverride");
StaticSlot<std::optional<DifficultyManager::BattleSpeedVariant>> g_speedVariantOverride(
    "DifficultyManager.speedVariantOverride");

int PlayerLevel(MortalEntityType type) { return InventoryManager::GetUnitCurrentUpgradeLevel(type); }

/// The castle record at a castle index: the tutorial castles, then the loop
/// castles over and over; an empty record without a castles config.
const Configs::CastleData& CastleDataAt(int index) {
    // Static because the function returns a reference, which must outlive the call.
    static const Configs::CastleData none;
    const Configs::CastlesConfig* config = Configs::Get<Configs::CastlesConfig>();
    if (config == nullptr) return none;
    const auto& tutorial = config->TutorialCastleDatas;
    const auto& loop = config->LoopCastleDatas;
    if (index < static_cast<int>(tutorial.size())) return tutorial[static_cast<std::size_t>(index)];
    if (loop.empty()) return tutorial.empty() ? none : tutorial.back();
    // With 3 tutorial and 4 loop castles, index 9 gives (9 - 3) % 4 = 2, the third loop castle.
    // The index must not be negative; CalculateBotUpgrades raises its own to 0 first.
    const int inLoop = (index - static_cast<int>(tutorial.size())) % static_cast<int>(loop.size());
    return loop[static_cast<std::size_t>(inLoop)];
}

// Returns a pointer into the castle's own list, so it is valid only as long as that record is;
// null when the castle has no card of this type.
const Configs::CastleCardProgressionData* FindCard(const Configs::CastleData& castle, MortalEntityType type) {
    for (const auto& card : castle.BotCardDatas) {
        if (card.UnitType == type) return &card;
    }
    return nullptr;
}

/// The battle-speed schedule in force; null without a smart-bot config.
/// Every unit asks for it when its stats are set up, also in worlds without
/// the remote-version registry, so the plain asset is read.
const std::vector<SmartBot::BattleSpeedVariant>* SpeedVariants() {
    const auto* config = Configs::Get<SmartBot::SmartBotConfig>(typeid(SmartBot::SmartBotConfig));
    if (config == nullptr) return nullptr;
    return &config->BotDifficulty.GetCurrentBattleDifficulty().BattleSpeedVariants;
}

void AddMultiplier(Entities::MortalEntity& entity, ModifierParameterType parameter, float value) {
    entity.EntityData.AddStatsModifier(
        std::make_shared<MortalEntityStatsModifier>(parameter, ModifierApplyType::Multiply, value));
}

void OnEnemyMortalEntityCreated(Entities::MortalEntity* entity) {
    if (entity == nullptr) return;
    float hp = 0.0f;
    float damage = 0.0f;
    const LevelData* level = LevelsManager::IsDefaultLevel() ? LevelsManager::GetCurrentLevelData(false) : nullptr;
    if (level != nullptr && level->DifficultyData.IsHardLevel) {
        // A hard level is tuned by its own factors when the bot's deck is
        // the stronger one; otherwise the bot is eased a little.
        const bool botStronger = InventoryManager::IsBotPowerGreaterThanUser();
        hp = botStronger ? level->DifficultyData.HpMultiplier : 0.9f;
        damage = botStronger ? level->DifficultyData.DamageMultiplier : 0.9f;
    } else {
        // Outside hard levels one factor serves both stats: a PowerFactor of 1.2 multiplies HP and
        // damage by 1.2 each.
        hp = damage = DifficultyManager::GetCurrentDifficultyData().PowerFactor;
    }
    AddMultiplier(*entity, ModifierParameterType::HP, hp);
    AddMultiplier(*entity, ModifierParameterType::Damage, damage);
}

void OnVictoryEvent() { DifficultyManager::OnVictory(); }
void OnDefeatEvent() { DifficultyManager::OnDefeat(); }
void OnInitEvent() { DifficultyManager::OnInit(); }

}  // namespace

// Clears the two step counters and hooks up the events. The overrides and the bot's card levels
// are left as they were.
void DifficultyManager::Init() {
    g_decreaseDifficultyStep = 0;
    g_battleSpeedVariantStep = 0;
    SubscribeOnce(ServicesEvents::OnInit, Handler<>(STATIC_HANDLER(OnInitEvent)));
    SubscribeOnce(ServicesEvents::OnVictory, Handler<>(STATIC_HANDLER(OnVictoryEvent)));
    SubscribeOnce(ServicesEvents::OnDefeat, Handler<>(STATIC_HANDLER(OnDefeatEvent)));
    SubscribeOnce(GameEvents::OnEnemyMortalEntityCreated,
                  Handler<Entities::MortalEntity*>(STATIC_HANDLER(OnEnemyMortalEntityCreated)));
}

// The override is asked first and skips all other conditions. Without it the config switch must be
// on, the level must be a PvP or default one, and the game level must be at least 3.
bool DifficultyManager::SmartBotEnabled() {
    if (*g_smartBotEnabledOverride) return **g_smartBotEnabledOverride;
    const DifficultyConfig* config = Config();
    if (config == nullptr || !config->UseSmartBotLogic) return false;
    if (!LevelsManager::IsPvPLevel() && !LevelsManager::IsDefaultLevel()) return false;
    const IGameService* game = Services::Game();
    return game != nullptr && game->Level() > 2;
}

DifficultyConfig* DifficultyManager::Config() { return Configs::Get<DifficultyConfig>(); }

int DifficultyManager::GetCurrentDifficultyIndex() {
    DifficultyConfig* config = Config();
    return config != nullptr ? config->GetCurrentAdaptiveDifficultyData().GetCurrentIndex() : 0;
}

// Resets the story and the PvP track together, whichever is current. Card levels already built
// stay as they are unless a recalculation is asked for.
void DifficultyManager::SetDifficultyIndexToDefault(bool recalculateBotCards) {
    if (DifficultyConfig* config = Config()) {
        config->AdaptiveStory.ResetValue();
        config->AdaptivePvP.ResetValue();
    }
    if (recalculateBotCards) UpdateBotCards();
}

bool DifficultyManager::TryGetCurrentDifficultyLevel(int& index, int& inLevelShift) {
    index = 0;
    inLevelShift = *g_decreaseDifficultyStep;
    const DifficultyConfig* config = Config();
    if (config == nullptr || !config->UseAdaptiveDifficulty || config->DifficultyDatas.empty()) return false;
    const int current = GetCurrentDifficultyIndex();
    // Searches from the end for the last entry already reached, which relies on ApplyIndex rising
    // through the list. With ApplyIndex 0, 3, 6 and a current index of 4, entry 1 is chosen. Entry
    // 0 is not tested: it is the fallback when no later one applies.
    for (int i = static_cast<int>(config->DifficultyDatas.size()) - 1; i >= 1; --i) {
        if (config->DifficultyDatas[static_cast<std::size_t>(i)].ApplyIndex <= current) {
            index = i;
            break;
        }
    }
    return true;
}

DifficultyData DifficultyManager::GetCurrentDifficultyData() {
    int index = 0;
    int shift = 0;
    if (!TryGetCurrentDifficultyLevel(index, shift)) return DifficultyData{};
    // Config() cannot be null here, since TryGetCurrentDifficultyLevel returns false without a
    // config or without entries.
    return Config()->DifficultyDatas[static_cast<std::size_t>(index)];
}

void DifficultyManager::DecreaseDifficulty() { g_decreaseDifficultyStep = *g_decreaseDifficultyStep + 1; }

void DifficultyManager::IncreaseDifficulty() { g_decreaseDifficultyStep = *g_decreaseDifficultyStep - 1; }

int DifficultyManager::SmartBotDifficultyShift() { return *g_decreaseDifficultyStep; }

void DifficultyManager::IncreaseBattleSpeedIndex() {
    const auto* variants = SpeedVariants();
    const int last = variants != nullptr ? static_cast<int>(variants->size()) - 1 : 0;
    // With 3 variants the step stops at 2. An empty schedule makes `last` -1, and the inner max
    // keeps the clamp's bounds in order, leaving the step at 0.
    g_battleSpeedVariantStep = std::clamp(*g_battleSpeedVariantStep + 1, 0, std::max(last, 0));
}

int DifficultyManager::BattleSpeedVariantStep() { return *g_battleSpeedVariantStep; }

DifficultyManager::BattleSpeedVariant DifficultyManager::GetCurrentBattleSpeedVariant() {
    if (*g_speedVariantOverride) return **g_speedVariantOverride;
    const auto* variants = SpeedVariants();
    if (variants == nullptr || variants->empty()) return BattleSpeedVariant{};
    // Clamped again on reading, because the schedule in force may be shorter than the one the step
    // was raised against.
    const int step = std::clamp(*g_battleSpeedVariantStep, 0, static_cast<int>(variants->size()) - 1);
    return (*variants)[static_cast<std::size_t>(step)];
}

int DifficultyManager::GetBotUnitCurrentUpgradeLevel(MortalEntityType unitType) {
    // Until the bot's cards are first built (the scene initialisation does
    // it) every kind answers level 1.
    if (!*g_botCardsBuilt) return 1;
    auto found = g_botCardsLevels->find(unitType);
    if (found == g_botCardsLevels->end()) {
        // Reached when the built map lacks this type, which can happen after
        // SetBotUnitsUpgradeLevels was given a partial map; UpdateBotCards fills in every type of
        // the name table.
        throw std::out_of_range(std::string("The given key '") + ToString(unitType) +
                                "' was not present in the dictionary.");
    }
    return found->second;
}

int DifficultyManager::GetCurrentCastleUnitUpgradeLevel(MortalEntityType unitType) {
    const auto* card = FindCard(CastlesManager::GetCurrentCastleData(), unitType);
    return card != nullptr ? card->TargetLevel : PlayerLevel(unitType);
}

// Builds the level of every type in the name table. The base is the bot's progression, or the
// player's own level when progression is off; on default and journey levels a value set in the
// level data replaces it. CalculateBotUpgrades has to run first, as the loop reads its result.
void DifficultyManager::UpdateBotCards() {
    const DifficultyConfig* config = Config();
    const bool progression = config != nullptr && config->UseBotProgression;
    if (progression) CalculateBotUpgrades();
    const LevelData* level = LevelsManager::IsDefaultLevel() || LevelsManager::IsJourneyLevel()
                                 ? LevelsManager::GetCurrentLevelData(false)
                                 : nullptr;
    std::map<MortalEntityType, int> levels;
    for (const auto& [type, name] : MORTAL_ENTITY_TYPE_NAMES) {
        int value = progression ? (*g_botUpgradedCards)[type] : PlayerLevel(type);
        if (level != nullptr) {
            for (const UnitData& unit : level->UnitDatas) {
                // A unit level below 1 in the level data counts as not set, so the base value
                // stays.
                if (unit.UnitType == type && unit.Level >= 1) {
                    value = unit.Level;
                    break;
                }
            }
        }
        levels[type] = value;
    }
    g_botCardsLevels = std::move(levels);
    g_botCardsBuilt = true;
}

// Starts every type at the player's level, then replaces those on the bot's castle cards with a
// level blended between two castles. LevelsCastleIncrement says how far ahead of or behind the
// player's castle the bot is, and its fractional part sets the blend.
void DifficultyManager::CalculateBotUpgrades() {
    std::map<MortalEntityType, int> upgraded;
    for (const auto& [type, name] : MORTAL_ENTITY_TYPE_NAMES) upgraded[type] = PlayerLevel(type);

    const float increment = GetCurrentDifficultyData().LevelsCastleIncrement;
    const float fraction = std::fmod(increment, 1.0f);
    const float sign = increment > 0.0f ? 1.0f : (increment < 0.0f ? -1.0f : 0.0f);
    const int castle = CastlesManager::GetCurrentCastleIndex();
    const float magnitude = std::fabs(increment);
    // At castle 4 an increment of 1.5 gives castles 5 and 6, and -1.5 gives 3 and 2. Rounding the
    // magnitude and then restoring the sign makes A the nearer castle in both directions; neither
    // index drops below 0.
    const int indexA = std::max(castle + static_cast<int>(std::floor(magnitude) * sign), 0);
    const int indexB = std::max(castle + static_cast<int>(std::ceil(magnitude) * sign), 0);
    const Configs::CastleData& castleA = CastleDataAt(indexA);
    const Configs::CastleData& castleB = CastleDataAt(indexB);
    const DifficultyConfig* config = Config();
    const bool clampToPlayer = config != nullptr && config->ClampBotMinLevelByUserMaxLevel;

    for (const auto& entry : castleA.BotCardDatas) {
        const auto* inB = FindCard(castleB, entry.UnitType);
        const float target = static_cast<float>(entry.TargetLevel);
        const float b = inB != nullptr ? static_cast<float>(inB->TargetLevel)
                                       : static_cast<float>(PlayerLevel(entry.UnitType));
        const float r = Random::value();
        // With a fraction of 0.5, r = 0.7 gives a weight of 0.7, so targets 4 and 6 yield 5.4,
        // rounded to 5. The random shift can take the weight above 1, past castle B's level. For a
        // whole increment A and B are the same castle, so the difference is zero and chance has no
        // effect.
        int level = Mathf::RoundToInt((b - target) * std::fabs(fraction + (r - 0.5f)) + target);
        if (clampToPlayer) level = std::max(level, PlayerLevel(entry.UnitType));
        upgraded[entry.UnitType] = level;
    }
    g_botUpgradedCards = std::move(upgraded);
}

const std::map<MortalEntityType, int>& DifficultyManager::GetBotUpgradedCards() { return *g_botUpgradedCards; }

// Sums the steps from 2 up to the level: level 1 rates 0, level 3 rates 2 + 3 = 5 and level 4
// rates 9, so higher levels weigh increasingly more.
int DeckRatingOfLevel(int level) {
    int rating = 0;
    for (int step = 2; step <= level; ++step) rating += step;
    return rating;
}

int DifficultyManager::GetPlayerDeckRating() {
    // Starting from 1 keeps the rating above zero even for an empty deck. Available units at
    // levels 1 and 3 give 1 + 0 + 5 = 6.
    int rating = 1;
    for (MortalEntityType type : InventoryManager::GetDeckUnits()) {
        if (InventoryManager::IsUnitAvailable(type)) rating += DeckRatingOfLevel(PlayerLevel(type));
    }
    return rating;
}

int DifficultyManager::GetEnemyDeckRating() {
    int rating = 1;
    for (MortalEntityType type : BotsManager::PredictSmartBotCards()) {
        // Before the bot's cards are built each predicted card counts as level 1 and adds nothing,
        // so the rating is then 1.
        rating += DeckRatingOfLevel(GetBotUnitCurrentUpgradeLevel(type));
    }
    return rating;
}

bool DifficultyManager::GetOpponentStronger(int& diff) {
    diff = 0;
    IGameService* game = Services::Game();
    const EnemyAvatarInfo* enemy = game != nullptr ? game->GetEnemyAvatar() : nullptr;
    if (enemy == nullptr) return false;
    // The player's league score is the saved stars (what the leaderboard reads).
    const int user = GameStorage::Data().Stars;
    // `diff` has no sign; the return value carries the direction. A player at 150 against an enemy
    // at 120 gets 30 and false, and a tie gets 0 and false, the same answer as having no enemy.
    diff = std::abs(enemy->RatingScore - user);
    return user < enemy->RatingScore;
}

void DifficultyManager::OnVictory() {
    if (DifficultyConfig* config = Config()) config->GetCurrentAdaptiveDifficultyData().ChangeValue(1);
}

void DifficultyManager::OnDefeat() {
    if (DifficultyConfig* config = Config()) config->GetCurrentAdaptiveDifficultyData().ChangeValue(-1);
}

void DifficultyManager::OnInit() {
    g_decreaseDifficultyStep = 0;
    g_battleSpeedVariantStep = 0;
    // Levels that were already built, or set through SetBotUnitsUpgradeLevels, are kept; only a
    // first initialisation computes them.
    if (!*g_botCardsBuilt) UpdateBotCards();
}

void DifficultyManager::SetSmartBotEnabled(bool enabled) { g_smartBotEnabledOverride = enabled; }

void DifficultyManager::SetCurrentBattleSpeedVariant(const BattleSpeedVariant& variant) {
    g_speedVariantOverride = variant;
}

// Replaces the whole map and marks it as built, so lookups use it at once and OnInit does not
// compute over it. A later UpdateBotCards still does.
void DifficultyManager::SetBotUnitsUpgradeLevels(std::map<MortalEntityType, int> levels) {
    g_botCardsLevels = std::move(levels);
    g_botCardsBuilt = true;
}

}  // namespace Vantu::Managers
