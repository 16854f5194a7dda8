#pragma once

namespace Vantu::Configs {

/// Registers the battle config assets and the wave assets they refer to,
/// after the core configs and remote records they hold. Idempotent.
void RegisterBattleConfigTypes();

}  // namespace Vantu::Configs
