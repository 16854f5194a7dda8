#pragma once

namespace Vantu::Entities {

/// Registers the inert entity and the neutral object classes so that
/// templates and level scenes can name them. Idempotent.
void RegisterNeutralTypes();

}  // namespace Vantu::Entities
