#include "battle/drawing/SpellsManager.h"

namespace Vantu::Managers {

// STAND-IN: spells in battle (contract stub; the spells' own work replaces it).

void SpellsManager::Init() {}
bool SpellsManager::IsSpellAvailable(MortalEntityType) { return false; }
bool SpellsManager::IsSpellAvailableAtLevel(MortalEntityType, int) { return false; }
bool SpellsManager::IsSomeSpellAvailableAtLevel(int) { return false; }
bool SpellsManager::IsSomeSpellAvailable() { return false; }
int SpellsManager::GetSpellUnlockBase(MortalEntityType) { return 0; }
int SpellsManager::GetSpellUnlockIndex(MortalEntityType) { return 0; }
ArmySpells& SpellsManager::GetArmySpells(ArmyType side) {
    static ArmySpells none;
    (void)side;
    return none;
}
void SpellsManager::ResetSpellTime(ArmyType, MortalEntityType, float) {}
bool SpellsManager::IsSpellReady(ArmyType, MortalEntityType) { return false; }
float SpellsManager::GetSpell01Progress(ArmyType, MortalEntityType) { return 0.0f; }

}  // namespace Vantu::Managers
