#pragma once
#include "entities/combat/spells/SpellEntity.h"

namespace Vantu::Entities {

class FireballConsumableSpell : public SpellEntity {};

}  // namespace Vantu::Entities
