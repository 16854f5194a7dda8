#pragma once
#include <engine/sdk/IPublisherSdk.h>
#include <engine/sdk/NuboGameConfig.h>

#include <string>

/// The SDK's local implementation, the default. Its game configuration comes
/// from JSON files: the shipped defaults (<data root>/remote/GameConfig.json),
/// then, when given, a user file that replaces them. A file that cannot be
/// read or parsed is reported as an error naming it and is ignored. It turns
/// ready a set number of frames after Initialize, and logs the reports it
/// would send.
class LocalPublisherSdk : public IPublisherSdk {
public:
    /// The shipped defaults, relative to the data root.
    static constexpr const char* DEFAULTS_FILE = "remote/GameConfig.json";

    void Initialize() override;
    void AfterFirstSceneLoaded() override;
    bool isInitialized() const override;
    const NuboGameConfig& gameConfig() const override { return _gameConfig; }
    void ReportAppLoaded() override;

    // Advertisements and reports: placeholders until the SDK module fills them.
    bool IsRewardedAvailable(const std::string&) override { return false; }
    void ShowRewarded(const std::string&, std::function<void(bool)>) override {}
    void ShowInterstitial(const std::string&, std::function<void()>, int) override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void ReportEvent(const std::string&, const std::string&, const std::string&) override {}
    void ReportRewardedOffer(const std::string&) override {}

    /// A game-configuration file that replaces the shipped defaults; "" for none. Read at Initialize.
    void SetUserConfigFile(std::string path) { _userConfigFile = std::move(path); }
    /// Frames after Initialize until the SDK reports itself ready (0: at once).
    void SetReadyAfterFrames(int frames) { _readyAfterFrames = frames; }

    bool appLoadedReported() const { return _appLoadedReported; }

private:
    /// Reads `file` over `record`; false, with an error log naming the file, when it cannot.
    static bool ReadConfigFile(const std::string& file, NuboGameConfig& record);

    NuboGameConfig _gameConfig;
    std::string _userConfigFile;
    int _readyAfterFrames = 1;
    int _initializedFrame = -1;
    bool _appLoadedReported = false;
};
