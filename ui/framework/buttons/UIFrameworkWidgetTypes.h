#pragma once

namespace Vantu::UI {
/// Registers the serializable classes of the framework's widgets with the
/// engine's type registry, and their methods callable from templates: the
/// buttons and their companions, the list header and grid, the tab buttons,
/// badges and locks, and the menu screens the menu bar switches to.
void RegisterUIFrameworkWidgetTypes();
}  // namespace Vantu::UI
