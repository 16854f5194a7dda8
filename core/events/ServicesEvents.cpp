/*
 * Defines the lifecycle hub's fields, the table the registry fills them from, and the operations
 * that raise them. Each operation hands its field to Raise, so a call made before the registry has
 * stored the event does nothing. Events without arguments are also dropped while the application
 * is not playing.
 */
#include "core/events/ServicesEvents.h"

namespace Vantu {

// OnVictory becomes a VEvent<> field and OnStartGame a VEvent<bool> field, both null at first.
#define VANTU_SERVICES_EVENT(Name, ...) VEvent<__VA_ARGS__>* ServicesEvents::Name = nullptr;
#include "core/events/ServicesEventsList.h"
#undef VANTU_SERVICES_EVENT

namespace {

// The field's identifier becomes the registry key, so renaming an event in the list also changes
// the name listener assets must use.
constexpr EventFieldInfo FIELDS[] = {
#define VANTU_SERVICES_EVENT(Name, ...) EventFieldInfo::Of<&ServicesEvents::Name>(#Name),
#include "core/events/ServicesEventsList.h"
#undef VANTU_SERVICES_EVENT
};

// The public operations that take no arguments; the registry calls only
// those whose name says they subscribe, which none of these does.
constexpr EventsOperationInfo OPERATIONS[] = {
    {"Victory", &ServicesEvents::Victory},
    {"PreGame", &ServicesEvents::PreGame},
    {"BattleOver", &ServicesEvents::BattleOver},
    {"GameOver", &ServicesEvents::GameOver},
    {"ClearScene", &ServicesEvents::ClearScene},
    {"Surrender", &ServicesEvents::Surrender},
    {"Defeat", &ServicesEvents::Defeat},
    {"Init", &ServicesEvents::Init},
    {"DeInit", &ServicesEvents::DeInit},
    {"SceneLoaded", &ServicesEvents::SceneLoaded},
    {"MainMenuLoaded", &ServicesEvents::MainMenuLoaded},
    {"GameUpdate", &ServicesEvents::GameUpdate},
    {"ApplicationQuit", &ServicesEvents::ApplicationQuit},
};

}  // namespace

// Takes an argument, so it cannot stand in OPERATIONS, and its event is raised even while the
// application is not playing.
void ServicesEvents::StartGame(bool initial) { Raise(OnStartGame, initial); }
void ServicesEvents::Victory() { Raise(OnVictory); }
void ServicesEvents::PreGame() { Raise(OnPreGame); }
void ServicesEvents::BattleOver() { Raise(OnBattleOver); }
void ServicesEvents::GameOver() { Raise(OnGameOver); }
void ServicesEvents::ClearScene() { Raise(OnClearScene); }
void ServicesEvents::Surrender() { Raise(OnSurrender); }
void ServicesEvents::Defeat() { Raise(OnDefeat); }
void ServicesEvents::Init() { Raise(OnInit); }
void ServicesEvents::DeInit() { Raise(OnDeInit); }
void ServicesEvents::SceneLoaded() { Raise(OnSceneLoaded); }
void ServicesEvents::MainMenuLoaded() { Raise(OnMainMenuLoaded); }
void ServicesEvents::EndHardLevel(bool completed) { Raise(OnHardLevelEnded, completed); }
void ServicesEvents::GameUpdate() { Raise(OnGameUpdated); }
void ServicesEvents::ApplicationQuit() { Raise(OnApplicationQuit); }

const EventsContainerInfo& ServicesEvents::ContainerInfo() {
    // The spans refer to the static arrays above without copying them.
    static constexpr EventsContainerInfo info{"ServicesEvents", FIELDS, OPERATIONS};
    return info;
}

}  // namespace Vantu
