#include <engine/sdk/LocalPublisherSdk.h>

#include <engine/core/Log.h>
#include <engine/loop/Time.h>
#include <engine/platform/FileSystem.h>
#include <engine/resources/Resources.h>
#include <engine/serialization/JsonRecord.h>

void LocalPublisherSdk::Initialize() {
    _gameConfig = NuboGameConfig{};
    const std::string defaults = FileSystem::Combine(Resources::dataRoot(), DEFAULTS_FILE);
    if (!Resources::dataRoot().empty() && FileSystem::Exists(defaults)) ReadConfigFile(defaults, _gameConfig);
    if (!_userConfigFile.empty()) ReadConfigFile(_userConfigFile, _gameConfig);
    _initializedFrame = Time::frameCount();
    Logger::Log(LogType::Log, "Publisher SDK: initialised (local)");
}

bool LocalPublisherSdk::ReadConfigFile(const std::string& file, NuboGameConfig& record) {
    std::string text;
    if (!FileSystem::ReadAllText(file, text)) {
        Logger::Log(LogType::Error, "Publisher SDK: cannot read the game configuration file '" + file + "'");
        return false;
    }
    // A text that is not a JSON object is refused before any field is read.
    std::string error;
    if (!FromJson(text, record, &error)) {
        Logger::Log(LogType::Error,
                    "Publisher SDK: the game configuration file '" + file + "' is not valid: " + error);
        return false;
    }
    return true;
}

bool LocalPublisherSdk::isInitialized() const {
    return _initializedFrame >= 0 && Time::frameCount() - _initializedFrame >= _readyAfterFrames;
}

void LocalPublisherSdk::AfterFirstSceneLoaded() {}

void LocalPublisherSdk::ReportAppLoaded() {
    _appLoadedReported = true;
    Logger::Log(LogType::Log, "Publisher SDK: app loaded");
}
