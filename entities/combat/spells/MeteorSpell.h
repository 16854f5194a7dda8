#pragma once
#include "entities/combat/spells/FireballSpell.h"

namespace Vantu::Entities {

/// The heaviest fireball, cast by the player and by the meteor-shower
/// powerup, which first chooses whether it strikes units or towers; the
/// choice stays on the pooled copy until changed.
class MeteorSpell : public FireballSpell {
public:
    /// Spares towers.
    void SetupToDamageUnits();
    /// Spares ground and air units, so only towers and other buildings are hit.
    void SetupToDamageTowers();
};

}  // namespace Vantu::Entities
