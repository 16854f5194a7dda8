#pragma once

namespace Vantu::Entities {

/// Registers the spell components by name.
void RegisterSpellTypes();

}  // namespace Vantu::Entities
