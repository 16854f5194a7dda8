#pragma once
#include "entities/combat/spells/MarkedFireball.h"

namespace Vantu::Entities {

/// The bought fireball: cast like the fireball, with its aim marker, but it
/// deals its own current attack power rather than the side-scaled one.
class FireballConsumableSpell : public MarkedFireball {};

}  // namespace Vantu::Entities
