#pragma once
#include <engine/core/Behaviour.h>

#include <functional>
#include <string>
#include <vector>

/// A test behaviour that writes every hook it receives to one shared log as
/// "<object>.<Hook>", then runs the action set for that hook, if any. Set
/// actions for Awake/OnEnable on an inactive object before activating it.
class HookProbe : public Behaviour {
public:
    using Action = std::function<void(HookProbe&)>;

    static std::vector<std::string>& log() {
        static std::vector<std::string> entries;
        return entries;
    }

    Action onAwake, onEnable, onStart, onUpdate, onLateUpdate, onFixedUpdate, onDisable, onDestroy;

    void Record(const std::string& what) { log().push_back(name() + "." + what); }

protected:
    void Awake() override { Hook("Awake", onAwake); }
    void OnEnable() override { Hook("OnEnable", onEnable); }
    void Start() override { Hook("Start", onStart); }
    void Update() override { Hook("Update", onUpdate); }
    void LateUpdate() override { Hook("LateUpdate", onLateUpdate); }
    void FixedUpdate() override { Hook("FixedUpdate", onFixedUpdate); }
    void OnDisable() override { Hook("OnDisable", onDisable); }
    void OnDestroy() override { Hook("OnDestroy", onDestroy); }
    void OnApplicationPause(bool paused) override { Record(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationQuit() override { Record("Quit"); }

private:
    void Hook(const char* what, const Action& action) {
        Record(what);
        if (action) action(*this);
    }
};
