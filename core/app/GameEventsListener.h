#pragma once
#include <engine/core/Behaviour.h>

namespace Vantu {

/// Base of the components that react to the lifecycle of a game. It
/// subscribes its hooks to the services hub when created and unsubscribes
/// them when destroyed; subclasses override only the hooks they need, and a
/// subclass with its own creation step runs this one first.
class GameEventsListener : public Behaviour {
public:
    virtual void GameInitEvent() {}
    virtual void GameStartedEvent(bool initial) {}
    virtual void GameDeInitEvent() {}
    virtual void GameVictoryEvent() {}
    virtual void GameSurrenderEvent() {}
    virtual void GameDefeatEvent() {}
    virtual void GameOverEvent() {}
    virtual void HardLevelEnded(bool completed) {}

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Vantu
