/*
 * Carries one run of the game from its arguments to its exit code. RunGame first checks the paths
 * and codes the options name, then applies the settings, registers types, mounts the data, opens
 * display and sound, and runs start-up and the frame loop. The order matters, as later steps use
 * what earlier ones set. The code is 2 when the options or folders cannot be used, 1 when the run
 * or its screenshot fails, and 0 otherwise.
 */
#include "app/GameMain.h"

#include "app/CommandLine.h"
#include "app/DebugMode.h"
#include "app/DisplayChoice.h"
#include "app/EntryPoints.h"
#include "app/FrameLoop.h"
#include "app/Screenshot.h"
#include "app/StoryLevelRun.h"

#include <engine/audio/IAudioDevice.h>
#include <engine/audio/SdlAudioDevice.h>
#include <engine/boot/Startup.h>
#include <engine/core/Log.h>
#include <engine/loop/Time.h>
#include <engine/loop/World.h>
#include <engine/math/Random.h>
#include <engine/platform/Application.h>
#include <engine/platform/FileSystem.h>
#include <engine/platform/Haptics.h>
#include <engine/platform/SystemLanguage.h>
#include <engine/platform/WallClock.h>
#include <engine/resources/EngineData.h>
#include <engine/sdk/LocalPublisherSdk.h>
#include <engine/sdk/PublisherSdk.h>
#include <engine/store/AppStore.h>
#include <engine/store/LocalAppStore.h>
#include <engine/ui/Fonts.h>

#include <filesystem>
#include <iostream>
#include <memory>

#ifndef VANTU_DEFAULT_DATA_DIR
// A relative path, so it is looked up from the working directory unless the build defines another.
#define VANTU_DEFAULT_DATA_DIR "data"
#endif

namespace Vantu::App {

namespace {

// Applies the options that act on engine-wide state. It expects values that ParseCommandLine has
// accepted, and runs before the data is mounted, so the log level already holds for the steps that
// follow.
void Configure(const CommandLine& options) {
    LogType level = LogType::Log;
    Logger::ParseLevel(options.logLevel, level);
    Logger::SetFilterLevel(level);
    if (!options.saveDir.empty()) FileSystem::SetPersistentDataPath(options.saveDir);
    // The outcome and file settings exist only on the local SDK. With another implementation
    // installed the cast gives null and these options have no effect; the store below works the
    // same way.
    if (auto* local = dynamic_cast<LocalPublisherSdk*>(&PublisherSdk::Instance())) {
        if (!options.remoteConfig.empty()) local->SetUserConfigFile(options.remoteConfig);
        LocalPublisherSdk::AdOutcome outcome = LocalPublisherSdk::AdOutcome::Watched;
        if (LocalPublisherSdk::ParseAdOutcome(options.ads, outcome)) local->SetAdOutcome(outcome);
    }
    if (auto* store = dynamic_cast<LocalAppStore*>(&AppStore::Instance())) {
        LocalAppStore::Outcome outcome = LocalAppStore::Outcome::Success;
        if (LocalAppStore::ParseOutcome(options.store, outcome)) store->SetOutcome(outcome);
    }
    if (!options.language.empty()) Application::SetSystemLanguage(SystemLanguageFromLocale(options.language));
    // Headless, a vibration is only a log line, and only worth one when debugging.
    Haptics::Recording().SetLogging(options.debug);
    // A run repeats with --seed; otherwise each run draws a new seed from the clock.
    const int seed = options.seed ? *options.seed : static_cast<int>(WallClock::UtcMicros() & 0x7fffffff);
    // A seed drawn from the clock lies between 0 and 2147483647, since the mask keeps the low 31
    // bits; one given with --seed may also be negative.
    Random::InitState(seed);
}

/// The sound device when the mode's default or --audio asks for it; a device
/// that will not open leaves the game silent with a warning.
std::unique_ptr<IAudioDevice> OpenSoundDevice(const CommandLine& options, const IFrameDisplay& display) {
    const std::string audio = options.audio.empty() ? (display.realTime() ? "sdl" : "null") : options.audio;
    // Null also means that no device was wanted, so the caller treats it as a silent run and not
    // as an error.
    if (audio != "sdl") return nullptr;
    std::string reason;
    std::unique_ptr<IAudioDevice> device = SdlAudioDevice::Open(reason);
    if (!device) Logger::Log(LogType::Warning, "No sound device (" + reason + "); the game plays silently");
    return device;
}

/// Texts are measured and drawn with the real font in both modes, so a layout is the same in each.
void UseTheGameFont() {
    std::string reason;
    if (!Fonts::UseDefaultTrueType(reason)) {
        Logger::Log(LogType::Warning, "Texts use the width model, not the game's font: " + reason);
    }
}

}  // namespace

int RunGame(const std::vector<std::string>& args) {
    ParseResult parsed = ParseCommandLine(args);
    if (!parsed.ok) {
        std::cerr << "vantu: " << parsed.error << "\n" << UsageText();
        return 2;
    }
    const CommandLine& options = parsed.options;
    if (options.help) {
        std::cout << UsageText();
        return 0;
    }
    const std::string dataDir = options.dataDir.empty() ? VANTU_DEFAULT_DATA_DIR : options.dataDir;
    // The WhyNot helpers return the reason as text, and an empty text means there is nothing to
    // object to. The checks below follow the same pattern.
    if (const std::string problem = FileSystem::WhyNotAFolder(dataDir); !problem.empty()) {
        std::cerr << "vantu: the data folder '" << dataDir << "' cannot be used: " << problem
                  << " (give it with --data-dir)\n";
        return 2;
    }

    // Refused here because Configure converts the same code again and sets the result without a
    // check.
    if (!options.language.empty() && SystemLanguageFromLocale(options.language) == SystemLanguage::Unknown) {
        std::cerr << "vantu: unknown language code '" << options.language << "' (try en, fr, de, zh_TW)\n";
        return 2;
    }
    if (!options.saveDir.empty()) {
        // Made when missing; anything else that stands in the way ends the run before a save is lost.
        std::error_code ignored;
        // The error_code overload reports failure without throwing. Its result can be ignored,
        // since the check on the next line decides whether the folder can be used.
        std::filesystem::create_directories(options.saveDir, ignored);
        if (const std::string problem = FileSystem::WhyNotAFolder(options.saveDir); !problem.empty()) {
            std::cerr << "vantu: the save folder '" << options.saveDir << "' cannot be used: " << problem << "\n";
            return 2;
        }
    }
    if (!options.screenshot.empty()) {
        // Asked before the run, so a bad path is reported now and not after the last frame has
        // been played.
        if (const std::string problem = WhyNoScreenshotAt(options.screenshot); !problem.empty()) {
            std::cerr << "vantu: the screenshot '" << options.screenshot << "' cannot be written: " << problem << "\n";
            return 2;
        }
    }
    if (!options.remoteConfig.empty()) {
        if (const std::string problem = FileSystem::WhyNotReadable(options.remoteConfig); !problem.empty()) {
            std::cerr << "vantu: the remote config file '" << options.remoteConfig << "' cannot be read: " << problem
                      << "\n";
            return 2;
        }
    }

    Configure(options);
    RegisterGameTypes();
    if (!EngineData::Mount(dataDir)) {
        std::cerr << "vantu: the data folder '" << dataDir << "' is not usable (see the log above)\n";
        return 2;
    }
    // Follows the mount, because with --debug it looks the plain game config up at once and
    // switches its flag.
    UseGameConfigDebugMode(options.debug);
    StopOnInterrupt();

    std::string error;
    std::unique_ptr<IFrameDisplay> display = OpenDisplay(options, error);
    if (!display) {
        std::cerr << "vantu: " << error << "\n";
        // A forced window that cannot open counts as an option that cannot be met, hence 2;
        // otherwise it is a failed run, hence 1.
        return options.display == DisplayMode::Window ? 2 : 1;
    }
    // Opened after the display, whose realTime() decides the default between sound and silence.
    std::unique_ptr<IAudioDevice> soundDevice = OpenSoundDevice(options, *display);
    // Only a raw pointer is handed over. soundDevice keeps the ownership until RunGame returns, so
    // the instance has to be cleared before then, which happens after the loop.
    if (soundDevice) AudioDevice::SetInstance(soundDevice.get());
    UseTheGameFont();

    // A failed start-up skips the loop and the quit, but still passes through the clean-up below
    // before returning 1.
    const bool started = Startup::Run(GameEntryPoints());
    FramePixels lastFrame;
    std::string screenshotError;
    if (started) {
        // Created after start-up and before the first step, so the chosen level is in place when
        // the loop begins.
        if (options.level) StoryLevelRun::Create(*options.level);
        RunFrames(*display, options);
        // Taken before ApplicationQuit, while the world still stands as the last frame left it.
        // The pixels stay in memory until they are written.
        if (!options.screenshot.empty()) display->Capture(lastFrame, screenshotError);
        World::ApplicationQuit();
    }
    // Sources that outlive the run stop their voices on the null device, not on a closed one.
    AudioDevice::SetInstance(nullptr);
    // The captured pixels are already in lastFrame, so the display can close before the picture is
    // written.
    display.reset();
    if (!started) return 1;
    Logger::Log(LogType::Log, "Quit after " + std::to_string(Time::frameCount()) + " frames");
    if (!options.screenshot.empty()) {
        // Written after the quit, so the saves are kept whatever happens to the picture.
        if (screenshotError.empty()) WriteScreenshot(options.screenshot, lastFrame, screenshotError);
        // Holds the reason from the capture or from the write. The write is skipped once the
        // capture has left an error, so the first cause is the one reported.
        if (!screenshotError.empty()) {
            std::cerr << "vantu: the screenshot '" << options.screenshot << "' was not written: " << screenshotError
                      << "\n";
            return 1;
        }
        Logger::Log(LogType::Log, "Screenshot written to " + options.screenshot);
    }
    return 0;
}

}  // namespace Vantu::App
