#pragma once
#include <functional>
#include <optional>
#include <string>

struct NuboGameConfig;

/// The publisher's SDK as the game sees it: initialisation, readiness, the
/// game configuration, the app-loaded report, advertisements and the
/// analytics reports the game sends. Callbacks always come back on the main
/// thread, inside a frame, never inside the call that asked.
class IPublisherSdk {
public:
    virtual ~IPublisherSdk() = default;
    /// Called once before the first scene loads.
    virtual void Initialize() = 0;
    /// Called once after the first scene has loaded.
    virtual void AfterFirstSceneLoaded() = 0;
    /// True once the SDK has started and delivered its game configuration.
    virtual bool isInitialized() const = 0;
    /// The game-configuration record as it stands now: its initial values
    /// until the SDK has filled it. Read it anew for each value.
    virtual const NuboGameConfig& gameConfig() const = 0;
    /// The game has finished loading and shows its first playable screen.
    virtual void ReportAppLoaded() = 0;

    /// Whether a rewarded advertisement is ready for the placement.
    virtual bool IsRewardedAvailable(const std::string& placement) = 0;
    /// Shows a rewarded advertisement; `onClose(rewarded)` runs once when it
    /// closes, with whether the reward was earned.
    virtual void ShowRewarded(const std::string& placement, std::function<void(bool)> onClose) = 0;
    /// Shows an interstitial after `countdown` seconds; `onClose` (may be
    /// empty) runs once when it closes or could not show.
    virtual void ShowInterstitial(const std::string& placement, std::function<void()> onClose, int countdown) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

    /// A custom analytics event.
    virtual void ReportEvent(const std::string& category, const std::string& name, const std::string& label) = 0;
    /// The SDK's own report that a rewarded offer was shown to the player.
    virtual void ReportRewardedOffer(const std::string& placement) = 0;

    /// Whether privacy-consent rules apply to the player: nothing while the
    /// SDK does not know yet.
    virtual std::optional<bool> ConsentRulesApply() const = 0;
    /// Withdraws the player's privacy consent.
    virtual void RevokeConsent() = 0;
    /// Opens the publisher's support page; `extraText` travels with the request.
    virtual void OpenSupportPage(const std::string& extraText) = 0;
    /// The app's build version as the publisher knows it ("1.4.2").
    virtual std::string BuildVersion() const = 0;
    /// The publisher's own rate-the-app prompt; `rating` preselects stars (0: none).
    virtual void ShowRateAppPrompt(int rating) = 0;
};
