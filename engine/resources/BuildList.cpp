/*
 * Turns the scene names in build.json into the scene manager's build list. The file is read,
 * parsed and checked name by name into a local list, and a failure at any step goes through Fail,
 * which logs it and fills the optional error.
 */
#include <engine/resources/BuildList.h>

#include <vector>

#include <engine/core/Log.h>
#include <engine/platform/FileSystem.h>
#include <engine/scene/SceneManager.h>
#include <engine/serialization/JsonRecord.h>

namespace {

struct BuildFile {
    std::vector<std::string> scenes;
    VANTU_RECORD(scenes)
};

bool Fail(const std::string& message, std::string* error) {
    Logger::Log(LogType::Error, message);
    if (error != nullptr) *error = message;
    return false;
}

}  // namespace

bool BuildList::Load(const std::string& dataRoot, std::string* error) {
    std::string path = FileSystem::Combine(dataRoot, "build.json");
    std::string text;
    if (!FileSystem::ReadAllText(path, text)) {
        return Fail("Build list: cannot read " + path + ": " + FileSystem::WhyNotReadable(path), error);
    }
    BuildFile file;
    std::string parseError;
    if (!FromJson(text, file, &parseError, path)) return Fail("Build list: " + path + ": " + parseError, error);
    std::vector<std::string> paths;
    for (const std::string& name : file.scenes) {
        if (name.empty()) return Fail("Build list: " + path + ": an empty scene name", error);
        // Scenes come from the data folder only.
        if (!FileSystem::StaysInside(name)) {
            return Fail("Build list: " + path + ": the scene \"" + name + "\" is outside the scenes folder", error);
        }
        // Order and duplicates are kept, since position is the build index: "Splash" in second
        // place becomes "scenes/Splash" at index 1.
        paths.push_back("scenes/" + name);
    }
    // Reached only once every name has passed, so a failed load leaves the earlier build list in
    // place.
    SceneManager::SetBuildList(std::move(paths));
    return true;
}
