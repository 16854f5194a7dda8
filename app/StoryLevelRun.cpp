#include "app/StoryLevelRun.h"

#include "battle/config/LevelsConfig.h"
#include "battle/screens/CardsSelectUI.h"
#include "core/app/IGameService.h"
#include "core/app/ILocationsService.h"
#include "core/app/ISceneService.h"
#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/storage/CastleSaves.h"
#include "core/storage/CastlesStorage.h"
#include "core/storage/GameStorage.h"
#include "core/storage/Storages.h"

#include <engine/core/GameObject.h>
#include <engine/core/Log.h>
#include <engine/loop/Time.h>
#include <engine/loop/Waits.h>
#include <engine/scene/SceneManager.h>

#include <algorithm>
#include <string>

namespace Vantu::App {

StoryLevelRun* StoryLevelRun::Create(int level) {
    GameObject* object = GameObject::Create("StoryLevelRun");
    SceneManager::DontDestroyOnLoad(object);
    auto* run = object->AddComponent<StoryLevelRun>();
    run->_level = std::max(1, level);
    // The run starts its battle at once: neither a new player's first battle
    // nor the run's own waits for picks or starts by itself.
    UI::CardsSelectUI::SetFillAtOnce(true);
    return run;
}

void StoryLevelRun::Start() { StartRoutine(Play()); }

void StoryLevelRun::OnDestroy() {
    UI::CardsSelectUI::SetFillAtOnce(false);
    GameEventsListener::OnDestroy();
}

Routine StoryLevelRun::Play() {
    // Start-up ends at a content scene with its game initialised: the menu,
    // or the first battle of a new player.
    WaitUntil settled([] {
        ISceneService* scenes = Services::Scene();
        IGameService* game = Services::Game();
        return scenes != nullptr && game != nullptr && Services::Locations() != nullptr && game->IsGameLoaded() &&
               (scenes->IsMenuScene() || scenes->IsGameScene());
    });
    co_await settled;

    PutSaveAt(_level);
    const std::string scene = Services::Locations()->GetCurrentLocationSceneName();
    Logger::Log(LogType::Log, "Level run: story level " + std::to_string(_level) + " in scene " + scene);
    Routine load = Services::Scene()->LoadScene(scene, true, true);
    co_await load;
    if (!Services::Scene()->IsGameScene()) {
        Logger::Log(LogType::Error, "Level run: the scene '" + scene + "' did not load as a battle; nothing is played");
        UI::CardsSelectUI::SetFillAtOnce(false);
        co_return;
    }
    // The pre-game screen is shown a frame after the scene's initialisation;
    // the game starts once it stands, as a player's start would.
    WaitFrames shown(2);
    co_await shown;
    IGameService* game = Services::Game();
    game->StartPreGame();
    game->StartGame();
    UI::CardsSelectUI::SetFillAtOnce(false);
    _startTime = Time::time();
}

void StoryLevelRun::PutSaveAt(int level) const {
    GameStorage::GameStorageData& game = GameStorage::Data();
    const LevelsConfig* levels = Configs::Get<LevelsConfig>();
    if (levels != nullptr && !levels->TutorialLevels.empty()) {
        const auto& story = levels->TutorialLevels;
        const int entry = std::min(level, static_cast<int>(story.size())) - 1;
        const int castle = std::max(1, story[static_cast<std::size_t>(entry)].CastleIndex);
        // A new castle starts its location over, so the castles come first.
        while (static_cast<int>(CastlesStorage::Data().CastleSaves.size()) < castle) CastleSaves::CreateNext();
        int first = entry;
        while (first > 0 && story[static_cast<std::size_t>(first - 1)].CastleIndex == story[entry].CastleIndex) --first;
        game.LevelIndexInLocation = level - 1 - first;
    }
    game.Level = level;
    Storages::Save<CastlesStorage>();
    Storages::Save<GameStorage>();
}

void StoryLevelRun::LogResult(const char* result) const {
    Logger::Log(LogType::Log, "Level run: story level " + std::to_string(_level) + " ended in " + result + " after " +
                                  std::to_string(static_cast<int>(Time::time() - _startTime)) + " s of game time");
}

}  // namespace Vantu::App
