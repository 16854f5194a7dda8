#pragma once
#include <cstdint>
#include <unordered_map>

struct GlyphBitmap;

/// Glyph coverage bitmaps packed into one single-channel texture, by
/// character, pixel size and boldness, in shelves. When a glyph no longer
/// fits, the owner draws what it queued and calls Reset, which empties the
/// atlas (glyphs still in use are packed again as they are drawn).
class GlGlyphAtlas {
public:
    static constexpr int SIZE = 1024;

    struct Glyph {
        /// False for a character with no picture (a space): nothing is drawn.
        bool visible = false;
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    };

    ~GlGlyphAtlas();
    unsigned texture();
    /// The glyph if it was packed (or found to have no picture); null when unknown.
    const Glyph* Find(char32_t codePoint, int pixelSize, bool bold) const;
    /// Packs a rasterised glyph (an empty bitmap records an invisible one);
    /// null when the atlas has no room left for it.
    const Glyph* Add(char32_t codePoint, int pixelSize, bool bold, const GlyphBitmap* bitmap);
    void Reset();
    void Release();

private:
    static std::uint64_t Key(char32_t codePoint, int pixelSize, bool bold) {
        return (static_cast<std::uint64_t>(codePoint) << 32) | (static_cast<std::uint64_t>(pixelSize) << 1) |
               (bold ? 1u : 0u);
    }

    unsigned _texture = 0;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
    int _shelfX = 0;
    int _shelfY = 0;
    int _shelfHeight = 0;
};
