/*
 * Brings a data folder into use step by step, stopping at the first failure. Steps already done
 * are not undone: if build.json fails, the data root and project settings stay set but the scene
 * loader is not installed.
 */
#include <engine/resources/EngineData.h>

#include <filesystem>

#include <engine/core/Log.h>
#include <engine/resources/BuildList.h>
#include <engine/resources/ProjectSettings.h>
#include <engine/resources/Resources.h>
#include <engine/serialization/SceneLoader.h>
#include <engine/serialization/TypeRegistry.h>

bool EngineData::Mount(const std::string& dataRoot, std::string* error) {
    std::error_code code;
    // The error_code overload reports failure through its result instead of throwing.
    if (!std::filesystem::is_directory(dataRoot, code)) {
        std::string message = "Engine data: no data folder at \"" + dataRoot + "\"";
        Logger::Log(LogType::Error, message);
        if (error != nullptr) *error = message;
        return false;
    }
    RegisterEngineTypes();
    Resources::SetDataRoot(dataRoot);
    if (!ProjectSettings::Load(dataRoot, error)) return false;
    if (!BuildList::Load(dataRoot, error)) return false;
    InstallJsonSceneLoader(dataRoot);
    return true;
}
