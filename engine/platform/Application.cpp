/*
 * Holds app-wide facts and requests in one record that every static method but platform() and
 * productName() reaches through State(). Setters store a value and getters hand it back, while
 * Quit just leaves a flag for others to poll. OpenURL also calls out, to the installed opener. The
 * two delegates are handed out for others to subscribe to and raise; nothing here raises them.
 */
#include <engine/platform/Application.h>

#include <engine/core/Log.h>
#include <engine/core/StaticSlot.h>

#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

const char* const DEFAULT_IDENTIFIER = "com.fenwa.vantu";
const char* const DEFAULT_VERSION = "0.1.0";

struct ApplicationState {
    bool isPlaying = false;
    bool quitRequested = false;
    std::string identifier = DEFAULT_IDENTIFIER;
    std::string version = DEFAULT_VERSION;
    int targetFrameRate = -1;
    std::vector<std::string> openedUrls;
    // Borrowed: nothing here deletes it, so an opener must be removed with SetUrlOpener(nullptr)
    // before it is destroyed.
    IUrlOpener* urlOpener = nullptr;
    bool internetReachable = true;
    /// Set by SetSystemLanguage or decided at the first question.
    std::optional<SystemLanguage> systemLanguage;
    Delegate<bool> pauseChanged;
    Delegate<> quitting;
};

// The slot is built on the first call, so the state does not depend on the order in which static
// objects start up.
ApplicationState& State() {
    static StaticSlot<ApplicationState> slot("Application");
    return *slot;
}

/// The first locale variable that is set and not empty, the way the C library
/// chooses the message language.
std::string_view LocaleFromEnvironment() {
    // Array order is precedence. With LC_ALL empty, LC_MESSAGES unset and LANG=de_DE.UTF-8, the
    // result is LANG's text. The view points into the environment itself, so use it before any
    // variable changes.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

}  // namespace

bool Application::isPlaying() { return State().isPlaying; }

void Application::SetIsPlaying(bool playing) { State().isPlaying = playing; }

void Application::Quit() {
    State().quitRequested = true;
    Logger::Log(LogType::Log, "Application quit requested");
}

bool Application::quitRequested() { return State().quitRequested; }

std::string Application::platform() {
#if defined(__linux__)
    return "LinuxPlayer";
#elif defined(_WIN32)
    return "WindowsPlayer";
#elif defined(__APPLE__)
    return "OSXPlayer";
#else
    return "UnknownPlayer";
#endif
}

const std::string& Application::identifier() { return State().identifier; }

void Application::SetIdentifier(std::string identifier) { State().identifier = std::move(identifier); }

const std::string& Application::version() { return State().version; }

void Application::SetVersion(std::string version) { State().version = std::move(version); }

std::string Application::productName() { return "Vantu"; }

int Application::targetFrameRate() { return State().targetFrameRate; }

void Application::SetTargetFrameRate(int frameRate) { State().targetFrameRate = frameRate; }

void Application::OpenURL(const std::string& url) {
    ApplicationState& state = State();
    // Recorded before the opener runs, so the list already holds the URL when the opener looks at
    // it.
    state.openedUrls.push_back(url);
    Logger::Log(LogType::Log, "Application open URL: " + url);
    if (state.urlOpener != nullptr) state.urlOpener->OpenURL(url);
}

const std::vector<std::string>& Application::openedUrls() { return State().openedUrls; }

void Application::SetUrlOpener(IUrlOpener* opener) { State().urlOpener = opener; }

SystemLanguage Application::systemLanguage() {
    ApplicationState& state = State();
    // A value from SetSystemLanguage fills the optional and skips this; once decided, later
    // changes to the environment go unseen.
    if (!state.systemLanguage) state.systemLanguage = SystemLanguageFromLocale(LocaleFromEnvironment());
    return *state.systemLanguage;
}

void Application::SetSystemLanguage(SystemLanguage language) { State().systemLanguage = language; }

bool Application::internetReachable() { return State().internetReachable; }

void Application::SetInternetReachable(bool reachable) { State().internetReachable = reachable; }

Delegate<bool>& Application::pauseChanged() { return State().pauseChanged; }

Delegate<>& Application::quitting() { return State().quitting; }
