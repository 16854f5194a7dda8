#pragma once
#include <string>

namespace Vantu {

/// The debug screen's texts that other systems feed while the game runs:
/// the theme line, which no screen shows.
// STAND-IN: debug screen
class DebugUI {
public:
    /// Remembers "Theme name: " followed by `name` for the debug screen.
    static void SetThemeName(const std::string& name);
    /// The theme line last set ("" before any theme started).
    static const std::string& ThemeText();
};

}  // namespace Vantu
