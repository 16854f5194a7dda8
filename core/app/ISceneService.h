#pragma once
#include <engine/loop/Routine.h>

#include <string>
#include <vector>

class GameObject;

namespace Vantu {

/// Loads the content scenes (splash, menu, battles) one at a time beside the
/// bootstrap, services and UI scenes, and tracks which one is current.
class ISceneService {
public:
    virtual ~ISceneService() = default;

    virtual void LoadSceneCoroutine(int buildIndex, bool init) = 0;
    virtual void LoadSceneCoroutine(std::string sceneName, bool init) = 0;
    virtual void LoadMainMenuScene(bool withoutTransition) = 0;
    /// A routine the caller waits on (`co_await`) or starts on a host.
    virtual Routine LoadScene(int buildIndex, bool init, bool withoutTransition) = 0;
    virtual Routine LoadScene(std::string sceneName, bool init, bool withoutTransition) = 0;

    virtual int CurrentBuildIndex() const = 0;
    virtual std::string CurrentSceneName() const = 0;
    virtual bool IsGameScene() const = 0;
    virtual bool IsMenuScene() const = 0;
    virtual void OvverideCurrentScene(std::string sceneName, int buildIndex) = 0;
    virtual int Count() const = 0;
    virtual float CurrentSceneLoadProgress() const = 0;
    virtual std::vector<GameObject*> GetRootGameObjects() const = 0;
};

}  // namespace Vantu
