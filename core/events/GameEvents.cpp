#include "core/events/GameEvents.h"

#include "screens/stubs/CardsOpenUI.h"
#include "screens/stubs/CardsRewardUI.h"
#include "screens/stubs/DefeatUI.h"
#include "screens/stubs/MatchMakingUI.h"
#include "screens/stubs/UnitPreviewUI.h"
#include "screens/stubs/VictoryUI.h"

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

constexpr EventsOperationInfo OPERATIONS[] = {
    {"SubscribeUI", &GameEvents::SubscribeUI},
};

// The popup classes in the order they are tested: the first match decides.
template <class Popup>
bool IsA(UI::PopupUI* popup) {
    return dynamic_cast<Popup*>(popup) != nullptr;
}

struct PopupEvent {
    bool (*matches)(UI::PopupUI*);
    VEvent<>** event;
};

const PopupEvent POPUP_EVENTS[] = {
    {&IsA<UI::UnitPreviewUI>, &GameEvents::OnPopupUnitPreviewShowed},
    {&IsA<UI::CardsRewardUI>, &GameEvents::OnPopupCardsRewardShowed},
    {&IsA<UI::MatchMakingUI>, &GameEvents::OnPopupMatchMakingShowed},
    {&IsA<UI::CardsOpenUI>, &GameEvents::OnPopupCardOpenAnimationShowed},
};

}  // namespace

void GameEvents::SubscribeUI() {
    OnScreenChanged = OnScreenChanged + STATIC_HANDLER(GameEvents::ScreenChangedHandler);
    OnPopupShowed = OnPopupShowed + STATIC_HANDLER(GameEvents::PopupShowedHandler);
}

void GameEvents::ScreenChangedHandler(UI::ScreenUI* previous, UI::ScreenUI* next) {
    if (next == nullptr) return;
    if (dynamic_cast<UI::VictoryUI*>(next) != nullptr) {
        Raise(OnScreenVictoryShowed);
    } else if (dynamic_cast<UI::DefeatUI*>(next) != nullptr) {
        Raise(OnScreenDefeatShowed);
    }
}

void GameEvents::PopupShowedHandler(UI::PopupUI* popup) {
    if (popup == nullptr) return;
    for (const PopupEvent& entry : POPUP_EVENTS) {
        if (entry.matches(popup)) {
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
