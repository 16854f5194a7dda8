#pragma once
#include "entities/combat/spells/SpellEntity.h"

namespace Vantu::Entities {

class IceRainSpell : public SpellEntity {};

}  // namespace Vantu::Entities
