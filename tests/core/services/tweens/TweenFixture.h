#pragma once
#include "core/services/tweens/Tween.h"
#include "core/services/tweens/TweenExtensions.h"
#include "core/services/tweens/TweensHost.h"
#include "core/util/Debug.h"

#include <engine/core/Behaviour.h>
#include <engine/core/GameObject.h>
#include <engine/loop/Time.h>
#include <engine/loop/World.h>
#include <engine/platform/Application.h>

#include "tests/support/WorldTest.h"

#include <functional>
#include <string>
#include <vector>

/// Calls `onLateUpdate` in every LateUpdate.
class LateUpdateProbe : public Behaviour {
public:
    std::function<void()> onLateUpdate;

protected:
    void LateUpdate() override {
        if (onLateUpdate) onLateUpdate();
    }
};

/// A world in play mode with frames of exactly 0.25 s and one global tween
/// host. `events` collects what the callbacks saw, each stamped with the
/// frame number; a "late@N" entry marks LateUpdate of frame N, so a value
/// logged after it was delivered at the end of that frame.
class TweenFixture : public WorldTest {
protected:
    static constexpr float FRAME = 0.25f;

    void SetUp() override {
        WorldTest::SetUp();
        Application::SetIsPlaying(true);
        Debug::SetDebugMode(true);
        World::SetFixedFrameDelta(FRAME);
        _host = GameObject::Create("Host")->AddComponent<Vantu::TweensHost>();
    }

    Vantu::TweensHost* host() const { return _host; }

    /// Logs "<name>@<frame>".
    Vantu::Tween::Callback Mark(std::string name) {
        return [this, name] { events.push_back(name + "@" + std::to_string(Time::frameCount())); };
    }

    /// Logs "<name>=<value>@<frame>".
    Vantu::Tween::ValueCallback MarkValue(std::string name) {
        return [this, name](float value) {
            events.push_back(name + "=" + Number(value) + "@" + std::to_string(Time::frameCount()));
        };
    }

    /// Logs "late@<frame>" in every LateUpdate from now on.
    void MarkLateUpdates() {
        auto* probe = GameObject::Create("LateUpdates")->AddComponent<LateUpdateProbe>();
        probe->onLateUpdate = [this] { events.push_back("late@" + std::to_string(Time::frameCount())); };
    }

    static std::string Number(float value) {
        std::string text = std::to_string(value);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
        return text;
    }

    int Count(const std::string& prefix) const {
        int count = 0;
        for (const std::string& event : events) count += event.rfind(prefix, 0) == 0 ? 1 : 0;
        return count;
    }

    std::vector<std::string> events;

private:
    Vantu::TweensHost* _host = nullptr;
};
