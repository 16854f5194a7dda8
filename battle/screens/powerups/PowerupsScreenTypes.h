#pragma once

namespace Vantu::UI {

/// Registers the powerup choice's popup, list and card with the type registry.
void RegisterPowerupsScreenTypes();

}  // namespace Vantu::UI
