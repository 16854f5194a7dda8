#pragma once
// The shipped data mounted with the game's types, and what the placed towers
// and chests of a battle scene set themselves up with (the sides' armies, the
// kinds' stats and a league's tower health), so a test can load any shipped
// scene and read what it holds.

#include "app/EntryPoints.h"
#include "entities/framework/army/ArmyManager.h"
#include "entities/units/StatsManager.h"

#include "tests/support/BattlefieldTowers.h"
#include "tests/support/ScenarioTest.h"

#include <engine/core/GameObject.h>
#include <engine/resources/EngineData.h>
#include <engine/scene/Scene.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

/// Every T of the scene, inactive ones included, root by root in hierarchy order.
template <class T>
std::vector<T*> ComponentsInScene(const Scene& scene) {
    std::vector<T*> found;
    for (GameObject* root : scene.GetRootGameObjects()) {
        for (T* component : root->GetComponentsInChildren<T>(true)) found.push_back(component);
    }
    return found;
}

class ShippedScenesTest : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        Vantu::App::RegisterGameTypes();
        std::string error;
        ASSERT_TRUE(EngineData::Mount(std::string(VANTU_SOURCE_DIR) + "/data", &error)) << error;
        _league = TestSupport::BattlefieldTowers::UseLeague(1000);
        Vantu::Managers::StatsManager::Init();
        Vantu::Managers::ArmyManager::Init();
    }

private:
    std::unique_ptr<::LeaderboardConfig> _league;
};
