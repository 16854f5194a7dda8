#pragma once
#include "core/app/IGameService.h"
#include "core/app/ILocationsService.h"
#include "core/events/ServicesEvents.h"
#include "core/services/ui/ITransitionController.h"
#include "ui/framework/UIController.h"

#include <engine/loop/Waits.h>

#include <functional>
#include <string>
#include <vector>

namespace Vantu::Testing {

/// One ordered log that all the fakes below write to.
using CallLog = std::vector<std::string>;

/// A game service that notes its calls and raises the hub events the real
/// one raises.
class RecordingGameService : public IGameService {
public:
    explicit RecordingGameService(CallLog& log, int level = 3) : _log(log), level(level) {}
    void Init() override {
        _log.push_back("Init");
        ServicesEvents::Init();
    }
    void DeInit() override {
        _log.push_back("DeInit");
        ServicesEvents::DeInit();
    }
    int Level() const override { return level; }

private:
    CallLog& _log;

public:
    int level;
};

class FixedLocations : public ILocationsService {
public:
    explicit FixedLocations(std::string sceneName) : sceneName(std::move(sceneName)) {}
    std::string GetCurrentLocationSceneName() override { return sceneName; }
    std::string sceneName;
};

/// An overlay that takes its real-time duration and notes when each fade
/// begins and ends.
class RecordingTransition : public ITransitionController {
public:
    CallLog* log = nullptr;
    std::vector<float> durations;

    Routine Transition(std::function<void()> callback, float duration) override {
        Routine in = Show(true, duration);
        co_await in;
        if (callback) callback();
        Routine out = Show(false, duration);
        co_await out;
    }
    Routine Show(bool show, float duration) override {
        durations.push_back(duration);
        Note(show ? "FadeIn" : "FadeOut");
        WaitForSecondsRealtime fade(duration);
        co_await fade;
        Note(show ? "Covered" : "Uncovered");
    }

private:
    void Note(const char* what) {
        if (log != nullptr) log->push_back(what);
    }
};

/// The UI controller with an overlay and a count of HideAll calls.
class OverlayUIController : public UI::UIController {
public:
    RecordingTransition transition;
    bool hasOverlay = true;
    int hideAllCalls = 0;

    ITransitionController* Transition() override { return hasOverlay ? &transition : nullptr; }
    void HideAll() override { ++hideAllCalls; }
};

}  // namespace Vantu::Testing
