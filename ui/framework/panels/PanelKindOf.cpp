/*
 * Answers the kind of a screen, popup or screen part through its virtual Kind(); a null pointer
 * gives PanelKind::None, the same as a panel that names no kind.
 */
#include "core/types/PanelKind.h"

#include "ui/framework/panels/PopupUI.h"
#include "ui/framework/panels/ScreenPartUI.h"
#include "ui/framework/panels/ScreenUI.h"

namespace Vantu {

PanelKind KindOf(const UI::ScreenUI* screen) { return screen != nullptr ? screen->Kind() : PanelKind::None; }

PanelKind KindOf(const UI::PopupUI* popup) { return popup != nullptr ? popup->Kind() : PanelKind::None; }

PanelKind KindOf(const UI::ScreenPartUI* part) { return part != nullptr ? part->Kind() : PanelKind::None; }

}  // namespace Vantu
