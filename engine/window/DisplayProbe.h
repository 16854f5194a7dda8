#pragma once
#include <string>

/// Whether a desktop display may be reached at all, before anything is
/// opened: SDL is built in and DISPLAY or WAYLAND_DISPLAY is set. Empty when
/// it may; otherwise why not, in a few words ("DISPLAY and WAYLAND_DISPLAY
/// are not set"). A display that is named but does not answer is found out
/// by SdlWindow::Open.
std::string WhyNoDisplay();
