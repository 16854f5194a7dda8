#pragma once
#include "core/app/ISceneService.h"

#include <engine/core/Behaviour.h>

class Scene;

namespace Vantu {

/// Loads the content scenes one at a time, additively beside the fixed
/// scenes: the old content scene is unloaded first, the new one becomes the
/// active scene, and the services hub hears `OnSceneLoaded`.
class SceneService : public Behaviour, public ISceneService {
public:
    static ISceneService* Instance();

    void LoadSceneCoroutine(int buildIndex, bool init) override;
    void LoadSceneCoroutine(std::string sceneName, bool init) override;
    void LoadMainMenuScene(bool withoutTransition) override;
    Routine LoadScene(int buildIndex, bool init, bool withoutTransition) override;
    Routine LoadScene(std::string sceneName, bool init, bool withoutTransition) override;

    int CurrentBuildIndex() const override { return _currentBuildIndex; }
    std::string CurrentSceneName() const override { return _currentSceneName; }
    bool IsGameScene() const override;
    bool IsMenuScene() const override;
    void OvverideCurrentScene(std::string sceneName, int buildIndex) override;
    int Count() const override;
    float CurrentSceneLoadProgress() const override { return _currentSceneLoadProgress; }
    std::vector<GameObject*> GetRootGameObjects() const override;

protected:
    void Awake() override;
    void Start() override;

private:
    Routine Preparation(bool withoutTransition);
    Routine SetUp(Scene scene, bool init, bool withoutTransition);

    float _currentSceneLoadProgress = 0.0f;
    int _currentBuildIndex = -1;
    std::string _currentSceneName;
};

}  // namespace Vantu
