#pragma once
#include <engine/ui/GlyphBitmap.h>

#include <memory>
#include <string>

/// One TrueType face read through SDL_ttf. Fonts owns one per style.
///
/// Measures come from a single large reference size and are given in em,
/// so they scale linearly and are the same at every size (hinting at each
/// size would make a layout depend on it). Advances are cached per code
/// point: layouts measure the same few characters all the time. Glyphs are
/// drawn at pixel sizes from a few faces opened at those sizes, the least
/// recently used closed first.
class TrueTypeFont {
public:
    /// Null, with the reason, when the file cannot be read or is no font,
    /// or when SDL_ttf is not built in.
    static std::unique_ptr<TrueTypeFont> Open(const std::string& file, std::string& reason);
    ~TrueTypeFont();
    TrueTypeFont(const TrueTypeFont&) = delete;
    TrueTypeFont& operator=(const TrueTypeFont&) = delete;

    /// In em; a line break advances nothing, a tab four spaces, and a
    /// character the face lacks by its placeholder's advance.
    float Advance(char32_t codePoint);
    /// The face's line skip, in em.
    float lineHeight() const;
    /// From the top of a line to its baseline, in em.
    float ascent() const;
    /// False for a character without a picture (space, control, one the
    /// face lacks) and for a pixel size outside 1..MAX_PIXEL_SIZE.
    bool Rasterize(char32_t codePoint, int pixelSize, GlyphBitmap& out);

    static constexpr int MAX_PIXEL_SIZE = 1024;

private:
    struct Impl;
    explicit TrueTypeFont(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
};
