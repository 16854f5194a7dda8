#pragma once
#include <engine/scene/LoadSceneMode.h>

class Scene;

namespace Vantu {

/// Adds the services scene and the UI scene beside the first scene once it
/// has loaded, and re-opens a content scene the app was started in.
class RuntimeInit {
public:
    /// Engine entry point, called once after the first scene has loaded.
    static void Init();

private:
    static void SceneSetUp(Scene loaded, LoadSceneMode mode);
    static void ReopenedSceneLoaded(Scene loaded, LoadSceneMode mode);
};

}  // namespace Vantu
