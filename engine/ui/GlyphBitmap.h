#pragma once
#include <cstdint>
#include <vector>

/// One glyph drawn by the TrueType font at a pixel size: its coverage
/// (alpha) bitmap and where it sits against the pen position on the baseline.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    /// Pixels from the pen position right to the bitmap's left column.
    int left = 0;
    /// Pixels from the baseline up to the bitmap's top row.
    int top = 0;
    /// width × height coverage values, rows from the top.
    std::vector<std::uint8_t> coverage;
};
