#pragma once
#include <engine/sdk/IPublisherSdk.h>
#include <engine/sdk/NuboGameConfig.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// A publisher SDK for tests: it records every call in order as text, becomes
/// ready when told to (at once by default), hands out a game-configuration
/// record the test sets, and keeps the advertisement it was asked to show open
/// until the test closes it.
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

    /// The per-placement answer when there is one, else `rewardedAvailable`. Not recorded: callers poll it.
    bool IsRewardedAvailable(const std::string& placement) override {
        const auto found = rewardedAvailableByPlacement.find(placement);
        return found != rewardedAvailableByPlacement.end() ? found->second : rewardedAvailable;
    }
    /// Keeps `onClose` until CloseRewarded; a second show replaces an unclosed one.
    void ShowRewarded(const std::string& placement, std::function<void(bool)> onClose) override {
        calls.push_back("ShowRewarded " + placement);
        _rewardedClose = std::move(onClose);
        _rewardedOpen = true;
    }
    void ShowInterstitial(const std::string& placement, std::function<void()> onClose, int countdown) override {
        calls.push_back("ShowInterstitial " + placement + " " + std::to_string(countdown));
        _interstitialClose = std::move(onClose);
        _interstitialOpen = true;
    }
    void ShowBanner() override {
        calls.push_back("ShowBanner");
        bannerVisible = true;
    }
    void HideBanner() override {
        calls.push_back("HideBanner");
        bannerVisible = false;
    }
    void ReportEvent(const std::string& category, const std::string& name, const std::string& label) override {
        calls.push_back("ReportEvent " + category + " " + name + " " + label);
    }
    void ReportRewardedOffer(const std::string& placement) override {
        calls.push_back("ReportRewardedOffer " + placement);
    }

    std::optional<bool> ConsentRulesApply() const override { return consentRulesApply; }
    void RevokeConsent() override { calls.push_back("RevokeConsent"); }
    void OpenSupportPage(const std::string& extraText) override { calls.push_back("OpenSupportPage " + extraText); }
    /// Not recorded: callers read it.
    std::string BuildVersion() const override { return buildVersion; }
    void ShowRateAppPrompt(int rating) override { calls.push_back("ShowRateAppPrompt " + std::to_string(rating)); }

    /// Closes the open rewarded advertisement: its callback runs once with
    /// `rewarded`. Nothing happens when none is open. The callback may show
    /// another advertisement.
    void CloseRewarded(bool rewarded) {
        if (!_rewardedOpen) return;
        _rewardedOpen = false;
        std::function<void(bool)> onClose = std::move(_rewardedClose);
        _rewardedClose = nullptr;
        if (onClose) onClose(rewarded);
    }
    /// Closes the open interstitial: its callback (if any) runs once.
    void CloseInterstitial() {
        if (!_interstitialOpen) return;
        _interstitialOpen = false;
        std::function<void()> onClose = std::move(_interstitialClose);
        _interstitialClose = nullptr;
        if (onClose) onClose();
    }
    bool rewardedOpen() const { return _rewardedOpen; }
    bool interstitialOpen() const { return _interstitialOpen; }

    bool readyOnInitialize = true;
    bool initialized = false;
    /// What gameConfig() answers; change it at any time.
    NuboGameConfig config;
    std::vector<std::string> calls;
    /// IsRewardedAvailable's answer for placements not in rewardedAvailableByPlacement.
    bool rewardedAvailable = true;
    std::map<std::string, bool> rewardedAvailableByPlacement;
    bool bannerVisible = false;
    /// What ConsentRulesApply() answers (unknown by default).
    std::optional<bool> consentRulesApply;
    /// What BuildVersion() answers.
    std::string buildVersion = "1.0.0";

private:
    std::function<void(bool)> _rewardedClose;
    std::function<void()> _interstitialClose;
    bool _rewardedOpen = false;
    bool _interstitialOpen = false;
};
