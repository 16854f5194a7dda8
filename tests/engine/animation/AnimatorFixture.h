#pragma once
#include <engine/animation/AnimationTypes.h>
#include <engine/animation/Animator.h>
#include <engine/core/Behaviour.h>
#include <engine/core/GameObject.h>
#include <engine/core/MethodRegistry.h>
#include <engine/loop/World.h>

#include "tests/support/TempDataRoot.h"
#include "tests/support/WorldTest.h"

#include <memory>
#include <string>
#include <vector>

namespace AnimatorFixture {

/// Answers the clip events of the unit controller and records them.
class EventProbe : public Behaviour {
public:
    void Hit(const MethodArgument& argument) { hits.push_back(argument.intParameter); }
    void Step() { ++steps; }
    std::vector<int> hits;
    int steps = 0;
};

/// A unit's controller: idle, a looping run with a footstep, an attack whose
/// speed follows "AttackSpeed" and whose hit lands at frame 15 of 30, a death
/// reached from any state.
inline const char* UNIT_CONTROLLER = R"({"$class": "AnimatorController",
    "parameters": [{"name": "Attack", "type": "Trigger"}, {"name": "IsAlive", "type": "Bool", "default": true},
                   {"name": "AttackSpeed", "type": "Float", "default": 1}, {"name": "SpeedFactor", "type": "Float"}],
    "clips": [{"name": "Idle", "length": 1, "loop": true},
              {"name": "Run", "length": 0.5, "loop": true, "events": [{"time": 0.25, "functionName": "Step"}]},
              {"name": "Attack0", "length": 1, "frameRate": 30,
               "events": [{"time": 0.5, "functionName": "Hit", "intParameter": 15}]},
              {"name": "Die", "length": 0.5}],
    "defaultState": "Idle",
    "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Run", "clip": "Run"},
               {"name": "Attack", "clip": "Attack0", "speedParameter": "AttackSpeed"}, {"name": "Die", "clip": "Die"}],
    "transitions": [
        {"anyState": true, "to": "Die", "conditions": [{"parameter": "IsAlive", "mode": "IfNot"}]},
        {"from": "Idle", "to": "Attack", "conditions": [{"parameter": "Attack", "mode": "Trigger"}]},
        {"from": "Idle", "to": "Run", "duration": 0.25,
         "conditions": [{"parameter": "SpeedFactor", "mode": "Greater", "threshold": 0.1}]},
        {"from": "Run", "to": "Idle", "conditions": [{"parameter": "SpeedFactor", "mode": "Less", "threshold": 0.1}]},
        {"from": "Attack", "to": "Idle", "hasExitTime": true, "exitTime": 1}]})";

/// A world stepping 1/8 s frames (exact in binary, so frame counts are exact)
/// with the unit controller at "Animators/Unit" and a "Knight" playing it.
class AnimatorWorld : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        RegisterEngineAnimationTypes();
        MethodRegistry::Register<EventProbe>("Hit", &EventProbe::Hit);
        MethodRegistry::Register<EventProbe>("Step", &EventProbe::Step);
        World::SetFixedFrameDelta(FRAME);
        // After the world's reset, which puts the data root back.
        dataRoot = std::make_unique<TestSupport::TempDataRoot>("animator");
        dataRoot->WriteResource("Animators/Unit", UNIT_CONTROLLER);
    }

    /// A knight with an animator playing `controller` (read from data, so
    /// the field is what a template would hold) and an event probe.
    Animator* MakeKnight(const std::string& controller = "Animators/Unit") {
        GameObject* knight = GameObject::Create("Knight");
        knight->SetActive(false);
        probe = knight->AddComponent<EventProbe>();
        Animator* animator = knight->AddComponent<Animator>();
        animator->SetControllerPath(controller);
        knight->SetActive(true);
        return animator;
    }

    bool InState(const Animator* animator, const char* state) const {
        return animator->GetCurrentAnimatorStateInfo(0).IsName(state);
    }

    static constexpr float FRAME = 0.125f;
    std::unique_ptr<TestSupport::TempDataRoot> dataRoot;
    EventProbe* probe = nullptr;
};

}  // namespace AnimatorFixture
