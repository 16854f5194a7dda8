#pragma once

namespace Vantu::Entities {

/// Registers the damage coin reward and the standalone unit spawner so that
/// templates can name them. Idempotent.
void RegisterRewardTypes();

}  // namespace Vantu::Entities
