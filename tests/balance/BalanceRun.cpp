#include "tests/balance/BalanceRun.h"

#include "app/EntryPoints.h"
#include "app/StoryLevelRun.h"
#include "battle/config/DifficultyConfig.h"
#include "battle/flow/LocationsService.h"
#include "core/app/EngineConstants.h"
#include "core/app/IGameService.h"
#include "core/app/ISceneService.h"
#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/events/GameEvents.h"
#include "core/events/ServicesEvents.h"
#include "core/managers/DifficultyManager.h"
#include "core/managers/InventoryManager.h"
#include "core/managers/PvPManager.h"
#include "core/storage/GameStorage.h"
#include "core/storage/StatisticStorage.h"
#include "entities/mortal/MortalEntity.h"
#include "meta/config/MetaConfig.h"
#include "tests/balance/ScriptedPlayer.h"

#include <engine/boot/Startup.h>
#include <engine/core/GameObject.h>
#include <engine/core/Object.h>
#include <engine/loop/Time.h>
#include <engine/loop/World.h>
#include <engine/math/Random.h>
#include <engine/platform/FileSystem.h>
#include <engine/resources/EngineData.h>
#include <engine/scene/SceneManager.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <system_error>
#include <utility>

namespace Vantu::Balance {

namespace {

/// Game seconds allowed for the level to load and start.
constexpr float START_LIMIT_SECONDS = 30.0f;
/// Game seconds a battle may take at most: well past any level timer.
constexpr float BATTLE_LIMIT_SECONDS = 300.0f;

// The game's own end: a PvP defeat leaves the last result as it was, so the
// result is read from the victory flag, not from the last result.
bool ResultDeclared() {
    const IGameService* game = Services::Game();
    return game != nullptr && game->IsGameOver();
}

int FramesFor(float seconds, float frameStep) { return static_cast<int>(seconds / frameStep) + 1; }

}  // namespace

BalanceRun::BalanceRun(BalanceSettings settings, std::string dataRoot, std::string saveRoot)
    : _settings(settings), _dataRoot(std::move(dataRoot)), _saveRoot(std::move(saveRoot)) {}

BattleOutcome BalanceRun::PlayBattle(int seed) {
    BattleOutcome outcome;
    outcome.seed = seed;
    if (!BootGame(seed)) return outcome;
    PutSaveAtStart();
    const GameStorage::GameStorageData& save = GameStorage::Data();
    outcome.difficultyIndex = _settings.pvp ? save.PvPCurrentDifficultyIndex : save.StoryCurrentDifficultyIndex;
    if (!StartLevel()) return outcome;
    Play(outcome);
    _carriedIndex = _settings.pvp ? save.PvPCurrentDifficultyIndex : save.StoryCurrentDifficultyIndex;
    return outcome;
}

bool BalanceRun::BootGame(int seed) {
    World::Reset();
    std::error_code ignored;
    std::filesystem::remove_all(_saveRoot, ignored);
    std::filesystem::create_directories(_saveRoot, ignored);
    FileSystem::SetPersistentDataPath(_saveRoot);
    App::RegisterGameTypes();
    if (!EngineData::Mount(_dataRoot)) return false;
    World::SetFixedFrameDelta(_settings.frameStep);
    Random::InitState(seed);
    if (!Startup::Run(App::GameEntryPoints())) return false;
    Listen();
    return true;
}

void BalanceRun::Listen() {
    _startedGames = 0;
    _enemyUnits = 0;
    _enemySpells = 0;
    ServicesEvents::OnStartGame = ServicesEvents::OnStartGame +
        Handler<bool>::Closure(1, [this](bool) {
            // The menu starts its own game too: only a battle's counts.
            const ISceneService* scenes = Services::Scene();
            if (scenes != nullptr && scenes->IsGameScene()) ++_startedGames;
        }, "BalanceRun::OnStartGame");
    // The bot's card levels are worked out once, at the first scene of a
    // launch; the save was put at the level after that, so they are worked
    // out again for it before the battle, as a launch with this save would.
    ServicesEvents::OnPreGame = ServicesEvents::OnPreGame +
        Handler<>::Closure(4, [] { Managers::DifficultyManager::UpdateBotCards(); }, "BalanceRun::OnPreGame");
    GameEvents::OnEnemyMortalEntityCreated = GameEvents::OnEnemyMortalEntityCreated +
        Handler<Entities::MortalEntity*>::Closure(2, [this](Entities::MortalEntity*) { ++_enemyUnits; },
                                                  "BalanceRun::OnEnemyMortalEntityCreated");
    GameEvents::OnSpellDestinated = GameEvents::OnSpellDestinated +
        Handler<ArmyType, MortalEntityType>::Closure(3, [this](ArmyType side, MortalEntityType) {
            if (side == ArmyType::Enemy) ++_enemySpells;
        }, "BalanceRun::OnSpellDestinated");
}

void BalanceRun::PutSaveAtStart() {
    Managers::PvPManager::SetPvPMode(_settings.pvp);
    if (_settings.unitLevel > 0) {
        if (const MetaConfig* meta = Configs::Get<MetaConfig>()) {
            for (MortalEntityType unit : meta->AllUnits)
                Managers::InventoryManager::GetEntitySave(unit).UpgradeLevel = _settings.unitLevel;
        }
    }
    DifficultyConfig* difficulty = Configs::Get<DifficultyConfig>();
    if (difficulty == nullptr) return;
    DifficultyConfig::AdaptiveDifficultyData& adaptive =
        _settings.pvp ? static_cast<DifficultyConfig::AdaptiveDifficultyData&>(difficulty->AdaptivePvP)
                      : difficulty->AdaptiveStory;
    int index = _settings.difficultyIndex;
    if (_settings.adaptive && _carriedIndex >= 0) {
        index = _carriedIndex;
    } else if (index < 0 && !_settings.pvp) {
        // A new player who has won every story battle before this level.
        index = adaptive.StartIndex + (_settings.level - 1) * adaptive.IndexIncreasePerWin;
    }
    if (index >= 0) adaptive.SetValue(index);
}

bool BalanceRun::StepUntil(const std::function<bool()>& done) const {
    const int limit = FramesFor(START_LIMIT_SECONDS, _settings.frameStep);
    for (int frame = 0; frame < limit && !done(); ++frame) World::Step();
    return done();
}

bool BalanceRun::EnterPvPQueue() {
    // A PvP battle's scene comes from the queue of loop scenes the menu
    // builds as it initialises; the level-run then puts the save at the
    // level, as for a story level. Start-up first runs to its content scene.
    Managers::PvPManager::SetPvPMode(false);
    const auto settled = [](bool menu) {
        const ISceneService* scenes = Services::Scene();
        const IGameService* game = Services::Game();
        return scenes != nullptr && game != nullptr && game->IsGameLoaded() &&
               (scenes->IsMenuScene() || (!menu && scenes->IsGameScene()));
    };
    if (!StepUntil([&settled] { return settled(false); })) return false;
    if (!Services::Scene()->IsMenuScene()) {
        // By its index: the service sends a new player on to his battle instead.
        Services::Scene()->LoadSceneCoroutine(EngineConstants::MAIN_MENU_LEVEL_INDEX, true);
        if (!StepUntil([&settled] { return settled(true); })) return false;
    }
    Managers::PvPManager::SetPvPMode(true);
    return !LocationsService::LoopQueue().empty();
}

bool BalanceRun::StartLevel() {
    if (_settings.pvp && !EnterPvPQueue()) return false;
    _startedGames = 0;
    App::StoryLevelRun* run = App::StoryLevelRun::Create(_settings.level);
    StepUntil([this] { return _startedGames != 0; });
    Object::Destroy(run->gameObject());
    return _startedGames != 0;
}

void BalanceRun::Play(BattleOutcome& outcome) {
    // Counted from the start: the level's own loading draws nothing.
    _enemyUnits = 0;
    _enemySpells = 0;
    const float start = Time::time();
    auto player = std::make_unique<ScriptedPlayer>();
    const int limit = FramesFor(BATTLE_LIMIT_SECONDS, _settings.frameStep);
    for (int frame = 0; frame < limit && !ResultDeclared(); ++frame) {
        player->Tick();
        World::Step();
    }
    outcome.scene = SceneManager::GetActiveScene().name();
    outcome.ended = ResultDeclared();
    outcome.victory = outcome.ended && Services::Game()->IsVictory();
    outcome.seconds = Time::time() - start;
    outcome.strokes = player->Strokes();
    outcome.casts = player->Casts();
    outcome.enemyUnits = _enemyUnits;
    outcome.enemySpells = _enemySpells;
}

}  // namespace Vantu::Balance
