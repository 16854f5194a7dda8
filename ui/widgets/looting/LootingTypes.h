#pragma once

namespace Vantu::UI {

/// Registers the castle-looting reward markers, their list and the won-reward icon.
void RegisterLootingTypes();

}  // namespace Vantu::UI
