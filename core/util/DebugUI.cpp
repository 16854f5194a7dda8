/*
 * Keeps one theme line in a static slot; ThemeText returns a reference to it, so a later
 * SetThemeName shows through.
 */
#include "core/util/DebugUI.h"

#include <engine/core/StaticSlot.h>

namespace Vantu {
namespace {

std::string& ThemeLine() {
    static StaticSlot<std::string> slot("DebugUI theme text");
    return *slot;
}

}  // namespace

void DebugUI::SetThemeName(const std::string& name) { ThemeLine() = "Theme name: " + name; }

const std::string& DebugUI::ThemeText() { return ThemeLine(); }

}  // namespace Vantu
