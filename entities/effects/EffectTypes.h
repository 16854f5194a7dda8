#pragma once

namespace Vantu::Entities {

/// Registers the pooled effect classes so that their templates under
/// "Poolable/" can name them. Safe to call again.
void RegisterEffectTypes();

}  // namespace Vantu::Entities
