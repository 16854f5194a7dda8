#pragma once

namespace Vantu {

/// Registers the unit settings asset and the scene set-up component. Idempotent.
void RegisterUnitsStatsTypes();

}  // namespace Vantu
