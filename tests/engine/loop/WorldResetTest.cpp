/*
 * Fills a world with a loaded scene, a persistent object, a dormant object, a routine, a system,
 * changed time settings and a static value, then resets it once and checks that nothing is left.
 * One destroy hook throws on purpose, so the later checks also show that the reset carries on past
 * a failing teardown.
 */
#include <engine/core/GameObject.h>
#include <engine/core/LogCapture.h>
#include <engine/core/Ref.h>
#include <engine/core/StaticState.h>
#include <engine/core/Transform.h>
#include <engine/loop/Routine.h>
#include <engine/loop/Time.h>
#include <engine/loop/World.h>
#include <engine/scene/SceneManager.h>

#include <gtest/gtest.h>
#include "tests/support/HookProbe.h"
#include "tests/support/WorldTest.h"

#include <stdexcept>

namespace {
Routine Forever() {
    for (;;) co_await NextFrame{};
}

int g_counter = 0;
}  // namespace

using WorldReset = WorldTest;

TEST_F(WorldReset, TearsEverythingDownAndLeavesAFreshWorld) {
    LogCapture capture;
    // The callback captures nothing and touches a global, so it stays valid after this test's
    // locals are gone.
    StaticState::Register("WorldResetTest.counter", [] { g_counter = 0; });
    g_counter = 5;
    SceneManager::SetBuildList({"scenes/Level"});
    SceneManager::RegisterSceneBuilder("scenes/Level", [](Scene) { GameObject::Create("InScene")->AddComponent<HookProbe>(); });
    SceneManager::LoadScene(0);
    auto* kept = GameObject::Create("Kept")->AddComponent<HookProbe>();
    SceneManager::DontDestroyOnLoad(kept->gameObject());
    kept->onDestroy = [](HookProbe&) { throw std::runtime_error("teardown failed"); };
    RoutineHandle routine = kept->StartRoutine(Forever());
    World::CreateDormant("Template")->AddComponent<HookProbe>();
    Time::SetTimeScale(0.5f);
    World::AddSystem(FramePhase::Input, 0, [] { HookProbe::log().push_back("system"); });
    World::StepFrames(2);
    // Drops the entries made during set-up, leaving teardown hooks alone in the log.
    HookProbe::log().clear();

    World::Reset();
    // Scene objects go before the persistent one, and each is disabled before it is destroyed. The
    // dormant Template adds no hooks.
    EXPECT_EQ(HookProbe::log(), (std::vector<std::string>{"InScene.OnDisable", "InScene.OnDestroy", "Kept.OnDisable",
                                                          "Kept.OnDestroy"}));
    EXPECT_TRUE(capture.Contains("teardown failed"));
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(World::objectCount(), 0);
    EXPECT_EQ(g_counter, 0) << "static resets ran";
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 0);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");
    EXPECT_EQ(GameObject::Find("Kept"), nullptr);

    // The teardown entries must go first, or the emptiness check below could not tell whether the
    // system ran.
    HookProbe::log().clear();
    World::Step();
    EXPECT_TRUE(HookProbe::log().empty()) << "systems are dropped";
}
