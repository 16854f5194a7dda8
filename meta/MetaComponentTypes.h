#pragma once

namespace Vantu {

/// Registers the serializable classes of meta/ (scene components and the
/// meta game's own config assets) with the engine's type registry.
void RegisterMetaComponentTypes();

}  // namespace Vantu
