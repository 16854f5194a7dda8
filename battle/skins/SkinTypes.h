#pragma once

namespace Vantu {

/// Registers the scene-dressing components (location skins, scene-object
/// containers, the rules changer) for the scene files.
void RegisterSkinTypes();

}  // namespace Vantu
