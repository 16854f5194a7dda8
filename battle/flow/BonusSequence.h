#pragma once
#include "battle/flow/LevelSequence.h"
#include "core/app/BonusSequence.h"
#include "core/app/IBonusSequence.h"

#include <engine/core/Ref.h>
#include <engine/loop/Routine.h>

#include <vector>

namespace Vantu::Entities {
class CoinsChestObstacle;
}  // namespace Vantu::Entities

namespace Vantu::Flow {

/// The level sequence of coin-chest levels. Units go for the living chest
/// nearest the player's end of the field; the immortal main chest pays a
/// share of the castle's coin budget by the blow, the mortal ones split the
/// budget by their weights when they break. Coins earned by blows wait until
/// they make a worthwhile flight to the counter; the level timer's end is a
/// victory that flies off what is still pending.
class BonusSequence : public LevelSequence, public IBonusSequence {
public:
    /// Pending coins by blows fly once they pass this share of the budget.
    static constexpr float SEND_THRESHOLD_SHARE = 0.025f;
    /// A broken chest's coins leave after its burst has begun.
    static constexpr float BROKEN_CHEST_SEND_DELAY = 0.1f;
    /// How far the flying coins spread from their start.
    static constexpr float COINS_OFFSET_FACTOR = 50.0f;
    /// The ticks from which the end of the level is counted down.
    static constexpr int TIMER_END_TICKS_FROM = 9;

    static IBonusSequence* Instance() { return Vantu::BonusSequence::Instance(); }

    void RegisterCoinsChest(Entities::CoinsChestObstacle* chest) override;
    /// The living chest of smallest z (the first registered on a tie); the position is not used.
    bool TryGetNearTarget(const Vector3& position, Entities::MortalEntity*& nearTarget) override;
    bool TryGetNearTarget(Entities::MortalEntity* sender, Entities::MortalEntity*& nearTarget) override;

    void Subscribe() override;
    void Unsubscribe() override;

    /// Live chests, in registration order.
    std::vector<Entities::CoinsChestObstacle*> CoinsChests() const;
    Entities::CoinsChestObstacle* MainCoinsChest() const { return _mainCoinsChest.Get(); }
    float SumOfWeights() const { return _sumOfWeights; }
    /// Coins earned and not yet sent to the counter.
    float PendingCoins() const { return _currentCoinsCount; }

protected:
    void AwakeInit() override;
    void OnDestroy() override;

private:
    void OnMortalEntityDied(Entities::MortalEntity* entity);
    void OnMortalEntityDamageReceived(Entities::MortalEntity* entity, float damage);
    void OnLevelTimerTick(int time);

    void EarnCoins(Entities::CoinsChestObstacle* chest, float count, bool immediatelySend, float delay);
    /// Takes `count` off the pending coins at once; they reach the counter after `delay`.
    void SendCoinsToBar(Entities::CoinsChestObstacle* chest, int count, float delay);
    Routine FlyCoinsLater(Vector3 screenPosition, int count, float delay);
    Entities::CoinsChestObstacle* RegisteredChest(const Entities::MortalEntity* entity) const;
    void RecomputeWeights();

    std::vector<Ref<Entities::CoinsChestObstacle>> _coinsChests;
    Ref<Entities::CoinsChestObstacle> _mainCoinsChest;
    float _sumOfWeights = 0.0f;
    float _currentCoinsCount = 0.0f;
    bool _timerEnded = false;
};

}  // namespace Vantu::Flow
