#include "core/app/GameEventsListener.h"

#include "core/events/ServicesEvents.h"

namespace Vantu {

void GameEventsListener::Awake() {
    // Bound through the base's members, so an override is what gets called.
    ServicesEvents::OnInit = ServicesEvents::OnInit + HANDLER(this, GameEventsListener::GameInitEvent);
    ServicesEvents::OnDeInit = ServicesEvents::OnDeInit + HANDLER(this, GameEventsListener::GameDeInitEvent);
    ServicesEvents::OnVictory = ServicesEvents::OnVictory + HANDLER(this, GameEventsListener::GameVictoryEvent);
    ServicesEvents::OnStartGame = ServicesEvents::OnStartGame + HANDLER(this, GameEventsListener::GameStartedEvent);
    ServicesEvents::OnDefeat = ServicesEvents::OnDefeat + HANDLER(this, GameEventsListener::GameDefeatEvent);
    ServicesEvents::OnGameOver = ServicesEvents::OnGameOver + HANDLER(this, GameEventsListener::GameOverEvent);
    ServicesEvents::OnSurrender = ServicesEvents::OnSurrender + HANDLER(this, GameEventsListener::GameSurrenderEvent);
    ServicesEvents::OnHardLevelEnded =
        ServicesEvents::OnHardLevelEnded + HANDLER(this, GameEventsListener::HardLevelEnded);
}

void GameEventsListener::OnDestroy() {
    ServicesEvents::OnInit = ServicesEvents::OnInit - HANDLER(this, GameEventsListener::GameInitEvent);
    ServicesEvents::OnDeInit = ServicesEvents::OnDeInit - HANDLER(this, GameEventsListener::GameDeInitEvent);
    ServicesEvents::OnVictory = ServicesEvents::OnVictory - HANDLER(this, GameEventsListener::GameVictoryEvent);
    ServicesEvents::OnStartGame = ServicesEvents::OnStartGame - HANDLER(this, GameEventsListener::GameStartedEvent);
    ServicesEvents::OnDefeat = ServicesEvents::OnDefeat - HANDLER(this, GameEventsListener::GameDefeatEvent);
    ServicesEvents::OnGameOver = ServicesEvents::OnGameOver - HANDLER(this, GameEventsListener::GameOverEvent);
    ServicesEvents::OnSurrender = ServicesEvents::OnSurrender - HANDLER(this, GameEventsListener::GameSurrenderEvent);
    ServicesEvents::OnHardLevelEnded =
        ServicesEvents::OnHardLevelEnded - HANDLER(this, GameEventsListener::HardLevelEnded);
}

}  // namespace Vantu
