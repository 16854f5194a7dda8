#pragma once
#include <string>
#include <vector>

#include <engine/core/Delegate.h>
#include <engine/platform/SystemLanguage.h>

/// Opens a URL outside the app. Headless runs have none; the window installs one.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    virtual void OpenURL(const std::string& url) = 0;
};

/// Facts about the running app and requests to the platform. Quit only
/// records the request: the frame loop polls quitRequested() and ends the run
/// itself, so nothing here ever exits the process.
class Application {
public:
    /// True from the first entry point until quit; tests set it.
    static bool isPlaying();
    static void SetIsPlaying(bool playing);

    /// Records the request and logs "Application quit requested".
    static void Quit();
    static bool quitRequested();

    /// "LinuxPlayer" on Linux.
    static std::string platform();
    static const std::string& identifier();
    static void SetIdentifier(std::string identifier);
    static const std::string& version();
    static void SetVersion(std::string version);
    static std::string productName();

    /// -1 means the platform default.
    static int targetFrameRate();
    static void SetTargetFrameRate(int frameRate);

    /// Every URL goes into openedUrls() and the log, then to the installed opener if any.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& openedUrls();
    /// Null removes the opener (headless).
    static void SetUrlOpener(IUrlOpener* opener);

    /// The device language: the value set last, else decided once from the
    /// environment (LC_ALL, then LC_MESSAGES, then LANG); English when none is
    /// set or the locale is "C" / "POSIX", Unknown for a code we do not map.
    static SystemLanguage systemLanguage();
    /// Wins over the environment until the next world reset.
    static void SetSystemLanguage(SystemLanguage language);

    static bool internetReachable();
    static void SetInternetReachable(bool reachable);

    /// Raised by World::ApplicationPause with the new state, after the
    /// behaviours' OnApplicationPause: where modules that are not behaviours
    /// (a save queue, say) hear that the app goes to the background.
    static Delegate<bool>& pauseChanged();
    /// Raised by World::ApplicationQuit after the behaviours' OnApplicationQuit.
    static Delegate<>& quitting();
};
