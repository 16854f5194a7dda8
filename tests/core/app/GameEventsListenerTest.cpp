/*
 * Checks how the virtual hooks of a listener component follow the hub events: an overridden hook
 * runs for its own event alone, a destroyed listener is unsubscribed, and one event reaches two
 * listeners. SetUp switches to playing and collects the events before a listener exists; the tests
 * then raise events directly.
 */
#include "core/app/GameEventsListener.h"
#include "core/events/EventsService.h"
#include "core/events/ServicesEvents.h"

#include "tests/support/WorldTest.h"

#include <engine/core/GameObject.h>
#include <engine/core/Object.h>
#include <engine/loop/World.h>
#include <engine/platform/Application.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Vantu;

namespace {

class InitOnlyListener : public GameEventsListener {
public:
    // Must be set before the init event is raised, since the hook uses it without a null check.
    std::vector<std::string>* calls = nullptr;
    void GameInitEvent() override { calls->push_back("init"); }
};

class HardLevelListener : public GameEventsListener {
public:
    std::vector<bool> completed;
    void HardLevelEnded(bool value) override { completed.push_back(value); }
};

class GameEventsListenerTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Application::SetIsPlaying(true);
        EventsService::CollectEvents();
    }

    static void RaiseEveryLifecycleEvent() {
        ServicesEvents::Init();
        ServicesEvents::DeInit();
        ServicesEvents::Victory();
        ServicesEvents::StartGame(true);
        ServicesEvents::Defeat();
        ServicesEvents::GameOver();
        ServicesEvents::Surrender();
        ServicesEvents::EndHardLevel(false);
    }
};

TEST_F(GameEventsListenerTest, AnOverriddenHookIsCalledOnlyForItsEvent) {
    std::vector<std::string> calls;
    auto* listener = GameObject::Create("Listener")->AddComponent<InitOnlyListener>();
    listener->calls = &calls;

    // Eight events go out and one entry is expected, so an event wired to the wrong hook would add
    // a second "init".
    RaiseEveryLifecycleEvent();

    EXPECT_EQ(calls, std::vector<std::string>{"init"});
}

TEST_F(GameEventsListenerTest, ADestroyedListenerHearsNothing) {
    std::vector<std::string> calls;
    auto* go = GameObject::Create("Listener");
    go->AddComponent<InitOnlyListener>()->calls = &calls;

    Object::Destroy(go);
    // Destroy takes effect at the end of the frame, so a step is needed before the event is
    // raised.
    World::Step();
    ServicesEvents::Init();

    EXPECT_TRUE(calls.empty());
    // Zero subscribers shows that the handler was removed, not merely silent.
    EXPECT_EQ(ServicesEvents::OnInit->subscriberCount(), 0);
}

TEST_F(GameEventsListenerTest, EndHardLevelReachesEveryListener) {
    auto* a = GameObject::Create("A")->AddComponent<HardLevelListener>();
    auto* b = GameObject::Create("B")->AddComponent<HardLevelListener>();

    ServicesEvents::EndHardLevel(true);

    EXPECT_EQ(a->completed, std::vector<bool>{true});
    EXPECT_EQ(b->completed, std::vector<bool>{true});
}

}  // namespace
