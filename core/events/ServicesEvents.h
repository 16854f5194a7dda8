#pragma once
#include "core/events/EventsContainerInfo.h"
#include "core/events/IEventsContainer.h"
#include "core/events/VEvent.h"

namespace Vantu {

/// The lifecycle of a game: scene loaded, initialised, pre-game, started,
/// battle over, game over, victory or defeat, cleared, de-initialised, quit.
/// The game service and the scene service raise these through the raise
/// operations below; lifecycle listeners and managers subscribe. Every field
/// is null until the events registry stores its event object.
class ServicesEvents : public IEventsContainer {
public:
#define VANTU_SERVICES_EVENT(Name, ...) static VEvent<__VA_ARGS__>* Name;
#include "core/events/ServicesEventsList.h"
#undef VANTU_SERVICES_EVENT

    // Each raises its event when the field holds one and does nothing otherwise.
    static void StartGame(bool initial);
    static void Victory();
    static void PreGame();
    static void BattleOver();
    static void GameOver();
    static void ClearScene();
    static void Surrender();
    static void Defeat();
    static void Init();
    static void DeInit();
    static void SceneLoaded();
    static void MainMenuLoaded();
    static void EndHardLevel(bool completed);
    static void GameUpdate();
    static void ApplicationQuit();

    /// The hub's fields and parameterless operations, for the events registry.
    static const EventsContainerInfo& ContainerInfo();
};

}  // namespace Vantu
