#pragma once

namespace Vantu::Configs {
/// Registers the meta config classes and the data assets they point to with
/// the engine's type registry, after the core configs. Idempotent.
void RegisterMetaConfigTypes();
}  // namespace Vantu::Configs
