#pragma once

namespace Vantu::Entities {

/// Registers the attack modificators and the projectile position marker so
/// that templates can name them. Idempotent.
void RegisterCombatTypes();

}  // namespace Vantu::Entities
