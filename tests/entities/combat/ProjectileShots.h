#pragma once
// Two projectile kinds of their own, so that the pool a shot came from
// tells which template was fired, and the world the shooting tests share.
#include "entities/combat/projectiles/Projectile.h"
#include "entities/combat/projectiles/ProjectileTypes.h"
#include "tests/entities/combat/ModificatorTestWorld.h"

#include <engine/render/RenderTypes.h>
#include <engine/serialization/TypeRegistry.h>

namespace CombatTests {

class PlainShot : public Vantu::Entities::Projectile {};
class CriticalShot : public Vantu::Entities::Projectile {};

inline void RegisterShots() {
    TypeRegistry::RegisterComponent<PlainShot>("PlainShot");
    TypeRegistry::RegisterComponent<CriticalShot>("CriticalShot");
}

/// A modificator world in which shooters fire PlainShots from their pool.
class ShotWorldTest : public ModificatorWorldTest {
protected:
    void SetUp() override {
        ModificatorWorldTest::SetUp();
        RegisterEngineRenderTypes();
        Vantu::Entities::RegisterProjectileTypes();
        RegisterShots();
        plainTemplate = pools.AddTemplate<PlainShot>();
    }

    PlainShot* plainTemplate = nullptr;
};

}  // namespace CombatTests
