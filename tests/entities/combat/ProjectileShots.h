#pragma once
// Two projectile kinds of their own, so that the pool a shot came from
// tells which template was fired.
#include "entities/combat/projectiles/Projectile.h"

#include <engine/serialization/TypeRegistry.h>

namespace CombatTests {

class PlainShot : public Vantu::Entities::Projectile {};
class CriticalShot : public Vantu::Entities::Projectile {};

inline void RegisterShots() {
    TypeRegistry::RegisterComponent<PlainShot>("PlainShot");
    TypeRegistry::RegisterComponent<CriticalShot>("CriticalShot");
}

}  // namespace CombatTests
