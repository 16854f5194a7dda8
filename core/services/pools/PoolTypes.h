#pragma once

namespace Vantu {

/// Registers the pools' components (the bare poolable of pool containers
/// and the pool service). Idempotent.
void RegisterPoolTypes();

}  // namespace Vantu
