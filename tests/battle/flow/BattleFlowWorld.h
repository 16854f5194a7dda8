#pragma once
// A battle world for the level sequences and bots: the mortal test world
// with knight and archer pools, towers from the battlefield helpers, a game
// service that records the calls the battle makes of it, a UI controller
// that files only the timers' popup and parts, and a sequence made
// from a scene object's text (so its fields are set before it wakes).
#include "tests/support/TemplateText.h"
#include "battle/bots/BotsTypes.h"
#include "battle/config/BattleConfigTypes.h"
#include "battle/config/LevelsConfig.h"
#include "battle/flow/BattleSequence.h"
#include "battle/flow/SequenceTypes.h"
#include "battle/screens/DefenseLevelUI.h"
#include "battle/screens/LevelTimerUI.h"
#include "battle/screens/Timer321UI.h"
#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "core/config/CastlesConfig.h"
#include "core/config/remote/RemoteVariables.h"
#include "core/events/GameEvents.h"
#include "core/events/ServicesEvents.h"
#include "core/managers/InventoryManager.h"
#include "core/managers/LevelsManager.h"
#include "core/services/ui/IUIController.h"
#include "core/storage/StorageTypes.h"
#include "entities/units/Archer.h"
#include "entities/units/Knight.h"
#include "entities/units/StatsManager.h"

#include "tests/entities/mortal/MortalTestWorld.h"
#include "tests/support/BattlefieldTowers.h"
#include "tests/support/UIControllerFake.h"

#include <engine/loop/Time.h>
#include <engine/serialization/Instantiate.h>
#include <engine/serialization/JsonValue.h>
#include <engine/serialization/TemplateLoader.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace FlowTests {

using namespace MortalTests;

/// The game service as the battle flow calls it; the first result wins.
class RecordingGame : public IGameService {
public:
    int level = 5;
    bool battleOver = false;
    GameOverResult result = GameOverResult::None;
    std::vector<std::string> calls;

    void Init() override {}
    void DeInit() override {}
    int Level() const override { return level; }
    bool IsBattleOver() const override { return battleOver; }
    GameOverResult LastGameOverResult() const override { return result; }
    void BattleOver(bool levelTimerEnded) override {
        calls.push_back(levelTimerEnded ? "BattleOver(true)" : "BattleOver(false)");
        battleOver = true;
    }
    void Victory() override { Declare("Victory", GameOverResult::Victory); }
    void Defeat() override { Declare("Defeat", GameOverResult::Defeat); }

private:
    void Declare(const char* call, GameOverResult declared) {
        calls.push_back(call);
        if (result == GameOverResult::None) result = declared;
    }
};

/// Remote values that are all their defaults: the level durations come from the levels config.
class DefaultRemote : public Remote::RemoteVariables {
public:
    int GetIntValue(RemoteIntValue, int defaultValue) override { return defaultValue; }
    float GetFloatValue(RemoteFloatValue, float defaultValue) override { return defaultValue; }
    RemoteJson* GetJsonValue(std::type_index) override { return nullptr; }
};

/// Files the time-is-up popup, the level timer part and the defense bar; shows nothing else.
class TimerPanelsUI : public TestSupport::UIControllerFake {
public:
    TimerPanelsUI() {
        popup = GameObject::Create("Timer321UI")->AddComponent<UI::Timer321UI>();
        part = GameObject::Create("LevelTimerUI")->AddComponent<UI::LevelTimerUI>();
        defense = GameObject::Create("DefenseLevelUI")->AddComponent<UI::DefenseLevelUI>();
    }

    UI::Timer321UI* popup;
    UI::LevelTimerUI* part;
    UI::DefenseLevelUI* defense;
    std::vector<std::type_index> shownPopups;

    bool IsAnyPopupShowed() override { return !shownPopups.empty(); }
    UI::PopupUI* FiledPopup(std::type_index type) override {
        return type == typeid(UI::Timer321UI) ? popup : nullptr;
    }
    UI::ScreenPartUI* FiledPart(std::type_index type) override {
        if (type == typeid(UI::DefenseLevelUI)) return defense;
        return type == typeid(UI::LevelTimerUI) ? part : nullptr;
    }
    UI::PopupUI* ShowPopupByType(std::type_index type, std::function<void()>) override {
        shownPopups.push_back(type);
        return FiledPopup(type);
    }
    UI::ScreenPartUI* ShowPartByType(std::type_index type, bool) override { return FiledPart(type); }
};

/// Counts raises of the battle's events, with their last arguments.
struct BattleEvents {
    std::vector<bool> speedChanges;
    std::vector<ArmyType> energyOver;
    int botBrainChanged = 0;
    int recalculateTargets = 0;
};

class BattleFlowTest : public MortalWorldTest {
protected:
    void SetUp() override {
        MortalWorldTest::SetUp();
        RegisterStorageTypes();
        Configs::RegisterBattleConfigTypes();
        RegisterBotsTypes();
        Flow::RegisterSequenceTypes();
        _leagues = TestSupport::BattlefieldTowers::UseLeague(1000);
        _castles = ScriptableObject::CreateInstance<Configs::CastlesConfig>();
        Configs::Set<Configs::CastlesConfig>(_castles.get());
        pools.AddUnitTemplate<Knight>("GroundUnit");
        pools.AddUnitTemplate<Archer>("GroundUnit");
        Services::Provide<IGameService>(&game);
        Services::Provide<Remote::RemoteVariables>(&remote);
        // One story level, a default one, for every level the tests play.
        levels = ScriptableObject::CreateInstance<::LevelsConfig>();
        levels->TutorialLevels.resize(1);
        levels->TutorialLevels[0].LevelType = LevelType::Default;
        Configs::Set<::LevelsConfig>(levels.get());
        Managers::LevelsManager::Init();
        Managers::InventoryManager::GetPlayerHandUnits().clear();
        Listen();
    }

    void TearDown() override {
        Managers::InventoryManager::GetPlayerHandUnits().clear();
        Configs::Set<::LevelsConfig>(nullptr);
        MortalWorldTest::TearDown();
    }

    /// A sequence of kind T on a scene object made from the component's field
    /// text (`"_enemyDrawers": [...]`), woken with those fields; its first
    /// frame subscribes it.
    template <class T = Flow::BattleSequence>
    T* MakeSequence(const std::string& typeName = "BattleSequence", const std::string& fields = DefaultDrawers()) {
        const std::string text = R"({"name": "LevelSequence", "components": [{"type": ")" + typeName + "\"" +
                                 (fields.empty() ? "" : ", " + fields) +
                                 R"(}], "children": [{"name": "DrawCenter", "position": [0, 0, 12], "components": []}]})";
        T* sequence = FromText<T>(text, "LevelSequence");
        World::Step();
        return sequence;
    }

    template <class T>
    static T* FromText(const std::string& text, const std::string& name) {
        return TestSupport::FromTemplateText<T>(text, name);
    }

    /// Where the drawers of MakeSequence draw.
    static constexpr float DRAW_CENTER_Z = 12.0f;

    static std::string DefaultDrawers() { return Drawers({"Data/Waves/NoWaves"}); }

    /// One enemy drawer per wave list, centred on the object's DrawCenter child.
    static std::string Drawers(const std::vector<std::string>& waves) {
        std::string text = R"("_enemyDrawers": [)";
        for (std::size_t i = 0; i < waves.size(); ++i) {
            if (i > 0) text += ", ";
            text += R"({"ArmyType": 2, "_spawnSettings": ")" + waves[i] +
                    R"(", "DrawCenter": {"ref": "DrawCenter", "type": "Transform"}})";
        }
        return text + "]";
    }

    /// A tower of `side` at `position`, listed with the sequence at its first frame.
    Tower* MakeTower(ArmyType side, Vector3 position) {
        Tower* tower = TestSupport::BattlefieldTowers::Make(side, position, false);
        World::Step();
        return tower;
    }

    /// Steps frames of `seconds` of scaled time.
    static void StepSeconds(float seconds) {
        const float end = Time::time() + seconds;
        while (Time::time() < end) World::Step();
    }

    static void StartGame() { ServicesEvents::StartGame(true); }

    RecordingGame game;
    BattleEvents events;
    std::unique_ptr<::LevelsConfig> levels;
    DefaultRemote remote;

private:
    void Listen() {
        GameEvents::OnBattleSpeedChanged->Subscribe(
            Handler<bool>::Closure(1, [this](bool speedUp) { events.speedChanges.push_back(speedUp); }, "Recorder"));
        GameEvents::OnEnergyOver->Subscribe(
            Handler<ArmyType>::Closure(2, [this](ArmyType side) { events.energyOver.push_back(side); }, "Recorder"));
        GameEvents::OnBotBrainChanged->Subscribe(Handler<>::Closure(3, [this]() { ++events.botBrainChanged; }, "Recorder"));
        GameEvents::OnRecalculateGlobalTargets->Subscribe(
            Handler<>::Closure(4, [this]() { ++events.recalculateTargets; }, "Recorder"));
    }

    std::unique_ptr<::LeaderboardConfig> _leagues;
    std::unique_ptr<Configs::CastlesConfig> _castles;
};

}  // namespace FlowTests
