/*
 * Answers the publisher SDK's calls on the local machine: advertisements become log lines with a
 * delayed callback, analytics reports become JSON lines in a file, and the game configuration is
 * read from disk. Showing an advertisement fixes its result at once and hands a closure to
 * Schedule; DeliverDueCallbacks runs it in a later frame, counted first in seconds and then in
 * frames. Initialize has to come first, since until the ready delay has passed advertisements
 * count as unavailable.
 */
#include <engine/sdk/LocalPublisherSdk.h>

#include <engine/core/Log.h>
#include <engine/core/StaticSlot.h>
#include <engine/loop/MainThreadDeliveries.h>
#include <engine/loop/Time.h>
#include <engine/loop/World.h>
#include <engine/platform/FileSystem.h>
#include <engine/resources/Resources.h>
#include <engine/serialization/JsonRecord.h>
#include <engine/serialization/JsonValue.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace {

// After input sampling and the UI event system: an ad's callback lands before
// this frame's behaviours update, as a platform callback on the main thread would.
constexpr int DELIVERY_ORDER = 1000;

MainThreadDeliveries<LocalPublisherSdk> g_deliveries("LocalPublisherSdk", "LocalPublisherSdk.Deliver", DELIVERY_ORDER);

const char* const LOG_PREFIX = "Publisher SDK: ";

void LogSdk(const std::string& message) { Logger::Log(LogType::Log, LOG_PREFIX + message); }

}  // namespace

// The shared deliveries object is given the raw pointer, so the destructor must take it out again.
// Callbacks still pending at that point are dropped with the instance.
LocalPublisherSdk::LocalPublisherSdk() { g_deliveries.Add(this); }

LocalPublisherSdk::~LocalPublisherSdk() { g_deliveries.Remove(this); }

// Accepts exactly these lower-case words. On false the outcome is left as it was, so the caller's
// earlier value survives.
bool LocalPublisherSdk::ParseAdOutcome(const std::string& text, AdOutcome& outcome) {
    if (text == "watched") {
        outcome = AdOutcome::Watched;
    } else if (text == "closed") {
        outcome = AdOutcome::ClosedEarly;
    } else if (text == "unavailable") {
        outcome = AdOutcome::Unavailable;
    } else {
        return false;
    }
    return true;
}

// Builds the record in layers: built-in values, then the defaults file, then the user's file,
// which is applied last. A file that fails is logged and initialisation goes on. Calling this
// again starts over from the built-in values and restarts the ready delay.
void LocalPublisherSdk::Initialize() {
    _gameConfig = NuboGameConfig{};
    const std::string defaults = FileSystem::Combine(Resources::dataRoot(), DEFAULTS_FILE);
    // A missing defaults file is passed over silently, while a user file that was named but cannot
    // be read is reported as an error.
    if (!Resources::dataRoot().empty() && FileSystem::Exists(defaults)) ReadConfigFile(defaults, _gameConfig);
    if (!_userConfigFile.empty()) ReadConfigFile(_userConfigFile, _gameConfig);
    _initializedFrame = Time::frameCount();
    LogSdk("initialised (local)");
}

bool LocalPublisherSdk::ReadConfigFile(const std::string& file, NuboGameConfig& record) {
    std::string text;
    if (!FileSystem::ReadAllText(file, text)) {
        Logger::Log(LogType::Error, "Publisher SDK: cannot read the game configuration file '" + file + "'");
        return false;
    }
    // A text that is not a JSON object is refused before any field is read.
    std::string error;
    if (!FromJson(text, record, &error, file)) {
        Logger::Log(LogType::Error,
                    "Publisher SDK: the game configuration file '" + file + "' is not valid: " + error);
        return false;
    }
    return true;
}

// A negative frame means Initialize has not run. With a delay of 2 and initialisation in frame 10,
// this turns true in frame 12.
bool LocalPublisherSdk::isInitialized() const {
    return _initializedFrame >= 0 && Time::frameCount() - _initializedFrame >= _readyAfterFrames;
}

void LocalPublisherSdk::AfterFirstSceneLoaded() {}

void LocalPublisherSdk::ReportAppLoaded() {
    _appLoadedReported = true;
    LogSdk("app loaded");
}

// The placement is ignored: one configured outcome applies to all of them.
bool LocalPublisherSdk::IsRewardedAvailable(const std::string&) {
    return isInitialized() && _adOutcome != AdOutcome::Unavailable;
}

void LocalPublisherSdk::ShowRewarded(const std::string& placement, std::function<void(bool)> onClose) {
    if (!IsRewardedAvailable(placement)) {
        LogSdk("Rewarded unavailable: " + placement);
        // The caller still gets its answer, but in the next frame, because the interface promises
        // no callback from inside the call.
        Schedule(Time::unscaledTime(), 1, [onClose = std::move(onClose)] {
            if (onClose) onClose(false);
        });
        return;
    }
    LogSdk("Rewarded shown: " + placement);
    // Fixed when the advertisement opens, so changing the configured outcome while it is showing
    // does not alter the result.
    const bool rewarded = _adOutcome == AdOutcome::Watched;
    Schedule(Time::unscaledTime(), _adDurationFrames, [placement, rewarded, onClose = std::move(onClose)] {
        LogSdk(std::string(rewarded ? "Rewarded watched: " : "Rewarded closed early: ") + placement);
        // Calling an empty std::function throws, so a caller that passes no callback needs this
        // test.
        if (onClose) onClose(rewarded);
    });
}

void LocalPublisherSdk::ShowInterstitial(const std::string& placement, std::function<void()> onClose, int countdown) {
    if (!isInitialized() || _adOutcome == AdOutcome::Unavailable) {
        LogSdk("Interstitial unavailable: " + placement);
        // May be passed on empty, as DeliverDueCallbacks tests each callback before calling it.
        Schedule(Time::unscaledTime(), 1, std::move(onClose));
        return;
    }
    LogSdk("Interstitial shown: " + placement + " (countdown " + std::to_string(countdown) + " s)");
    // A negative countdown counts as zero. At unscaled time 12.0 with a countdown of 3, the
    // advertisement's own frames begin in the first delivery at or after 15.0.
    const float openUntil = Time::unscaledTime() + static_cast<float>(std::max(countdown, 0));
    Schedule(openUntil, _adDurationFrames, [placement, onClose = std::move(onClose)] {
        LogSdk("Interstitial closed: " + placement);
        if (onClose) onClose();
    });
}

void LocalPublisherSdk::ShowBanner() {
    // Logged only on a change, so repeated calls leave a single line.
    if (!_bannerVisible) LogSdk("Banner shown");
    _bannerVisible = true;
}

void LocalPublisherSdk::HideBanner() {
    if (_bannerVisible) LogSdk("Banner hidden");
    _bannerVisible = false;
}

void LocalPublisherSdk::ReportEvent(const std::string& category, const std::string& name, const std::string& label) {
    // Going through the JSON library escapes quotes and line breaks in the arguments, and dump()
    // without an indent stays on one line, which keeps the file at one report per line.
    nlohmann::json line = {{"event", "custom"}, {"category", category}, {"name", name}, {"label", label}};
    AppendAnalytics(line.dump());
}

void LocalPublisherSdk::ReportRewardedOffer(const std::string& placement) {
    nlohmann::json line = {{"event", "rewarded_offer"}, {"placement", placement}};
    AppendAnalytics(line.dump());
}

// Reads the whole file, adds the line and writes everything back, so the cost of a report grows
// with the file. Failures are logged together with the line that was lost.
void LocalPublisherSdk::AppendAnalytics(const std::string& line) {
    const std::string path = FileSystem::Combine(FileSystem::persistentDataPath(), ANALYTICS_FILE);
    std::string text;
    // A missing file starts empty; one that cannot be read must not be replaced by this line alone.
    if (FileSystem::Exists(path) && !FileSystem::ReadAllText(path, text)) {
        Logger::Log(LogType::Error, LOG_PREFIX + std::string("cannot read '") + path + "'; report dropped: " + line);
        return;
    }
    // Ends an unfinished last line first, so that the new report does not run on from it.
    if (!text.empty() && text.back() != '\n') text += '\n';
    text += line;
    text += '\n';
    if (!FileSystem::WriteAllTextAtomic(path, text)) {
        Logger::Log(LogType::Error, LOG_PREFIX + std::string("cannot write '") + path + "'; report dropped: " + line);
    }
}

// At least one frame always passes, so a callback never runs in the frame that scheduled it.
// Without a countdown the due frame is known now: 3 frames from frame 100 gives 103. Otherwise
// dueFrame stays unset until DeliverDueCallbacks sees the countdown end.
void LocalPublisherSdk::Schedule(float openUntil, int frames, std::function<void()> callback) {
    Pending pending;
    pending.openUntil = openUntil;
    pending.frames = std::max(frames, 1);
    if (openUntil <= Time::unscaledTime()) pending.dueFrame = Time::frameCount() + pending.frames;
    pending.callback = std::move(callback);
    _pending.push_back(std::move(pending));
    g_deliveries.EnsureSystem();
}

// Sorts the pending entries into due and waiting, then runs the due ones in the order they were
// scheduled.
void LocalPublisherSdk::DeliverDueCallbacks() {
    const int frame = Time::frameCount();
    const float now = Time::unscaledTime();
    std::vector<std::function<void()>> due;
    std::vector<Pending> waiting;
    for (Pending& pending : _pending) {
        // The countdown ended before this frame: the ad's own frames start now.
        if (pending.dueFrame < 0 && pending.openUntil <= now) pending.dueFrame = frame + pending.frames;
        // An entry whose countdown ended just above is never due yet, as its frames are at least
        // 1: ending in frame 200 with 3 frames, it is delivered in frame 203.
        if (pending.dueFrame >= 0 && pending.dueFrame <= frame) {
            due.push_back(std::move(pending.callback));
        } else {
            waiting.push_back(std::move(pending));
        }
    }
    // Kept before the callbacks run: what they schedule joins the waiting ones.
    _pending = std::move(waiting);
    for (std::function<void()>& callback : due) {
        // A callback that throws is logged on its own, so the remaining ones still run; they have
        // already left _pending and would otherwise be lost.
        try {
            if (callback) callback();
        } catch (...) {
            Logger::LogException(std::current_exception());
        }
    }
}

void LocalPublisherSdk::RevokeConsent() { LogSdk("Consent revoked"); }

void LocalPublisherSdk::OpenSupportPage(const std::string& extraText) {
    LogSdk("Support page opened: \"" + extraText + "\"");
}

// Reads the project file anew on each call. An unreadable file, a text that does not parse and an
// empty version all end in the warning and the default.
std::string LocalPublisherSdk::BuildVersion() const {
    const std::string path = FileSystem::Combine(Resources::dataRoot(), "project.json");
    std::string text;
    if (FileSystem::ReadAllText(path, text)) {
        // The engine's own parser, which refuses hostile nesting and numbers like the project settings do.
        const std::optional<JsonValue> document = JsonValue::Parse(text);
        const std::string version = document.has_value() ? (*document)["buildVersion"].AsString() : std::string();
        if (!version.empty()) return version;
    }
    Logger::Log(LogType::Warning, LOG_PREFIX + std::string("no \"buildVersion\" in '") + path + "'; answering " +
                                      DEFAULT_BUILD_VERSION);
    return DEFAULT_BUILD_VERSION;
}

void LocalPublisherSdk::ShowRateAppPrompt(int rating) { LogSdk("Rate prompt shown, rating " + std::to_string(rating)); }
