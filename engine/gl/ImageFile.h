#pragma once
#include <cstdint>
#include <string>
#include <vector>

/// PNG files as RGBA bytes, rows from the top (through stb).
namespace ImageFile {
/// False, with the reason, for a file that is missing or not an image.
bool ReadPng(const std::string& path, std::vector<std::uint8_t>& rgba, int& width, int& height, std::string& error);
/// Written atomically (a temporary file renamed over the path); false, with the reason, on failure.
bool WritePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height,
              std::string& error);
/// Turns RGBA rows upside down in place (image files list rows from the top, GL from the bottom).
void FlipRows(std::vector<std::uint8_t>& rgba, int width, int height);
}  // namespace ImageFile
