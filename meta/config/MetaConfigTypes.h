#pragma once

namespace Vantu::Configs {
/// Registers the meta and UI config classes and the data assets they point
/// to with the engine's type registry. Idempotent.
void RegisterMetaConfigTypes();
}  // namespace Vantu::Configs
