#pragma once

namespace Vantu {

/// Registers the localisation service, the label component and the text
/// assets with the engine's type registry.
void RegisterLocalisationTypes();

}  // namespace Vantu
