/*
 * Each query looks the handle up in SceneRegistry afresh and falls back to a neutral value when no
 * data is found, so a Scene can outlive what it refers to.
 */
#include <engine/scene/Scene.h>

#include <engine/scene/SceneRegistry.h>

namespace {
// name() and path() return references, so their fallback must be an object that outlives the call.
const std::string EMPTY;
}

bool Scene::IsValid() const {
    const SceneData* data = SceneRegistry::Get(_handle);
    return data != nullptr;
}

const std::string& Scene::name() const {
    const SceneData* data = SceneRegistry::Get(_handle);
    return data != nullptr ? data->name : EMPTY;
}

const std::string& Scene::path() const {
    const SceneData* data = SceneRegistry::Get(_handle);
    return data != nullptr ? data->path : EMPTY;
}

int Scene::buildIndex() const {
    const SceneData* data = SceneRegistry::Get(_handle);
    // -1 because 0 is a real build index.
    return data != nullptr ? data->buildIndex : -1;
}

bool Scene::isLoaded() const {
    const SceneData* data = SceneRegistry::Get(_handle);
    return data != nullptr && data->loaded;
}

// Returns a copy of the list, so changes to the scene's roots do not disturb a caller's loop.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    const SceneData* data = SceneRegistry::Get(_handle);
    return data != nullptr ? data->roots : std::vector<GameObject*>{};
}

int Scene::rootCount() const {
    const SceneData* data = SceneRegistry::Get(_handle);
    return data != nullptr ? static_cast<int>(data->roots.size()) : 0;
}
