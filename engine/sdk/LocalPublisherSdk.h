#pragma once
#include <engine/sdk/IPublisherSdk.h>
#include <engine/sdk/NuboGameConfig.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// The SDK's local implementation, the default. Its game configuration comes
/// from JSON files: the shipped defaults (<data root>/remote/GameConfig.json),
/// then, when given, a user file that replaces them. A file that cannot be
/// read or parsed is reported as an error naming it and is ignored. It turns
/// ready a set number of frames after Initialize, and logs the reports it
/// would send.
///
/// Advertisements complete locally with a configurable outcome: a shown ad
/// closes a few frames later. Its callback comes from a frame system at the
/// start of a later frame, never inside the Show call; callbacks still pending
/// at a world reset are dropped. Analytics reports are appended as one JSON
/// line each to ANALYTICS_FILE in the save folder. Consent, the support page
/// and the rate prompt are logged as they would be asked for.
class LocalPublisherSdk : public IPublisherSdk {
public:
    /// How every local advertisement ends.
    enum class AdOutcome { Watched, ClosedEarly, Unavailable };

    /// The analytics log, relative to the save folder.
    static constexpr const char* ANALYTICS_FILE = "analytics.jsonl";

    LocalPublisherSdk();
    ~LocalPublisherSdk() override;
    LocalPublisherSdk(const LocalPublisherSdk&) = delete;
    LocalPublisherSdk& operator=(const LocalPublisherSdk&) = delete;

    /// "watched", "closed" or "unavailable" (the command-line words); false for anything else.
    static bool ParseAdOutcome(const std::string& text, AdOutcome& outcome);

    /// The shipped defaults, relative to the data root.
    static constexpr const char* DEFAULTS_FILE = "remote/GameConfig.json";

    void Initialize() override;
    void AfterFirstSceneLoaded() override;
    bool isInitialized() const override;
    const NuboGameConfig& gameConfig() const override { return _gameConfig; }
    void ReportAppLoaded() override;

    /// Initialised and the outcome is not Unavailable.
    bool IsRewardedAvailable(const std::string& placement) override;
    /// Unavailable: onClose(false) one frame later. Otherwise onClose(outcome
    /// is Watched) after the ad's duration.
    void ShowRewarded(const std::string& placement, std::function<void(bool)> onClose) override;
    /// onClose after `countdown` seconds of unscaled time and then the ad's
    /// duration; one frame later when it cannot show.
    void ShowInterstitial(const std::string& placement, std::function<void()> onClose, int countdown) override;
    void ShowBanner() override;
    void HideBanner() override;
    /// {"event":"custom","category":…,"name":…,"label":…}
    void ReportEvent(const std::string& category, const std::string& name, const std::string& label) override;
    /// {"event":"rewarded_offer","placement":…}
    void ReportRewardedOffer(const std::string& placement) override;

    /// Known headless: the rules do not apply.
    std::optional<bool> ConsentRulesApply() const override { return false; }
    /// Logs the withdrawal.
    void RevokeConsent() override;
    /// Logs the request with its text.
    void OpenSupportPage(const std::string& extraText) override;
    /// "buildVersion" of <data root>/project.json; DEFAULT_BUILD_VERSION (with
    /// a warning) when the file or the key is missing.
    std::string BuildVersion() const override;
    static constexpr const char* DEFAULT_BUILD_VERSION = "1.0.0";
    /// Logs the prompt with its preselected rating.
    void ShowRateAppPrompt(int rating) override;

    void SetAdOutcome(AdOutcome outcome) { _adOutcome = outcome; }
    AdOutcome adOutcome() const { return _adOutcome; }
    /// Frames a shown ad stays open (at least one).
    void SetAdDurationFrames(int frames) { _adDurationFrames = frames; }
    bool bannerVisible() const { return _bannerVisible; }
    /// Callbacks not yet delivered.
    int pendingCallbacks() const { return static_cast<int>(_pending.size()); }

    /// Delivers the callbacks that are due, in the order their ads were asked
    /// for. Run by the frame system; a callback may show another ad, which
    /// waits for a later frame.
    void DeliverDueCallbacks();
    /// Forgets every pending callback without running it (world reset).
    void DropPendingCallbacks() { _pending.clear(); }

    /// A game-configuration file that replaces the shipped defaults; "" for none. Read at Initialize.
    void SetUserConfigFile(std::string path) { _userConfigFile = std::move(path); }
    /// Frames after Initialize until the SDK reports itself ready (0: at once).
    void SetReadyAfterFrames(int frames) { _readyAfterFrames = frames; }

    bool appLoadedReported() const { return _appLoadedReported; }

private:
    struct Pending {
        /// Unscaled time from which the closing frame count starts (the interstitial's countdown).
        float openUntil = 0.0f;
        /// Frames the ad stays open once the countdown is over.
        int frames = 1;
        /// The frame at or after which the callback runs; -1 while counting down.
        int dueFrame = -1;
        std::function<void()> callback;
    };

    /// Queues `callback` to run `frames` frames (at least one) after `openUntil`.
    void Schedule(float openUntil, int frames, std::function<void()> callback);
    /// Appends one line to the analytics log.
    static void AppendAnalytics(const std::string& line);

    /// Reads `file` over `record`; false, with an error log naming the file, when it cannot.
    static bool ReadConfigFile(const std::string& file, NuboGameConfig& record);

    NuboGameConfig _gameConfig;
    std::string _userConfigFile;
    int _readyAfterFrames = 1;
    int _initializedFrame = -1;
    bool _appLoadedReported = false;
    AdOutcome _adOutcome = AdOutcome::Watched;
    int _adDurationFrames = 3;
    bool _bannerVisible = false;
    std::vector<Pending> _pending;
};
