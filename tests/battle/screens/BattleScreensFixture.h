#pragma once
// The shipped templates of the battle-start panels, copied as the UI
// controller copies them, around a game service that only counts the calls
// the panels make.

#include "app/EntryPoints.h"
#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "core/events/EventsService.h"
#include "core/services/pools/PoolService.h"
#include "entities/units/StatsManager.h"
#include "ui/framework/panels/PanelTypes.h"
#include "ui/framework/panels/PanelUI.h"

#include "tests/support/ScenarioTest.h"

#include <engine/core/GameObject.h>
#include <engine/loop/World.h>
#include <engine/platform/Application.h>
#include <engine/resources/EngineData.h>
#include <engine/resources/Resources.h>
#include <engine/serialization/Instantiate.h>
#include <engine/ui/UITypes.h>

#include <functional>
#include <string>

namespace BattleScreensTests {

/// Counts match-making and pre-game requests.
class CountingGame : public Vantu::IGameService {
public:
    int Level() const override { return level; }
    void Init() override {}
    void DeInit() override {}
    void StartMatchMaking() override { ++matchMakings; }
    void StartPreGame() override {
        ++preGames;
        if (onPreGame) onPreGame();
    }

    int level = 5;
    int matchMakings = 0;
    int preGames = 0;
    std::function<void()> onPreGame;
};

class BattleScreensTest : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        Application::SetIsPlaying(true);
        Vantu::App::RegisterGameTypes();
        RegisterEngineUITypes();
        Vantu::UI::RegisterPanelTypes();
        ASSERT_TRUE(EngineData::Mount(std::string(VANTU_SOURCE_DIR) + "/data"));
        Vantu::EventsService::CollectEvents();
        Vantu::Services::Provide<Vantu::IGameService>(&game);
        // The panels' card rows come from the pools and read the units' stats.
        Vantu::Managers::StatsManager::Init();
        GameObject::Create("Services")->AddComponent<Vantu::PoolService>();
    }

    /// A copy of a shipped template's panel, initialised as the controller does.
    template <class T>
    T* Copy(const std::string& path) {
        GameObject* copy = Instantiate(Resources::Load<GameObject>(path));
        T* panel = copy != nullptr ? copy->GetComponent<T>() : nullptr;
        if (panel != nullptr) panel->Vantu::UI::PanelUI::Init();
        return panel;
    }

    /// Steps frames until `done` or `maxFrames`; the frames stepped.
    static int StepUntil(const std::function<bool()>& done, int maxFrames) {
        int frames = 0;
        while (frames < maxFrames && !done()) {
            World::Step();
            ++frames;
        }
        return frames;
    }

    CountingGame game;
};

}  // namespace BattleScreensTests
