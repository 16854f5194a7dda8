#pragma once

namespace Vantu {

/// Registers the entity framework's concrete components. Idempotent.
void RegisterEntityFrameworkTypes();

}  // namespace Vantu
