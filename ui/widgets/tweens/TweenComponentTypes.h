#pragma once

namespace Vantu::UI {

/// Registers the tween animation components and the scale transmitter with
/// the engine's type registry.
void RegisterTweenComponentTypes();

}  // namespace Vantu::UI
