/*
 * Binds the concrete spell classes to string names in the engine's type registry, all in one
 * function that does nothing until it is called.
 */
#include "entities/combat/spells/SpellTypes.h"

#include "entities/combat/spells/ArrowsHeilSpell.h"
#include "entities/combat/spells/EnergyBottleSpell.h"
#include "entities/combat/spells/FireballConsumableSpell.h"
#include "entities/combat/spells/FireballSpell.h"
#include "entities/combat/spells/IceRainSpell.h"
#include "entities/combat/spells/MeteorSpell.h"
#include "entities/combat/spells/RageSpell.h"
#include "entities/combat/spells/TotemSpell.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu::Entities {

// SpellEntity gets no line because its ApplySpell is pure virtual, so no object of that class
// alone can exist. A new spell needs its header included above and a line here, since the shown
// spell headers register nothing themselves.
void RegisterSpellTypes() {
    TypeRegistry::RegisterComponent<FireballSpell>("FireballSpell");
    TypeRegistry::RegisterComponent<EnergyBottleSpell>("EnergyBottleSpell");
    TypeRegistry::RegisterComponent<IceRainSpell>("IceRainSpell");
    TypeRegistry::RegisterComponent<TotemSpell>("TotemSpell");
    TypeRegistry::RegisterComponent<MeteorSpell>("MeteorSpell");
    TypeRegistry::RegisterComponent<FireballConsumableSpell>("FireballConsumableSpell");
    TypeRegistry::RegisterComponent<RageSpell>("RageSpell");
    TypeRegistry::RegisterComponent<ArrowsHeilSpell>("ArrowsHeilSpell");
}

}  // namespace Vantu::Entities
