#include "core/util/DebugUI.h"

#include <engine/core/StaticState.h>

namespace Vantu {
namespace {

std::string& ThemeLine() {
    static std::string line;
    static const bool registered = (StaticState::Register("DebugUI theme text", [] { line.clear(); }), true);
    (void)registered;
    return line;
}

}  // namespace

void DebugUI::SetThemeName(const std::string& name) { ThemeLine() = "Theme name: " + name; }

const std::string& DebugUI::ThemeText() { return ThemeLine(); }

}  // namespace Vantu
