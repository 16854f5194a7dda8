#pragma once

namespace Vantu::Configs {

/// Registers the battle config assets, the wave assets they refer to and
/// the remote JSON records they hold defaults of. Idempotent.
void RegisterBattleConfigTypes();

}  // namespace Vantu::Configs
