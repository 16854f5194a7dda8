#include <engine/gl/ImageFile.h>

// STAND-IN: PNG files
namespace ImageFile {

bool ReadPng(const std::string&, std::vector<std::uint8_t>& rgba, int& width, int& height, std::string& error) {
    rgba.clear();
    width = height = 0;
    error = "PNG files are not built yet";
    return false;
}

bool WritePng(const std::string&, const std::vector<std::uint8_t>&, int, int, std::string& error) {
    error = "PNG files are not built yet";
    return false;
}

}  // namespace ImageFile
