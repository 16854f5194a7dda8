#pragma once

namespace Vantu::Entities {

/// Registers the effects a mortal entity plays on itself (spawn, heal, totem) so
/// that their templates under "Poolable/" can name them. Safe to call again.
void RegisterPresentationEffectTypes();

}  // namespace Vantu::Entities
