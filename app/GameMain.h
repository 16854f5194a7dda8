#pragma once
#include <string>
#include <vector>

namespace Vantu::App {

/// Runs the game with the given arguments (without the program name) and
/// returns the process exit code: 0 after a normal run, 2 for bad options or
/// a missing data folder, 1 when start-up failed.
int RunGame(const std::vector<std::string>& args);

}  // namespace Vantu::App
