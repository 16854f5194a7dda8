/*
 * Tells from the build and the environment alone whether a display is worth trying, counting an
 * empty variable as unset.
 */
#include <engine/window/DisplayProbe.h>

#include <cstdlib>

namespace {
bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
}
}  // namespace

std::string WhyNoDisplay() {
#ifdef VANTU_HAS_SDL2
    if (Set("DISPLAY") || Set("WAYLAND_DISPLAY")) return {};
    return "DISPLAY and WAYLAND_DISPLAY are not set";
#else
    return "built without SDL2";
#endif
}
