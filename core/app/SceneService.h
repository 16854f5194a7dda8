#pragma once
#include "core/app/ISceneService.h"

#include <engine/core/Behaviour.h>

#include <memory>

class Scene;

namespace Vantu {

class IGameService;
class ILocationsService;
class ITransitionController;
class SceneLoadQueue;

/// Keeps one content scene (splash, main menu or a battle location) loaded
/// beside the bootstrap, services and UI scenes. A load covers the screen
/// with the UI's transition overlay, de-initialises the game, unloads the
/// current content scene, loads the new one additively, makes it active,
/// announces `OnSceneLoaded`, optionally initialises the game and uncovers
/// the screen. A load asked for while another runs waits until that one has
/// finished, in request order, so there is never a second content scene.
class SceneService : public Behaviour, public ISceneService {
public:
    /// Each way of the overlay.
    static constexpr float TRANSITION_DURATION = 0.25f;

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
    void OnDestroy() override;

private:
    /// A scene to load: by build index, or by name when `byIndex` is false.
    struct Target {
        bool byIndex = true;
        int buildIndex = -1;
        std::string name;
    };

    Routine Load(Target target, bool init, bool withoutTransition);
    Routine Preparation(bool withoutTransition);
    Routine SetUp(Scene scene, bool init, bool withoutTransition);
    Routine ShowTransition(bool show);

    static bool CanBeLoaded(const Target& target);
    static Scene LoadedScene(const Target& target);

    float _currentSceneLoadProgress = 0.0f;
    int _currentBuildIndex = -1;
    std::string _currentSceneName;
    std::shared_ptr<SceneLoadQueue> _loads;
};

}  // namespace Vantu
