/*
 * Checks that each operation in a hand-written table raises the event named beside it and no other
 * listed one. The first test creates the events, hooks a recorder onto each entry of the event
 * list and compares what was recorded after each operation; the second runs the same table with no
 * events created. Recorders and tests meet in the shared list `raised`, which has to be emptied
 * before each measurement.
 */
#include "core/events/EventsService.h"
#include "core/events/ServicesEvents.h"
#include <engine/core/StaticState.h>
#include <engine/platform/Application.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vantu {
namespace {

std::vector<std::string> raised;

// Every raise lands in `raised` as "Name" or "Name:argument".
template <class... Args>
void Record(VEvent<Args...>* event, std::string name) {
    // The fold ends in an empty text so that it also compiles for an event without arguments,
    // which then records its bare name. A bool passes through to_string as an integer, so true
    // becomes ":1".
    event->Subscribe(Handler<Args...>::Closure(
        1, [name](const Args&... args) { raised.push_back(name + ((":" + std::to_string(args)) + ... + "")); },
        "Recorder"));
}

class ServicesEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        raised.clear();
        Application::SetIsPlaying(true);
    }
    void TearDown() override { StaticState::ResetAll(); }
};

struct RaiseCase {
    const char* operation;
    void (*raise)();
    const char* event;
};

const RaiseCase RAISES[] = {
    {"StartGame(true)", [] { ServicesEvents::StartGame(true); }, "OnStartGame:1"},
    {"Victory", &ServicesEvents::Victory, "OnVictory"},
    {"PreGame", &ServicesEvents::PreGame, "OnPreGame"},
    {"BattleOver", &ServicesEvents::BattleOver, "OnBattleOver"},
    {"GameOver", &ServicesEvents::GameOver, "OnGameOver"},
    {"ClearScene", &ServicesEvents::ClearScene, "OnClearScene"},
    {"Surrender", &ServicesEvents::Surrender, "OnSurrender"},
    {"Defeat", &ServicesEvents::Defeat, "OnDefeat"},
    {"Init", &ServicesEvents::Init, "OnInit"},
    {"DeInit", &ServicesEvents::DeInit, "OnDeInit"},
    {"SceneLoaded", &ServicesEvents::SceneLoaded, "OnSceneLoaded"},
    {"MainMenuLoaded", &ServicesEvents::MainMenuLoaded, "OnMainMenuLoaded"},
    {"EndHardLevel(false)", [] { ServicesEvents::EndHardLevel(false); }, "OnHardLevelEnded:0"},
    {"GameUpdate", &ServicesEvents::GameUpdate, "OnGameUpdated"},
    {"ApplicationQuit", &ServicesEvents::ApplicationQuit, "OnApplicationQuit"},
};

TEST_F(ServicesEventsTest, EachRaiseOperationRaisesItsOwnEventOnly) {
    EventsService::CollectEvents();
#define VANTU_SERVICES_EVENT(Name, ...) Record(ServicesEvents::Name, #Name);
#include "core/events/ServicesEventsList.h"
#undef VANTU_SERVICES_EVENT
    for (const RaiseCase& c : RAISES) {
        SCOPED_TRACE(c.operation);
        raised.clear();
        c.raise();
        // Comparing the whole list catches a missing raise, a double raise and a stray second
        // event alike.
        EXPECT_EQ(raised, std::vector<std::string>{c.event});
    }
}

// CollectEvents is left out on purpose: the event pointers must still be null, so events collected
// by an earlier test must not survive into this one.
TEST_F(ServicesEventsTest, RaiseOperationsDoNothingBeforeTheEventsExist) {
    for (const RaiseCase& c : RAISES) c.raise();
    EXPECT_EQ(ServicesEvents::OnInit, nullptr);
}

}  // namespace
}  // namespace Vantu
