#pragma once

namespace Vantu {
/// Registers the serializable classes of core/app, core/config and
/// core/services with the engine's type registry.
void RegisterCoreTypes();
}  // namespace Vantu
