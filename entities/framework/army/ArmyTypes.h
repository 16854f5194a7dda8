#pragma once

namespace Vantu::Entities {

/// Registers the army settings asset class. Idempotent.
void RegisterArmyTypes();

}  // namespace Vantu::Entities
