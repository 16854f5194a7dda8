#pragma once
#include "entities/combat/spells/SpellEntity.h"

namespace Vantu::Entities {

class RageSpell : public SpellEntity {};

}  // namespace Vantu::Entities
