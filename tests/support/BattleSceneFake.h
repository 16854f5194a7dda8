#pragma once
#include "core/app/ISceneService.h"

#include <engine/core/GameObject.h>
#include <engine/loop/Routine.h>

#include <string>
#include <vector>

namespace TestSupport {

/// A scene service that loads nothing and answers only whether the loaded
/// scene is a battle (build index 5) or the menu (4).
class BattleSceneFake : public Vantu::ISceneService {
public:
    explicit BattleSceneFake(bool battle) : gameScene(battle) {}

    bool gameScene;

    void LoadSceneCoroutine(int, bool) override {}
    void LoadSceneCoroutine(std::string, bool) override {}
    void LoadMainMenuScene(bool) override {}
    Routine LoadScene(int, bool, bool) override { return {}; }
    Routine LoadScene(std::string, bool, bool) override { return {}; }
    int CurrentBuildIndex() const override { return gameScene ? 5 : 4; }
    std::string CurrentSceneName() const override { return {}; }
    bool IsGameScene() const override { return gameScene; }
    bool IsMenuScene() const override { return !gameScene; }
    void OvverideCurrentScene(std::string, int) override {}
    int Count() const override { return 0; }
    float CurrentSceneLoadProgress() const override { return 1.0f; }
    std::vector<GameObject*> GetRootGameObjects() const override { return {}; }
};

}  // namespace TestSupport
