#pragma once

namespace Vantu::Configs {

/// Registers the config assets that core and several folders read (the game
/// config, the ads, haptic, UI and tiers configs) and the remote JSON
/// records, so that the remote reader can name and create them by class.
/// The battle and meta registrations call it first. Idempotent.
void RegisterCoreConfigTypes();

}  // namespace Vantu::Configs
