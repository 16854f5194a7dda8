#pragma once

namespace Vantu::Entities {

/// Registers the projectile base and every projectile kind so that the
/// templates under "Poolable/Projectiles/" can name them. Safe to call again.
void RegisterProjectileTypes();

}  // namespace Vantu::Entities
