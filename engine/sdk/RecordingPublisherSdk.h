#pragma once
#include <engine/sdk/IPublisherSdk.h>
#include <engine/sdk/NuboGameConfig.h>

#include <string>
#include <vector>

/// A publisher SDK for tests: it records every call in order, becomes ready
/// when told to (at once by default), and hands out a game-configuration
/// record the test sets.
class RecordingPublisherSdk : public IPublisherSdk {
public:
    void Initialize() override {
        calls.push_back("Initialize");
        if (readyOnInitialize) initialized = true;
    }
    void AfterFirstSceneLoaded() override { calls.push_back("AfterFirstSceneLoaded"); }
    bool isInitialized() const override { return initialized; }
    const NuboGameConfig& gameConfig() const override { return config; }
    void ReportAppLoaded() override { calls.push_back("ReportAppLoaded"); }

    // Advertisements and reports: placeholders until the SDK module fills them.
    bool IsRewardedAvailable(const std::string&) override { return false; }
    void ShowRewarded(const std::string&, std::function<void(bool)>) override {}
    void ShowInterstitial(const std::string&, std::function<void()>, int) override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void ReportEvent(const std::string&, const std::string&, const std::string&) override {}
    void ReportRewardedOffer(const std::string&) override {}

    bool readyOnInitialize = true;
    bool initialized = false;
    /// What gameConfig() answers; change it at any time.
    NuboGameConfig config;
    std::vector<std::string> calls;
};
