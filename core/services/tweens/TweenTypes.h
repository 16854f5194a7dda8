#pragma once

namespace Vantu {

/// Registers the tween components that scenes name (the global tween host).
/// Idempotent.
void RegisterTweenTypes();

}  // namespace Vantu
