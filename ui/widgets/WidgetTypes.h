#pragma once

namespace Vantu::UI {

/// Registers the shared widgets that templates name: every fill kind and
/// the animated count text. Safe to call again.
void RegisterWidgetTypes();

}  // namespace Vantu::UI
