#pragma once
#include "battle/drawing/ArmySpells.h"
#include "core/types/EntityTypes.h"

namespace Vantu::Managers {

/// Which spells are unlocked, and each side's reload timers, ticked every
/// frame with the scaled frame time and reset at every game start.
class SpellsManager {
public:
    /// The managers' bootstrap: the timers and the subscriptions.
    static void Init();

    static bool IsSpellAvailable(MortalEntityType spellType);
    static bool IsSpellAvailableAtLevel(MortalEntityType spellType, int level);
    static bool IsSomeSpellAvailableAtLevel(int level);
    static bool IsSomeSpellAvailable();
    static int GetSpellUnlockBase(MortalEntityType spellType);
    static int GetSpellUnlockIndex(MortalEntityType spellType);

    /// Player and Enemy only.
    static ArmySpells& GetArmySpells(ArmyType side);
    static void ResetSpellTime(ArmyType side, MortalEntityType spellType) { ResetSpellTime(side, spellType, 1.0f); }
    static void ResetSpellTime(ArmyType side, MortalEntityType spellType, float multiplier);
    /// False for Neutral.
    static bool IsSpellReady(ArmyType side, MortalEntityType spellType);
    static float GetSpell01Progress(ArmyType side, MortalEntityType spellType);
};

}  // namespace Vantu::Managers
