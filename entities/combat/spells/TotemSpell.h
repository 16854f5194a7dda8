#pragma once
#include "entities/combat/spells/SpellEntity.h"

namespace Vantu::Entities {

class TotemSpell : public SpellEntity {};

}  // namespace Vantu::Entities
