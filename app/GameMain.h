#pragma once
#include <string>
#include <vector>

namespace Vantu::App {

/// Runs the game with the given arguments (without the program name) and
/// returns the process exit code: 0 after a normal run, 2 for bad options, a
/// missing data folder or a window forced with --window that cannot open, 1
/// when start-up failed or the screenshot could not be drawn or written.
int RunGame(const std::vector<std::string>& args);

}  // namespace Vantu::App
