/*
 * Finds out in advance whether a PNG can be put at a path, and later writes one from captured
 * pixels, with failures reported as text.
 */
#include "app/Screenshot.h"

#include <engine/gl/ImageFile.h>
#include <engine/platform/FileSystem.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace Vantu::App {

std::string WhyNoScreenshotAt(const std::string& path) {
    const std::filesystem::path file(path);
    // A path such as "shots/" ends in a separator, so its file name is empty.
    if (file.filename().empty()) return "it names no file";
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return "it is a folder";
    // A bare name such as "a.png" has no parent path, so the current folder is checked.
    const std::string folder = file.parent_path().empty() ? "." : file.parent_path().string();
    if (const std::string problem = FileSystem::WhyNotAFolder(folder); !problem.empty()) {
        return "its folder '" + folder + "' cannot be used: " + problem;
    }
    // The PNG is written as a temporary file beside it, then renamed.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        return "its folder '" + folder + "' cannot be written: " + std::strerror(errno);
    }
    return {};
}

bool WriteScreenshot(const std::string& path, const FramePixels& pixels, std::string& error) {
    // Pixels that no capture has filled keep their zero sizes and stop here.
    if (pixels.width <= 0 || pixels.height <= 0) {
        error = "no frame was drawn";
        return false;
    }
    return ImageFile::WritePng(path, pixels.rgba, pixels.width, pixels.height, error);
}

}  // namespace Vantu::App
