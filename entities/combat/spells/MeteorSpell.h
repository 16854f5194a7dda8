#pragma once
#include "entities/combat/spells/FireballSpell.h"

namespace Vantu::Entities {

class MeteorSpell : public FireballSpell {};

}  // namespace Vantu::Entities
