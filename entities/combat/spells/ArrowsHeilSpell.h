#pragma once
#include "entities/combat/spells/SpellEntity.h"

namespace Vantu::Entities {

class ArrowsHeilSpell : public SpellEntity {};

}  // namespace Vantu::Entities
