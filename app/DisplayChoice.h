#pragma once
#include "app/CommandLine.h"
#include "app/FrameDisplay.h"

#include <memory>
#include <string>

namespace Vantu::App {

/// The display the options ask for. Auto opens the window when a display is
/// available and falls back to headless, saying why in one line on stderr;
/// --window fails when the window cannot open, --headless never opens one.
/// Null when the asked-for display cannot be had, with the message in `error`.
std::unique_ptr<IFrameDisplay> OpenDisplay(const CommandLine& options, std::string& error);

}  // namespace Vantu::App
