#pragma once
#include "entities/combat/spells/SpellEntity.h"

namespace Vantu::Entities {

class EnergyBottleSpell : public SpellEntity {};

}  // namespace Vantu::Entities
