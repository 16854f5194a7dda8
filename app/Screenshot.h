#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Vantu::App {

/// A frame's pixels as RGBA bytes, rows from the top.
struct FramePixels {
    std::vector<std::uint8_t> rgba;
    int width = 0;
    int height = 0;
};

/// Why a PNG cannot be written at `path` (empty when it can), checked before
/// the run so that a long run does not end in a lost screenshot: its folder
/// is missing, not a folder or not writable, or the path names a folder.
std::string WhyNoScreenshotAt(const std::string& path);

/// Writes the pixels as a PNG (atomically); false with the reason.
bool WriteScreenshot(const std::string& path, const FramePixels& pixels, std::string& error);

}  // namespace Vantu::App
