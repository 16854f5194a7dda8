/*
 * Picks the display in order of preference: a window unless headless is asked for, then a headless
 * one, passing on the reason when one cannot be had.
 */
#include "app/DisplayChoice.h"

#include "app/HeadlessDisplay.h"
#include "app/WindowDisplay.h"

#include <engine/window/DisplayProbe.h>

#include <iostream>

namespace Vantu::App {

std::unique_ptr<IFrameDisplay> OpenDisplay(const CommandLine& options, std::string& error) {
    const bool needPixels = !options.screenshot.empty();
    std::string whyNot;
    if (options.display != DisplayMode::Headless) {
        // Forced, the window is tried whatever the environment says, and SDL tells why it fails.
        if (options.display == DisplayMode::Auto) whyNot = WhyNoDisplay();
        // Empty when the window is forced or when Auto found nothing against it. Otherwise the
        // reason skips the attempt and goes into the message below.
        if (whyNot.empty()) {
            if (auto window = WindowDisplay::Open(needPixels, whyNot)) return window;
        }
        if (options.display == DisplayMode::Window) {
            error = "the window cannot open: " + whyNot;
            return nullptr;
        }
        std::cerr << "vantu: no window (" << whyNot << "); running headless\n";
    }
    std::string reason;
    // Pixels are needed only for a screenshot; the same flag was given to the window.
    auto headless = HeadlessDisplay::Create(needPixels, reason);
    if (!headless) error = "no screenshot can be drawn off-screen: " + reason;
    return headless;
}

}  // namespace Vantu::App
