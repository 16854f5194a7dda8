#include "core/managers/LevelsManager.h"

#include "core/app/PlayerLevel.h"

#include "battle/config/LevelsConfig.h"
#include "battle/flow/LevelData.h"
#include "battle/flow/RemoteLevelValues.h"
#include "core/app/IGameService.h"
#include "core/app/ISceneService.h"
#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/events/GameEvents.h"
#include "core/events/ServicesEvents.h"
#include "core/managers/ExtraBotsManager.h"
#include "core/managers/InvasionsManager.h"
#include "core/managers/InventoryManager.h"
#include "core/managers/PvPManager.h"
#include "core/storage/BotStorage.h"
#include "core/storage/GameStorage.h"
#include "core/storage/StatisticStorage.h"
#include "core/storage/Storages.h"
#include "meta/castle/CastlesManager.h"

#include <engine/core/Delegate.h>
#include <engine/core/StaticSlot.h>
#include <engine/math/Mathf.h>
#include <engine/scene/SceneManager.h>

#include <algorithm>
#include <vector>

namespace Vantu::Managers {

namespace {

StaticSlot<LevelType> g_loadedSceneType("LevelsManager.loadedSceneType", LevelType::None);
// The shared story entry named when a battle scene was last left; null until then.
StaticSlot<LevelData*> g_cachedLevelData("LevelsManager.cachedLevelData", nullptr);
StaticSlot<LevelData> g_previousLevelData("LevelsManager.previousLevelData");
StaticSlot<int> g_remainingTime("LevelsManager.remainingTime", 0);

LevelsConfig* Config() { return Configs::Get<::LevelsConfig>(); }

bool IsBattleSceneCurrent() {
    ISceneService* scenes = Services::Scene();
    return scenes != nullptr && scenes->IsGameScene();
}

bool IsVictory() {
    IGameService* game = Services::Game();
    return game != nullptr && game->IsVictory();
}

/// The shared story entry of the player's level; every level past the
/// list plays its last entry. Null without story entries.
LevelData* StoryEntryOfLevel(LevelsConfig* config) {
    if (config == nullptr || config->TutorialLevels.empty()) return nullptr;
    const int last = static_cast<int>(config->TutorialLevels.size()) - 1;
    return &config->TutorialLevels[static_cast<std::size_t>(std::clamp(PlayerLevel() - 1, 0, last))];
}

bool IsInList(const std::vector<SerializedScene>& scenes, const std::string& scenePath) {
    return std::any_of(scenes.begin(), scenes.end(),
                       [&scenePath](const SerializedScene& scene) { return scene.ScenePath == scenePath; });
}

ExtraBotType CurrentExtraBotType() {
    // Extra bots meet the player only outside the first castle, on default levels.
    if (CastlesManager::IsFirstCastle() || !LevelsManager::IsDefaultLevel()) return ExtraBotType::None;
    return ExtraBotsManager::GetCurrentExtraBotType();
}

void OnSceneLoaded(Scene scene, LoadSceneMode) {
    LevelType levelType = LevelType::None;
    LevelsManager::TryGetLevelType(scene.path(), levelType);
    g_loadedSceneType = levelType;
}

void OnInit() {
    // Halves go to the even neighbour.
    g_remainingTime = Mathf::RoundToInt(LevelsManager::GetLevelDuration());
}

void OnLevelTimerTick(int time) { g_remainingTime = time; }

void OnDeInit() {
    if (!IsBattleSceneCurrent()) return;
    LevelData previous;
    if (const LevelData* finished = LevelsManager::GetCurrentLevelData(false)) previous = *finished;
    previous.LevelType = LevelsManager::GetCurrentLevelInfo();
    g_previousLevelData = previous;
    // The level counters were raised meanwhile: this is the next level's data.
    g_cachedLevelData = LevelsManager::GetCurrentLevelData(true);
}

}  // namespace

void LevelsManager::Init() {
    const auto sceneLoaded = STATIC_HANDLER(OnSceneLoaded);
    SceneManager::sceneLoaded -= sceneLoaded;
    SceneManager::sceneLoaded += sceneLoaded;
    SubscribeOnce(ServicesEvents::OnInit, Handler<>(STATIC_HANDLER(OnInit)));
    SubscribeOnce(ServicesEvents::OnDeInit, Handler<>(STATIC_HANDLER(OnDeInit)));
    SubscribeOnce(GameEvents::OnLevelTimerTick, Handler<int>(STATIC_HANDLER(OnLevelTimerTick)));
}

namespace {

/// The kind of the current level as far as the mode, the loaded scene and
/// the level data tell it; false when only the castle and the defense slot
/// can (default or defense). The levels config is read only past the mode
/// and the scene, and handed back for the rest.
bool TryGetLevelInfoBeforeCastle(LevelsConfig*& config, LevelType& levelType) {
    if (PvPManager::IsPvPMode()) {
        levelType = LevelType::PvP;
        return true;
    }
    if (InvasionsManager::IsRevengeInProgress()) {
        levelType = LevelType::Revenge;
        return true;
    }
    if (*g_loadedSceneType != LevelType::None && IsBattleSceneCurrent()) {
        levelType = *g_loadedSceneType;
        return true;
    }
    // Asked on the units' target searches: the config is looked up once.
    config = Config();
    // The kind of the entry needs no remote overrides: they change its bot only.
    const LevelData* data = *g_cachedLevelData != nullptr ? *g_cachedLevelData : StoryEntryOfLevel(config);
    if (data != nullptr && (data->LevelType == LevelType::Bonus || data->LevelType == LevelType::Journey)) {
        levelType = data->LevelType;
        return true;
    }
    return false;
}

}  // namespace

LevelType LevelsManager::GetCurrentLevelInfo() {
    LevelsConfig* config = nullptr;
    LevelType levelType = LevelType::None;
    if (TryGetLevelInfoBeforeCastle(config, levelType)) return levelType;
    // The first castle has no defense slot. Without a levels config there is
    // no slot at all, and nothing of the saves is read.
    if (config == nullptr || CastlesManager::IsFirstCastle()) return LevelType::Default;
    if (GameStorage::Data().LevelIndexInLocation == config->LocationDefenseLevelIndex) return LevelType::Defense;
    return LevelType::Default;
}

bool LevelsManager::IsDefaultLevel() {
    const LevelType levelType = GetCurrentLevelInfo();
    return levelType == LevelType::Default || levelType == LevelType::None;
}
bool LevelsManager::IsBonusLevel() { return GetCurrentLevelInfo() == LevelType::Bonus; }
bool LevelsManager::IsDefenseLevel() { return GetCurrentLevelInfo() == LevelType::Defense; }
bool LevelsManager::IsJourneyLevel() {
    // Asked on every unit's target search: the castle and the defense slot
    // only tell default from defense, so they are not read.
    LevelsConfig* config = nullptr;
    LevelType levelType = LevelType::None;
    return TryGetLevelInfoBeforeCastle(config, levelType) && levelType == LevelType::Journey;
}
bool LevelsManager::IsRevengeLevel() { return GetCurrentLevelInfo() == LevelType::Revenge; }
bool LevelsManager::IsPvPLevel() { return GetCurrentLevelInfo() == LevelType::PvP; }
bool LevelsManager::IsStoryLevel() {
    const LevelType levelType = GetCurrentLevelInfo();
    return levelType == LevelType::Default || levelType == LevelType::None || levelType == LevelType::Bonus ||
           levelType == LevelType::Journey;
}

bool LevelsManager::IsExtraBotLevel() { return CurrentExtraBotType() != ExtraBotType::None; }
bool LevelsManager::IsExtraEasyBotLevel() { return CurrentExtraBotType() == ExtraBotType::ExtraEasy; }
bool LevelsManager::IsExtraInsaneBotLevel() { return CurrentExtraBotType() == ExtraBotType::ExtraInsane; }
bool LevelsManager::IsTwoCardsBotLevel() { return CurrentExtraBotType() == ExtraBotType::TwoCards; }

bool LevelsManager::IsHardLevel() {
    if (!IsDefaultLevel()) return false;
    const LevelData* data = GetCurrentLevelData(false);
    return data != nullptr && data->DifficultyData.IsHardLevel && InventoryManager::IsBotPowerGreaterThanUser();
}

LevelData* LevelsManager::GetCurrentLevelData(bool update) {
    if (!update && *g_cachedLevelData != nullptr) return *g_cachedLevelData;
    LevelData* entry = StoryEntryOfLevel(Config());
    if (entry != nullptr) RemoteLevelValues::ApplyLevelOverride(PlayerLevel(), entry->BotSettings);
    return entry;
}

const LevelData& LevelsManager::GetPreviousLevelData() { return *g_previousLevelData; }

float LevelsManager::GetLevelDuration() {
    const LevelsConfig* config = Config();
    switch (GetCurrentLevelInfo()) {
        case LevelType::Bonus:
            return config != nullptr ? static_cast<float>(config->BonusLevelDuration) : 0.0f;
        case LevelType::Defense:
            return config != nullptr ? static_cast<float>(config->DefenceLevelDuration) : 0.0f;
        default:
            return static_cast<float>(
                RemoteLevelValues::DefaultLevelDuration(config != nullptr ? config->DefaultLevelDuration : 0));
    }
}

int LevelsManager::GetLevelRemainingTime() { return *g_remainingTime; }

void LevelsManager::IncreaseLevel() {
    // Each kind is asked when its step is reached: raising the index in the
    // location may turn a default level into the location's defense slot.
    if (IsVictory()) JourneyManager::TryIncreaseJourneyIndex();
    if (IsPvPLevel()) {
        StatisticStorage::Statistic().PassedDefaultLevelInLocation += 1;
        Storages::Save<StatisticStorage>();
        BotStorage::Data().CurrentExtraBotIndex += 1;
        Storages::Save<BotStorage>();
    }
    if (!IsRevengeLevel() && !IsPvPLevel()) GameStorage::Data().LevelIndexInLocation += 1;
    if (IsStoryLevel() && IsVictory()) GameStorage::Data().Level += 1;
    Storages::Save<GameStorage>();
}

bool LevelsManager::TryGetLevelType(const std::string& scenePath, LevelType& levelType) {
    levelType = LevelType::None;
    const LevelsConfig* config = Config();
    if (config == nullptr) return false;
    if (IsInList(config->BonusLevels, scenePath)) levelType = LevelType::Bonus;
    else if (IsInList(config->DefenseLevels, scenePath)) levelType = LevelType::Defense;
    else if (IsInList(config->JourneyLevels, scenePath)) levelType = LevelType::Journey;
    return levelType != LevelType::None;
}

void LevelsManager::SetLoadedSceneType(LevelType levelType) { g_loadedSceneType = levelType; }

}  // namespace Vantu::Managers
