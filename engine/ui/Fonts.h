#pragma once
#include <engine/ui/GlyphBitmap.h>

#include <string>

/// The font texts are measured and drawn with. Two sources exist: the
/// deterministic width model of TextMetrics (the default, which tests rely
/// on), and a TrueType font read through SDL_ttf (the game's, headless and
/// in the window alike, so a layout is the same in both). Measures are in
/// em (fractions of the font size), so they scale linearly with the size.
/// Bold text measures with the bold face; nothing kerns, so a layout's
/// measures and the drawn glyphs agree. Choose the source before texts are
/// laid out (the app does it at start): a text's cached measures and kept
/// glyph quads notice a change, but a mesh read only through
/// Graphic::mesh() keeps the old source until the text next changes.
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
/// Changes whenever the source does, so that cached measures can tell
/// they were taken with another font.
int version();

/// A character's advance in em.
float Advance(char32_t codePoint, bool bold);
/// A line's height in em at line spacing 1 (TrueType: the face's line skip).
float LineHeight();
/// From a line's top down to its baseline, in em.
float Ascent();

/// Draws one glyph at `pixelSize`. False for a character without a
/// picture (a space, a glyph the font lacks) or under the width model.
bool Rasterize(char32_t codePoint, int pixelSize, bool bold, GlyphBitmap& out);
}  // namespace Fonts
