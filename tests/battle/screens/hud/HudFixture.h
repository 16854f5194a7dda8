#pragma once
// A world for the battle HUD: the mortal-entity world (armies, pools, small
// stats) with the shipped HUD templates and cloud templates copied into a
// temporary data folder, a screen-sized canvas, an orthographic battle
// camera looking along +z (a world point (x, y) sits at viewport
// (0.5 + x / (20 × aspect), 0.5 + y / 20)), a game service and a battle
// sequence that answer what the tests set.

#include "battle/screens/BattleScreenTypes.h"
#include "battle/screens/hud/BattleUI.h"
#include "battle/screens/hud/EnergyCloud.h"
#include "battle/screens/hud/OneShotCloud.h"
#include "battle/screens/hud/TargetCloud.h"
#include "core/app/BattleSequence.h"
#include "core/app/IBattleSequence.h"
#include "core/app/IGameService.h"
#include "core/config/CoreConfigTypes.h"
#include "core/config/UIConfig.h"
#include "core/storage/StorageTypes.h"
#include "core/managers/LevelsManager.h"
#include "core/types/AvatarInfo.h"
#include "entities/mortal/Tower.h"
#include "entities/units/Knight.h"
#include "ui/framework/buttons/UIFrameworkWidgetTypes.h"
#include "ui/framework/panels/PanelTypes.h"
#include "ui/widgets/WidgetTypes.h"
#include "ui/widgets/UIHelper.h"

#include "tests/engine/ui/events/UITestScene.h"
#include "tests/entities/mortal/MortalTestWorld.h"
#include "tests/support/BattleSceneFake.h"
#include "tests/support/TempDataRoot.h"

#include <engine/core/GameObject.h>
#include <engine/render/Camera.h>
#include <engine/resources/Resources.h>
#include <engine/serialization/Instantiate.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/UITypes.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

namespace HudTests {

using namespace Vantu;
using namespace Vantu::Entities;

class FakeGame : public IGameService {
public:
    int Level() const override { return level; }
    void Init() override {}
    void DeInit() override {}
    EnemyAvatarInfo* GetEnemyAvatar() override { return &avatar; }
    void Surrender() override { ++surrenders; }

    int level = 5;
    int surrenders = 0;
    EnemyAvatarInfo avatar;
};

/// Towers by side as the test lists them; a capture moves one across.
class FakeBattle : public IBattleSequence {
public:
    void RegisterTower(Tower*) override {}
    bool TryGetNearTower(MortalEntity*, Tower*& tower) override {
        tower = nullptr;
        return false;
    }
    bool HasTowersAliveByArmy(ArmyType side) override { return !GetTowersByArmy(side).empty(); }
    std::vector<Tower*> GetTowersByArmy(ArmyType side) override {
        std::vector<Tower*> found;
        for (Tower* tower : towers) {
            if (tower->ArmyType == side) found.push_back(tower);
        }
        return found;
    }
    std::vector<Tower*> towers;
};

class HudFixture : public MortalTests::MortalWorldTest {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    void SetUp() override {
        MortalWorldTest::SetUp();
        _data = std::make_unique<TestSupport::TempDataRoot>("vantu-hud");
        _data->CopyIn(std::string(VANTU_SOURCE_DIR) + "/tests/fixtures/mortal");
        _data->CopyShippedUILooks();
        for (const char* path : {"Poolable/UI/EnergyCloud", "Poolable/UI/TargetCloud", "Poolable/UI/OneShotCloud",
                                 "UI/Parts/BattleUI", "UI/Parts/BattleSpeedUI", "UI/Screens/GameUI",
                                 "Animation/UI/BattleSpeedBar"}) {
            std::ifstream shipped(std::string(VANTU_SOURCE_DIR) + "/data/resources/" + path + ".json");
            std::stringstream text;
            text << shipped.rdbuf();
            _data->WriteResource(path, text.str());
        }
        // The knight has a target picture for each side, the archer for neither.
        _data->WriteResource("UIConfig", R"({"$class": "UIConfig", "CardsData": [
            {"EntityType": 1, "PlayerTargetSprite": "Targets/KnightPlayer", "EnemyTargetSprite": "Targets/KnightEnemy"},
            {"EntityType": 2}]})");
        for (const char* sprite : {"Targets/KnightPlayer", "Targets/KnightEnemy"}) {
            _data->WriteResource(sprite, R"({"$class": "Sprite"})");
        }
        RegisterStorageTypes();
        Configs::RegisterCoreConfigTypes();
        RegisterEngineUITypes();
        UI::RegisterUIFrameworkWidgetTypes();
        UI::RegisterPanelTypes();
        UI::RegisterWidgetTypes();
        UI::RegisterBattleScreenTypes();

        UITestScene::MakeEventSystem();
        canvas = UITestScene::MakeCanvas("Canvas");
        GameObject* eye = GameObject::Create("BattleCamera");
        eye->SetTag("MainCamera");
        eye->transform()->SetPosition(Vector3(0.0f, 0.0f, -10.0f));
        camera = eye->AddComponent<Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(10.0f);

        Services::Provide<IGameService>(&game);
        Services::Provide<ISceneService>(&scene);
        Managers::LevelsManager::SetLoadedSceneType(LevelType::Default);
        BattleSequence::SetInstance(&battle);
        AddPool<UI::EnergyCloud>("Poolable/UI/EnergyCloud");
        AddPool<UI::TargetCloud>("Poolable/UI/TargetCloud");
        AddPool<UI::OneShotCloud>("Poolable/UI/OneShotCloud");
        World::SetFixedFrameDelta(FRAME);
    }

    void TearDown() override {
        BattleSequence::ClearInstance(&battle);
        MortalWorldTest::TearDown();
        _data.reset();
    }

    template <class T>
    void AddPool(const std::string& path) {
        GameObject* original = Resources::Load<GameObject>(path);
        ASSERT_NE(original, nullptr) << path;
        pools.AddTemplate<T>(original->GetComponent<T>());
    }

    /// The template of `path` made live under the canvas and initialised as the UI controller does.
    template <class T>
    T* MakePanel(const std::string& path) {
        GameObject* original = Resources::Load<GameObject>(path);
        if (original == nullptr) {
            for (const auto& entry : log().errors()) ADD_FAILURE() << entry.message;
            return nullptr;
        }
        GameObject* copy = Instantiate(original, canvas->transform());
        copy->SetActive(false);
        T* panel = copy->GetComponent<T>();
        panel->Init();
        return panel;
    }
    UI::BattleUI* ShowHud() {
        UI::BattleUI* hud = MakePanel<UI::BattleUI>("UI/Parts/BattleUI");
        hud->Show(false);
        return hud;
    }

    /// A unit of `side` at `position`, for clouds to hang over.
    MortalEntity* Unit(ArmyType side, Vector3 position) { return Place<Knight>(side, position); }
    /// An enemy tower listed with the battle.
    Tower* EnemyTower(Vector3 position) {
        Tower* tower = Place<Tower>(ArmyType::Enemy, position, MortalTests::FighterStats(), false);
        tower->ArmyType = ArmyType::Enemy;
        tower->EntityData.IsAlive = true;
        battle.towers.push_back(tower);
        return tower;
    }

    template <class T>
    int Taken() const {
        const Pool* pool = pools.PoolOf<T>();
        return pool != nullptr ? pool->TakenCount() : -1;
    }
    /// The clouds of class T under `parent` that are out now, in sibling order.
    template <class T>
    static std::vector<T*> Out(Component* parent) {
        return parent->gameObject()->GetComponentsInChildren<T>(false);
    }

    static void StepSeconds(float seconds) { World::StepFrames(static_cast<int>(seconds / FRAME + 0.5f)); }
    static RectTransform* Rect(Component* component) { return static_cast<RectTransform*>(component->transform()); }
    /// The HUD position of a viewport point, as the elements are placed.
    static Vector2 HudPoint(float x, float y) {
        const float width = UI::UIHelper::GetScreenWidth();
        const float height = UI::UIHelper::GetScreenHeight();
        return Vector2(x * width - width / 2.0f, y * height - height / 2.0f);
    }

    Canvas* canvas = nullptr;
    Camera* camera = nullptr;
    FakeGame game;
    FakeBattle battle;
    TestSupport::BattleSceneFake scene{true};

private:
    std::unique_ptr<TestSupport::TempDataRoot> _data;
};

}  // namespace HudTests
