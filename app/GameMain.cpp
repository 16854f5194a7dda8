#include "app/GameMain.h"

#include "app/CommandLine.h"
#include "app/DebugMode.h"
#include "app/EntryPoints.h"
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

#include <chrono>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <memory>
#include <thread>

#ifndef VANTU_DEFAULT_DATA_DIR
#define VANTU_DEFAULT_DATA_DIR "data"
#endif

namespace Vantu::App {

namespace {

volatile std::sig_atomic_t g_interrupted = 0;

void OnInterrupt(int) { g_interrupted = 1; }

void Configure(const CommandLine& options) {
    LogType level = LogType::Log;
    Logger::ParseLevel(options.logLevel, level);
    Logger::SetFilterLevel(level);
    if (!options.saveDir.empty()) FileSystem::SetPersistentDataPath(options.saveDir);
    if (auto* local = dynamic_cast<LocalPublisherSdk*>(&PublisherSdk::Instance())) {
        if (!options.remoteConfig.empty()) local->SetUserConfigFile(options.remoteConfig);
        LocalPublisherSdk::AdOutcome outcome = LocalPublisherSdk::AdOutcome::Watched;
        if (LocalPublisherSdk::ParseAdOutcome(options.ads, outcome)) local->SetAdOutcome(outcome);
    }
    if (!options.language.empty()) Application::SetSystemLanguage(SystemLanguageFromLocale(options.language));
    // Headless, a vibration is only a log line, and only worth one when debugging.
    Haptics::Recording().SetLogging(options.debug);
    // A run repeats with --seed; otherwise each run draws a new seed from the clock.
    const int seed = options.seed ? *options.seed : static_cast<int>(WallClock::UtcMicros() & 0x7fffffff);
    Random::InitState(seed);
}

long long FramesToRun(const CommandLine& options) {
    if (options.frames) return *options.frames;
    if (options.seconds) return static_cast<long long>(*options.seconds / HEADLESS_FRAME_SECONDS + 0.5);
    return -1;  // until the game quits
}

// An unbounded run paces itself to real time; a bounded one runs flat out.
void RunFrames(long long frames) {
    using Clock = std::chrono::steady_clock;
    auto next = Clock::now();
    for (long long i = 0; frames < 0 || i < frames; ++i) {
        if (g_interrupted != 0) Application::Quit();
        if (Application::quitRequested()) break;
        World::Step();
        if (frames < 0) {
            next += std::chrono::microseconds(static_cast<long long>(HEADLESS_FRAME_SECONDS * 1e6));
            std::this_thread::sleep_until(next);
        }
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
    if (const std::string problem = FileSystem::WhyNotAFolder(dataDir); !problem.empty()) {
        std::cerr << "vantu: the data folder '" << dataDir << "' cannot be used: " << problem
                  << " (give it with --data-dir)\n";
        return 2;
    }

    if (!options.language.empty() && SystemLanguageFromLocale(options.language) == SystemLanguage::Unknown) {
        std::cerr << "vantu: unknown language code '" << options.language << "' (try en, fr, de, zh_TW)\n";
        return 2;
    }
    if (!options.saveDir.empty()) {
        // Made when missing; anything else that stands in the way ends the run before a save is lost.
        std::error_code ignored;
        std::filesystem::create_directories(options.saveDir, ignored);
        if (const std::string problem = FileSystem::WhyNotAFolder(options.saveDir); !problem.empty()) {
            std::cerr << "vantu: the save folder '" << options.saveDir << "' cannot be used: " << problem << "\n";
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
    UseGameConfigDebugMode(options.debug);
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);

    std::unique_ptr<IAudioDevice> soundDevice;
    if (options.audio == "sdl") {
        std::string reason;
        soundDevice = SdlAudioDevice::Open(reason);
        if (soundDevice) {
            AudioDevice::SetInstance(soundDevice.get());
        } else {
            Logger::Log(LogType::Warning, "No sound device (" + reason + "); the game plays silently");
        }
    }

    const bool started = Startup::Run(GameEntryPoints());
    if (started) {
        if (options.level) StoryLevelRun::Create(*options.level);
        RunFrames(FramesToRun(options));
        World::ApplicationQuit();
    }
    // Sources that outlive the run stop their voices on the null device, not on a closed one.
    AudioDevice::SetInstance(nullptr);
    if (!started) return 1;
    Logger::Log(LogType::Log, "Quit after " + std::to_string(Time::frameCount()) + " frames");
    return 0;
}

}  // namespace Vantu::App
