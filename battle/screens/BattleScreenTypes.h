#pragma once

namespace Vantu::UI {

/// Registers the battle's screens and popups with the type registry.
void RegisterBattleScreenTypes();

}  // namespace Vantu::UI
