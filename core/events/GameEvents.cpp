/*
 * Defines the gameplay hub's fields and registry table from one event list, and turns the general
 * screen and popup events into specific ones. SubscribeUI attaches the two handlers; each takes
 * the panel's kind and raises the matching event, if there is one.
 */
#include "core/events/GameEvents.h"

#include "core/types/PanelKind.h"

namespace Vantu {

#define VANTU_GAME_EVENT(Name, ...) VEvent<__VA_ARGS__>* GameEvents::Name = nullptr;
#include "core/events/GameEventsList.h"
#undef VANTU_GAME_EVENT

namespace {

constexpr EventFieldInfo FIELDS[] = {
#define VANTU_GAME_EVENT(Name, ...) EventFieldInfo::Of<&GameEvents::Name>(#Name),
#include "core/events/GameEventsList.h"
#undef VANTU_GAME_EVENT
};

// The registry calls this entry because its name contains "Subscribe".
constexpr EventsOperationInfo OPERATIONS[] = {
    {"SubscribeUI", &GameEvents::SubscribeUI},
};

// The popup kinds that have an event of their own.
struct PopupEvent {
    PanelKind kind;
    // Points at the hub field, not at the event: the field is still null when this table is built
    // and is read only when raising.
    VEvent<>** event;
};

const PopupEvent POPUP_EVENTS[] = {
    {PanelKind::UnitPreview, &GameEvents::OnPopupUnitPreviewShowed},
    {PanelKind::CardsReward, &GameEvents::OnPopupCardsRewardShowed},
    {PanelKind::MatchMaking, &GameEvents::OnPopupMatchMakingShowed},
    {PanelKind::CardsOpen, &GameEvents::OnPopupCardOpenAnimationShowed},
};

}  // namespace

void GameEvents::SubscribeUI() {
    // The fields must already hold their events, since null plus a handler stays null and the
    // subscription is lost.
    OnScreenChanged = OnScreenChanged + STATIC_HANDLER(GameEvents::ScreenChangedHandler);
    OnPopupShowed = OnPopupShowed + STATIC_HANDLER(GameEvents::PopupShowedHandler);
}

void GameEvents::ScreenChangedHandler(UI::ScreenUI* previous, UI::ScreenUI* next) {
    if (next == nullptr) return;
    const PanelKind kind = KindOf(next);
    if (kind == PanelKind::Victory) {
        Raise(OnScreenVictoryShowed);
    } else if (kind == PanelKind::Defeat) {
        Raise(OnScreenDefeatShowed);
    }
}

void GameEvents::PopupShowedHandler(UI::PopupUI* popup) {
    if (popup == nullptr) return;
    const PanelKind kind = KindOf(popup);
    // Kinds without an entry raise nothing; PanelKind::CardsOpen, for example, raises
    // OnPopupCardOpenAnimationShowed.
    for (const PopupEvent& entry : POPUP_EVENTS) {
        if (entry.kind == kind) {
            Raise(*entry.event);
            return;
        }
    }
}

const EventsContainerInfo& GameEvents::ContainerInfo() {
    static constexpr EventsContainerInfo info{"GameEvents", FIELDS, OPERATIONS};
    return info;
}

}  // namespace Vantu
