#include "core/app/GameEventsListener.h"

#include "core/events/ServicesEvents.h"

namespace Vantu {

namespace {
// Subscribing and unsubscribing walk the same eight pairs in the same order.
// The handlers are bound through the base's members, so an override is what
// gets called, and both directions name them alike.
void ApplyHooks(GameEventsListener* self, bool subscribe) {
    auto apply = [subscribe](auto*& field, const auto& handler) {
        field = subscribe ? field + handler : field - handler;
    };
    apply(ServicesEvents::OnInit, HANDLER(self, GameEventsListener::GameInitEvent));
    apply(ServicesEvents::OnDeInit, HANDLER(self, GameEventsListener::GameDeInitEvent));
    apply(ServicesEvents::OnVictory, HANDLER(self, GameEventsListener::GameVictoryEvent));
    apply(ServicesEvents::OnStartGame, HANDLER(self, GameEventsListener::GameStartedEvent));
    apply(ServicesEvents::OnDefeat, HANDLER(self, GameEventsListener::GameDefeatEvent));
    apply(ServicesEvents::OnGameOver, HANDLER(self, GameEventsListener::GameOverEvent));
    apply(ServicesEvents::OnSurrender, HANDLER(self, GameEventsListener::GameSurrenderEvent));
    apply(ServicesEvents::OnHardLevelEnded, HANDLER(self, GameEventsListener::HardLevelEnded));
}
}  // namespace

void GameEventsListener::Awake() { ApplyHooks(this, true); }

void GameEventsListener::OnDestroy() { ApplyHooks(this, false); }

}  // namespace Vantu
