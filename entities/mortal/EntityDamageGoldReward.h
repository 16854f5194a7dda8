#pragma once
#include "core/entity/Entity.h"

#include <engine/core/Ref.h>
#include <engine/math/Vector3.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

class AttackCommand;
class MortalEntity;

/// Which coin amount of the current castle an entity is worth.
enum class GoldRewardType : int { SmallBunch = 0, BigBunch = 1, SmallAndBigBunches = 2 };

/// Coins the player earns by damaging the mortal entity on the same object
/// (coin chests and similar targets). With earn-by-hit the player's damage
/// pays as it lands, in batches of more than 5 % of the worth, and the kill
/// sends what is pending; without it the kill pays the share of health the
/// player took. Only blows struck by the player's side count, by the side
/// the blow was struck for, whatever its sender has become since.
///
/// The coins are kept as one running total of what the player's damage is
/// worth, capped at the whole worth, against what was sent: every send is
/// the difference, so no coin goes twice and a chest the player broke alone
/// pays exactly its worth, however the hits and the death interleave. It
/// starts over with the entity's stats at each new use.
class EntityDamageGoldReward : public Entity {
public:
    /// A pending amount above this share of the worth flies at once.
    static constexpr float BATCH_SHARE = 0.05f;
    /// The spread of the flying coins.
    static constexpr float COINS_OFFSET_FACTOR = 25.0f;

    /// Adds coins to the pending amount; sends the whole coins of it when
    /// `immediately` or when it passes the batch share.
    void EarnCoins(float count, bool immediately);
    /// Sends `count` coins (the pending amount keeps the rest) to the wallet,
    /// flying from the entity's place, in the next frame.
    void SendCoinsToBar(int count);

    /// The whole reward in coins of this use.
    float CurrentGoldReward() const { return _currentGoldReward; }
    /// Coins earned and not yet sent.
    float CurrentCoinsCount() const { return _currentCoinsCount; }
    /// Coins sent so far in this use.
    int SentCoins() const { return _sentCoins; }

    VANTU_FIELDS(Entity, _goldReward, _earnByHit)

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnStatsInited();
    void OnHited(Vector3 point, AttackCommand* command);
    void OnDamageReceivedFrom(float damage, MortalEntity* attacker);
    void OnKilledByEntity(MortalEntity* entity, MortalEntity* killer);
    /// What the player's damage so far is worth, capped at the whole reward.
    float EarnedByPlayer() const;
    void Detach();

    GoldRewardType _goldReward = GoldRewardType::SmallBunch;
    bool _earnByHit = true;
    Ref<MortalEntity> _entity;
    float _maxHitPoints = 0.0f;
    float _currentCoinsCount = 0.0f;
    float _currentGoldReward = 0.0f;
    /// Damage dealt by the player's side (spelled so).
    float _hittedByPlayer = 0.0f;
    int _sentCoins = 0;
    bool _killed = false;
    /// The side of the blow being resolved, told by the hit notification
    /// that comes just before its damage.
    bool _blowByPlayer = false;
};

}  // namespace Vantu::Entities
