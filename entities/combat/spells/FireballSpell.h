#pragma once
#include "entities/combat/spells/SpellEntity.h"

namespace Vantu::Entities {

class FireballSpell : public SpellEntity {};

}  // namespace Vantu::Entities
