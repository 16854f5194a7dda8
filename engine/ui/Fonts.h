#pragma once
#include <cstdint>
#include <string>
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

/// The font texts are measured and drawn with. Two sources exist: the
/// deterministic width model of TextMetrics (the default, which tests rely
/// on), and a TrueType font read through SDL_ttf (the game's, headless and
/// in the window alike, so a layout is the same in both). Measures are in
/// em (fractions of the font size), so they scale linearly with the size.
namespace Fonts {
/// Measures and draws with the TrueType fonts in these files (regular and
/// bold). False, with the reason, when SDL_ttf is not built in or a file
/// cannot be opened; the current source then stays.
bool UseTrueType(const std::string& regularFile, const std::string& boldFile, std::string& reason);
/// The system's DejaVu Sans (package fonts-dejavu-core).
bool UseDefaultTrueType(std::string& reason);
/// Back to the width model (a world reset does this too).
void UseWidthModel();
bool usingTrueType();

/// A character's advance in em.
float Advance(char32_t codePoint, bool bold);
/// A line's height in em at line spacing 1.
float LineHeight();
/// From a line's top down to its baseline, in em.
float Ascent();

/// Draws one glyph at `pixelSize`. False for a character without a
/// picture (a space, a glyph the font lacks) or under the width model.
bool Rasterize(char32_t codePoint, int pixelSize, bool bold, GlyphBitmap& out);
}  // namespace Fonts
