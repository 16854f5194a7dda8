#pragma once
#include "core/types/EntityTypes.h"

#include <vector>

namespace Vantu {

/// One side's reload timers of its spells, a record per spell made on first request.
class ArmySpells {
public:
    /// The reload timer of one spell for one side.
    struct SpellInfo {
        MortalEntityType SpellType = MortalEntityType::None;
        Vantu::ArmyType ArmyType = Vantu::ArmyType::Neutral;
        float EstimateTime = 0.0f;
        float ReloadTime = 0.0f;
        float LastTimeMultiplier = 1.0f;
        bool IsReady = false;

        /// Counts down by `seconds` (never below 0 nor above the reload time);
        /// ready at 0 unless a consumable spell has no use left.
        void MinusTime(float seconds);
        void ResetTime(float multiplier);
        /// 0 to 1; just below 1 for a consumable spell without uses.
        float Get01Progress() const;
    };

    /// The game config's multiplier of a spell's first reload in a battle (1 without a config).
    static float FirstSpellTimeMultiplier();

    explicit ArmySpells(Vantu::ArmyType armyType = Vantu::ArmyType::Neutral) : _armyType(armyType) {}

    /// Finds or makes the spell's record; throws for a type that is not a spell.
    SpellInfo& GetSpell(MortalEntityType spellType);
    bool TryGetSpell(MortalEntityType spellType, SpellInfo*& info);
    void MinusTime(float seconds);
    void ResetTimer(float multiplier);
    void ResetTimer(MortalEntityType spellType, float multiplier);
    const std::vector<SpellInfo>& Spells() const { return _spells; }
    Vantu::ArmyType GetArmyType() const { return _armyType; }

private:
    std::vector<SpellInfo> _spells;
    Vantu::ArmyType _armyType;
};

}  // namespace Vantu
