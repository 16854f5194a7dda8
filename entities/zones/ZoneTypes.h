#pragma once

namespace Vantu::Entities {

/// Registers the zone, bomb, portal and gate components so that level
/// scenes and templates can name them. Safe to call again.
void RegisterZoneTypes();

}  // namespace Vantu::Entities
