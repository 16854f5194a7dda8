/*
 * Keeps the screen's size, density, sleep timeout and safe area in one shared state that the
 * static getters read and the setters write. The size and timeout setters log real changes, while
 * density and safe area are stored silently.
 */
#include <engine/platform/Screen.h>

#include <engine/core/Log.h>
#include <engine/core/StaticSlot.h>

#include <optional>
#include <string>

namespace {

struct ScreenState {
    int width = 1080;
    int height = 1920;
    float dpi = 420.0f;
    int sleepTimeout = SleepTimeout::SystemSetting;
    // Unset means the whole screen, so it follows resolution changes.
    std::optional<Rect> safeArea;
};

ScreenState& State() {
    static StaticSlot<ScreenState> slot("Screen");
    return *slot;
}

}  // namespace

int Screen::width() { return State().width; }

int Screen::height() { return State().height; }

void Screen::SetResolution(int width, int height) {
    ScreenState& state = State();
    // Both sides must be positive or neither changes: 0 x 1920 logs an error and keeps the old
    // size.
    if (width <= 0 || height <= 0) {
        Logger::Log(LogType::Error,
                    "Screen resolution must be positive: " + std::to_string(width) + " x " + std::to_string(height));
        return;
    }
    if (state.width == width && state.height == height) return;
    state.width = width;
    state.height = height;
    Logger::Log(LogType::Log, "Screen resolution " + std::to_string(width) + " x " + std::to_string(height));
}

float Screen::dpi() { return State().dpi; }

void Screen::SetDpi(float dpi) { State().dpi = dpi; }

int Screen::sleepTimeout() { return State().sleepTimeout; }

void Screen::SetSleepTimeout(int timeout) {
    ScreenState& state = State();
    if (state.sleepTimeout == timeout) return;
    state.sleepTimeout = timeout;
    Logger::Log(LogType::Log, "Screen sleep timeout " + std::to_string(timeout));
}

Rect Screen::safeArea() {
    const ScreenState& state = State();
    // An area that was set is returned as stored, even after the resolution changes. Otherwise the
    // rectangle is built from the current size on each call, so the defaults give 0, 0, 1080,
    // 1920.
    if (state.safeArea) return *state.safeArea;
    return Rect(0.0f, 0.0f, static_cast<float>(state.width), static_cast<float>(state.height));
}

void Screen::SetSafeArea(const Rect& area) { State().safeArea = area; }
