/*
 * Checks the order in which pause, resume and quit are announced, behaviours first and then the
 * listeners added to Application, and that a world reset removes those listeners. Behaviour hooks
 * and listeners write to one list, so its order is the order of the calls.
 */
#include <engine/core/Behaviour.h>
#include <engine/core/GameObject.h>
#include <engine/loop/World.h>
#include <engine/platform/Application.h>

#include "tests/support/WorldTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Global because the listeners are plain functions without state. It outlives a test, so each test
// clears it first.
std::vector<std::string> g_calls;

void OnPauseChanged(bool paused) { g_calls.push_back(paused ? "listener pause" : "listener resume"); }
void OnQuitting() { g_calls.push_back("listener quit"); }

class PauseProbe : public Behaviour {
public:
    void OnApplicationPause(bool paused) override { g_calls.push_back(paused ? "behaviour pause" : "behaviour resume"); }
    void OnApplicationQuit() override { g_calls.push_back("behaviour quit"); }
};

using ApplicationNotifications = WorldTest;

TEST_F(ApplicationNotifications, ListenersHearPauseAndQuitAfterTheBehaviours) {
    g_calls.clear();
    GameObject::Create("Probe")->AddComponent<PauseProbe>();
    Application::pauseChanged().Add(STATIC_HANDLER(OnPauseChanged));
    Application::quitting().Add(STATIC_HANDLER(OnQuitting));
    World::ApplicationPause(true);
    World::ApplicationPause(false);
    World::ApplicationQuit();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"behaviour pause", "listener pause", "behaviour resume",
                                                 "listener resume", "behaviour quit", "listener quit"}));
}

TEST_F(ApplicationNotifications, AWorldResetDropsTheListeners) {
    g_calls.clear();
    Application::pauseChanged().Add(STATIC_HANDLER(OnPauseChanged));
    Application::quitting().Add(STATIC_HANDLER(OnQuitting));
    // The reset falls between adding and announcing. No behaviour is created here, so an entry
    // could only come from a listener that survived.
    World::Reset();
    World::ApplicationPause(true);
    World::ApplicationQuit();
    EXPECT_TRUE(g_calls.empty());
}

}  // namespace
