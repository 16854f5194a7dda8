/*
 * Reads a scene file, checks its outer shape and has one ObjectBuilder make the objects, all or
 * nothing. Faults in the path, text or root stop at once with a single message, while faults
 * inside objects are collected over the whole file. The install function hands this loader to the
 * scene manager as a callback.
 */
#include <engine/serialization/SceneLoader.h>

#include <filesystem>
#include <vector>

#include <engine/core/GameObject.h>
#include <engine/platform/FileSystem.h>
#include <engine/scene/SceneManager.h>
#include <engine/serialization/JsonValue.h>
#include <engine/serialization/ObjectBuilder.h>
#include <engine/serialization/TypeRegistry.h>

namespace {

bool Fail(std::string& error, std::string message) {
    error = std::move(message);
    return false;
}

}  // namespace

bool SceneLoader::Load(const std::string& dataRoot, const std::string& path, Scene scene, std::string& error) {
    RegisterEngineTypes();
    // "scenes/Bootstrap" becomes "scenes/Bootstrap.json"; a path that already has the ending is
    // kept.
    std::string relative = path.ends_with(".json") ? path : path + ".json";
    if (!FileSystem::StaysInside(relative)) return Fail(error, relative + ": the scene is outside the data folder");
    std::string file = (std::filesystem::path(dataRoot) / relative).string();
    std::string text;
    if (!FileSystem::ReadAllText(file, text)) {
        return Fail(error, "cannot read " + file + ": " + FileSystem::WhyNotReadable(file));
    }
    std::string parseError;
    std::optional<JsonValue> document = JsonValue::Parse(text, &parseError);
    if (!document.has_value()) return Fail(error, relative + ": " + parseError);
    if (!document->isObject()) return Fail(error, relative + ": the root must be an object");
    for (const std::string& key : document->keys()) {
        if (key != "name" && key != "objects" && key != "_comment") {
            return Fail(error, relative + ": unknown key \"" + key + "\"");
        }
    }
    JsonValue objects = (*document)["objects"];
    // A missing "objects" gives an empty scene and succeeds, but an explicit null is valid without
    // being an array and fails.
    if (objects.valid() && !objects.isArray()) return Fail(error, relative + ": \"objects\" must be a list");

    ObjectBuilder builder(relative, ObjectBuilder::Scope::Scene);
    std::vector<GameObject*> roots;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        GameObject* root = builder.Build(objects.At(i), nullptr, "GameObject");
        // The fault is already in the builder; going on lets one load report the faults of the
        // other roots as well.
        if (root == nullptr) continue;
        builder.AddRoot(root);
        roots.push_back(root);
    }
    // Runs after the last AddRoot, so an object may refer to a root further down the file.
    if (builder.Finish()) return true;
    // Dormant objects: destroying them runs no hook, and no half scene stays.
    for (GameObject* root : roots) Object::DestroyImmediate(root);
    return Fail(error, builder.ErrorText());
}

void InstallJsonSceneLoader(const std::string& dataRoot) {
    RegisterEngineTypes();
    // The data root is captured by copy, since the callback outlives this call and its argument.
    SceneManager::SetSceneLoader([dataRoot](const std::string& path, Scene scene, std::string& error) {
        return SceneLoader::Load(dataRoot, path, scene, error);
    });
}
