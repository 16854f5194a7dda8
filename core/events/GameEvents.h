#pragma once
#include "core/events/EventArgTypes.h"
#include "core/events/EventsContainerInfo.h"
#include "core/events/IEventsContainer.h"
#include "core/events/VEvent.h"

#include <string>

namespace Vantu {

/// The gameplay, meta-game and UI events: entities created, damaged and
/// killed, towers captured, spells, energy, waves, cards, chests, castle
/// building and looting, leagues, missions, screens and popups, wallet.
/// The field list is GameEventsList.h (169 events in declaration order).
/// Every field is null until the events registry stores its event object;
/// raisers test the field before raising, as Raise does. The hub maps shown
/// screens and popups to the more specific "...Showed" events itself
/// (SubscribeUI).
class GameEvents : public IEventsContainer {
public:
#define VANTU_GAME_EVENT(Name, ...) static VEvent<__VA_ARGS__>* Name;
#include "core/events/GameEventsList.h"
#undef VANTU_GAME_EVENT

    /// Subscribes the screen mapping to OnScreenChanged and the popup mapping
    /// to OnPopupShowed, in that order. The registry calls it once.
    static void SubscribeUI();

    /// The hub's fields and parameterless operations, for the events registry.
    static const EventsContainerInfo& ContainerInfo();

private:
    static void ScreenChangedHandler(UI::ScreenUI* previous, UI::ScreenUI* next);
    static void PopupShowedHandler(UI::PopupUI* popup);
};

}  // namespace Vantu
