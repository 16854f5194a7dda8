#pragma once
#include "battle/flow/LevelSequence.h"
#include "core/app/BonusSequence.h"
#include "core/app/IBonusSequence.h"

#include <engine/core/Ref.h>

#include <vector>

namespace Vantu::Entities {
class CoinsChestObstacle;
}  // namespace Vantu::Entities

namespace Vantu::Flow {

/// The level sequence of coin-chest levels: it lists the chests, sends
/// every unit to the nearest living one, and wins when the level timer ends.
// STAND-IN: level kinds (no chest rewards, no end-of-timer countdown)
class BonusSequence : public LevelSequence, public IBonusSequence {
public:
    static IBonusSequence* Instance() { return Vantu::BonusSequence::Instance(); }

    void RegisterCoinsChest(Entities::CoinsChestObstacle* chest) override;
    /// The nearest living chest to the position.
    bool TryGetNearTarget(const Vector3& position, Entities::MortalEntity*& nearTarget) override;
    /// The nearest living chest to the sender.
    bool TryGetNearTarget(Entities::MortalEntity* sender, Entities::MortalEntity*& nearTarget) override;

    void Subscribe() override;
    void Unsubscribe() override;

    /// Live chests, in registration order.
    std::vector<Entities::CoinsChestObstacle*> CoinsChests() const;

protected:
    void AwakeInit() override;
    void OnDestroy() override;

private:
    void OnLevelTimerTick(int time);

    std::vector<Ref<Entities::CoinsChestObstacle>> _coinsChests;
    bool _timerEnded = false;
};

}  // namespace Vantu::Flow
