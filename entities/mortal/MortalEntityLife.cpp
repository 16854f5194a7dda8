// Hits, heals, death and kill, the bubble shield and the stun.
#include "entities/mortal/MortalEntity.h"

#include "core/events/GameEvents.h"
#include "core/services/tweens/TweenExtensions.h"
#include "core/util/Debug.h"
#include "entities/combat/AttackCommand.h"
#include "entities/framework/EntityTimer.h"
#include "entities/framework/army/ArmyController.h"

#include <algorithm>
#include <limits>

namespace Vantu::Entities {

void MortalEntity::Hit(AttackCommand& attackCommand) {
    if (!attackCommand.HasSenderArmy()) {
        // Every sender is registered by its creation; a blow without a side
        // cannot be told friend from foe, so it is dropped.
        Debug::LogError("MortalEntity.Hit - attack command sender has no army");
        return;
    }
    const float commandDamage = attackCommand.GetDamage(this);
    ArmyType ownArmy = ArmyType::Neutral;
    // The side of the blow is the one its sender had when it struck, not the
    // side of whatever use the sender's object is in now.
    if (TryGetArmyType(ownArmy) && ownArmy == attackCommand.SenderArmyType() && commandDamage >= 0.0f) return;

    const bool wasAlive = IsAlive();
    float damage = commandDamage;
    const float hitPointsBefore = EntityData.CurrentHitPoints;

    Hit(damage);
    if (!attackCommand.HideDamageFeedback) HitFeedback();

    MortalEntity* sender = attackCommand.Sender();
    const Vector3 hitPoint = GetClosestPoint(attackCommand.SenderPosition());
    OnHited.Invoke(hitPoint, &attackCommand);
    OnHitedBy.Invoke(hitPoint, sender);

    // What was actually taken: a blow past the last hit point counts only
    // those, and a blow on the dead counts nothing.
    if (!IsAlive()) damage = hitPointsBefore - EntityData.CurrentHitPoints;

    OnDamageReceivedFrom.Invoke(damage, sender);
    Raise(GameEvents::OnMortalEntityDamageReceived, this, damage);

    if (wasAlive && !IsAlive()) OnKilledBy(attackCommand);
}

void MortalEntity::Hit(float damage) {
    if (!IsAlive()) return;
    EntityData.Hit(damage);
    if (damage < 0.0f) PlayHealEffect(Vector3(0.0f, 1.0f, 0.0f));
    if (EntityData.CurrentHitPoints <= 0.0f) {
        Die();
    } else {
        AddEnergyByHit(damage);
    }
    // After Die, so the death steps see the unclamped value.
    EntityData.CurrentHitPoints = std::clamp(EntityData.CurrentHitPoints, 0.0f, std::max(0.0f, EntityData.MaxHitPoints()));
}

void MortalEntity::Die() {
    EntityData.IsAlive = false;
    ClearAgredUnits();
    ChangeTarget(nullptr);
    if (_armyController != nullptr) _armyController->RemoveEntity(this);
    StopHitCoroutine(false);
    OnDiedMounting();
    OnKilledByFeedback();
    Raise(GameEvents::OnMortalEntityDied, this);
}

void MortalEntity::OnKilledBy(AttackCommand& attackCommand) {
    MortalEntity* sender = attackCommand.Sender();
    Raise(GameEvents::OnMortalEntityKilled, this, sender);
    OnKilledByEntity.Invoke(this, sender);
    ArmyType ownArmy = ArmyType::Neutral;
    if (!TryGetArmyType(ownArmy)) return;
    if (ownArmy == ArmyType::Player) {
        Raise(GameEvents::OnPlayerEntityKilled, this, sender);
    } else if (ownArmy == ArmyType::Enemy) {
        Raise(GameEvents::OnEnemyEntityKilled, this, sender);
    }
}

// ---- Bubble shield ----

void MortalEntity::ApplyBubbleShield(float duration) {
    ResetBubbleShield();
    OnShieldStateChanged.Invoke(true);
    // The largest finite amount: every positive blow is absorbed, and adding
    // it to nothing cannot overflow into infinity.
    EntityData.AddShield(std::numeric_limits<float>::max());
    const float time = duration < 0.0f ? BUBBLE_SHIELD_DURATION : duration;
    _bubbleTween = TweenExtensions::TweenDelay(this, time);
    if (_bubbleTween != nullptr) _bubbleTween->OnComplete([this] { ResetBubbleShield(); });
}

void MortalEntity::ResetBubbleShield() {
    if (_bubbleTween != nullptr) {
        TweenPtr tween = std::move(_bubbleTween);
        _bubbleTween.reset();
        tween->Stop();
    }
    OnShieldStateChanged.Invoke(false);
    // Every shield goes with the bubble, whatever gave it.
    EntityData.AddShield(-EntityData.CurrentShieldPoints);
}

void MortalEntity::ResetBubble() { ResetBubbleShield(); }

// ---- Stun ----

void MortalEntity::Stun(float time) {
    if (_stunnedFirstly) return;
    _stunnedFirstly = true;
    SetStunned(true);
    if (_stunTimer) _stunTimer->Stop();
    _stunTimer.emplace(
        this, time,
        [this] {
            SetStunned(false);
            // The attack may come at the end of this very frame.
            if (_attackTimer) _attackTimer->SetCurrentTime(0.0f);
        },
        false);
    OnStunned.Invoke(time);
}

void MortalEntity::SetStunned(bool isStunned) {
    _isStunned = isStunned;
    if (_attackTimer) _attackTimer->SetPause(isStunned);
    if (isStunned) StopHitCoroutine(true);
}

void MortalEntity::ResetStun() {
    SetStunned(false);
    _stunnedFirstly = false;
}

}  // namespace Vantu::Entities
