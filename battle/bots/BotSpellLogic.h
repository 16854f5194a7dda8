#pragma once
#include "core/types/EntityTypes.h"

#include <engine/math/Vector3.h>

#include <vector>

namespace Vantu {

namespace Entities {
class MortalEntity;
class SpellEntity;
}  // namespace Entities

/// How a bot casts one spell: a budget of uses, a timer between tries, and
/// a rule that finds where to cast.
class BotSpellLogic {
public:
    virtual ~BotSpellLogic() = default;

    MortalEntityType SpellType = MortalEntityType::None;
    Vantu::ArmyType ArmyType = Vantu::ArmyType::Enemy;

    /// Sets the spell and side and resets the timer.
    virtual void Init(MortalEntityType spellType, Vantu::ArmyType armyType);
    /// Creates the spell at the position, applies it, restarts the side's
    /// reload of it and the logic's timer; the spell made.
    virtual Entities::SpellEntity* UseSpell(const Vector3& position);
    /// Where to cast now; false when there is nowhere.
    virtual bool TryUseSpell(Vector3& position) = 0;

    /// Advances the timer while uses are left and the side's spell is
    /// ready; casts when the timer is over and a position is found.
    void UpdateSpell(float deltaTime);
    void AddSpellUse(int count) { _maxUseCount += count; }
    /// The timer from the enemy brain's spell delay.
    void ResetInternalTimer();
    void SetInternalTimer(float seconds) { _internalUseTime = seconds; }
    void InternalTimerTick(float delta) { _internalUseTime -= delta; }
    bool InternalTimerIsOver() const { return _internalUseTime <= 0.0f; }

    float InternalUseTime() const { return _internalUseTime; }
    int UsesCount() const { return _usesCount; }
    int MaxUseCount() const { return _maxUseCount; }

protected:
    float _internalUseTime = 0.0f;
    int _usesCount = 0;
    int _maxUseCount = 0;
};

/// Casts on the densest cluster of the target side's characters.
class BotClusterSpellLogic : public BotSpellLogic {
public:
    /// Seconds before a failed search is tried again.
    static constexpr float REFIND_CLUSTER_DELAY = 1.0f;

    /// The search list starts with room for a usual side.
    BotClusterSpellLogic();
    void Init(MortalEntityType spellType, Vantu::ArmyType armyType) override;
    bool TryUseSpell(Vector3& position) override;
    void SetTargetArmy(Vantu::ArmyType armyType) { _targetArmy = armyType; }

    /// The character with the most others within `radius` (the earlier one
    /// on a tie); found when they are at least the game's minimum for a bot
    /// spell. Null entries are skipped.
    static bool TryFindUnitsCluster(const std::vector<Entities::MortalEntity*>& characters, float radius,
                                    Vector3& center);

protected:
    std::vector<Entities::MortalEntity*> _charactersCluster;
    Vantu::ArmyType _targetArmy = Vantu::ArmyType::Player;
    float _spellRadius = 0.0f;
};

/// The cluster logic, only while the caster's own side has more than four characters.
class BotRageClusterSpell : public BotClusterSpellLogic {
public:
    bool TryUseSpell(Vector3& position) override;
};

/// Casts near a random character of the caster's own side.
class BotDefaultSpellLogic : public BotSpellLogic {
public:
    bool TryUseSpell(Vector3& position) override;
};

}  // namespace Vantu
