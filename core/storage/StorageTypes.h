#pragma once

namespace Vantu {

/// Registers the twelve save record classes under their class names (which
/// also name their files) and the version service component. Idempotent.
void RegisterStorageTypes();

}  // namespace Vantu
