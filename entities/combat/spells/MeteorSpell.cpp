/*
 * Switches which kinds of target the meteor's destination attack leaves out. Each call sets its
 * own exclusion list, and does nothing when the spell has no destination attack.
 */
#include "entities/combat/spells/MeteorSpell.h"

#include "entities/combat/DestinationAttack.h"

namespace Vantu::Entities {

void MeteorSpell::SetupToDamageUnits() {
    if (DestinationAttack* attack = GetDestinationAttack()) attack->OverrideExcludeDamage({MortalEntityType::Tower});
}

void MeteorSpell::SetupToDamageTowers() {
    if (DestinationAttack* attack = GetDestinationAttack())
        attack->OverrideExcludeDamage({MortalEntityType::GroundUnit, MortalEntityType::AirUnit});
}

}  // namespace Vantu::Entities
