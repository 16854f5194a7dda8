#pragma once
#include "entities/combat/spells/MarkedFireball.h"

namespace Vantu::Entities {

/// A fireball falling on the point: it hits everything within the spell's
/// attack radius there, scaled by the caster side's stats multiplier.
class FireballSpell : public MarkedFireball {};

}  // namespace Vantu::Entities
