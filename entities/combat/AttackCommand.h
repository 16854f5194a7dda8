#pragma once
#include "core/types/EntityTypes.h"
#include "entities/units/DamageModifier.h"

#include <engine/core/Ref.h>
#include <engine/math/Vector3.h>

#include <memory>
#include <vector>

namespace Vantu::Entities {

class MortalEntity;

/// One blow: who deals it and how its damage is scaled. The receiver's
/// Hit asks it how much damage it deals to that receiver.
///
/// While the sender is alive and still in the pool use in which it struck,
/// the blow reads the sender's current numbers, so a rage or a strength
/// change during the swing or a projectile's flight changes the blow. Unit
/// pools are shared by both sides, so the sender may die, or be returned to
/// its pool and come back for the other side, while a blow it started is
/// still under way (a delayed hit, a projectile, a burn): the command
/// therefore also keeps a copy of the sender's side and numbers as they
/// were when it was made, and once that life has ended every resolution
/// uses the copy. A blow never takes the side or the stats of the sender's
/// next use.
class AttackCommand : public std::enable_shared_from_this<AttackCommand> {
public:
    /// Copies the sender's side and attack numbers now. `ovveridedDamage` > 0
    /// is the exact damage of the blow.
    AttackCommand(MortalEntity* sender, float damageFactor, float ovveridedDamage);
    /// A shared command whose memory is recycled once its last owner lets it
    /// go: blows are made many times a frame, so steady fighting asks the heap
    /// for nothing. Whoever keeps the pointer keeps the command unchanged.
    static std::shared_ptr<AttackCommand> Make(MortalEntity* sender, float damageFactor, float ovveridedDamage);

    /// The entity that dealt the blow; null once its object is gone. It may
    /// have started another use since: see IsSenderInSameUse.
    MortalEntity* Sender() const { return _sender.Get(); }
    float DamageFactor = 1.0f;
    bool HideDamageFeedback = false;
    float OvveridedDamage = -1.0f;

    void SetDamageFactor(float damageFactor) { DamageFactor = damageFactor; }
    /// An owner of this command for whoever resolves it later (a projectile
    /// in flight, a burn): the command itself when it was made shared (the
    /// attack pipeline makes every command shared, through Make), else a
    /// copy of it as it is now.
    std::shared_ptr<AttackCommand> Share();
    /// The damage this blow deals to `receiver`; negative heals.
    float GetDamage(const MortalEntity* receiver) const;

    /// The sender's side when the blow was made; false when it had none.
    bool HasSenderArmy() const { return _hasSenderArmy; }
    ArmyType SenderArmyType() const { return _senderArmyType; }
    /// The sender is still in the pool use in which it dealt the blow.
    bool IsSenderInSameUse() const;
    /// Where the sender stands now while it is in that use, else where it
    /// stood when it struck.
    Vector3 SenderPosition() const;

    /// The stats multiplier of a side, from the average power of its deck
    /// along the Knight's upgrade progression.
    static float GetStatsMultiplierByPower(ArmyType armyType);
    /// The nearest living tower of another side than the target's, for
    /// damage that has no attacker of its own.
    static bool TryGetDefaultSender(MortalEntity* target, MortalEntity*& sender);

private:
    Ref<MortalEntity> _sender;
    int _senderUse = 0;
    bool _hasSenderArmy = false;
    ArmyType _senderArmyType = ArmyType::Neutral;
    MortalEntityType _senderType = MortalEntityType::None;
    Vector3 _senderPosition;
    float _attackPower = 0.0f;
    float _baseModifiedAttackPower = 0.0f;
    /// The sender's damage modifiers, as copied.
    std::vector<DamageModifier> _damageModifiers;

    /// The sender while it is alive in the use in which it struck, else null.
    const MortalEntity* LiveSender() const;
};

}  // namespace Vantu::Entities
