#pragma once

namespace Vantu {

/// Registers the draw energy's scene components (the temporary energy
/// spawner) for the scene files and templates. Safe to call again.
void RegisterDrawEnergyTypes();

}  // namespace Vantu
