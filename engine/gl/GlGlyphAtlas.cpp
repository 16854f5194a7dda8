/*
 * Packs glyph bitmaps left to right into shelves of one square texture and remembers where each
 * one landed. A caller tries Find first and, on null, hands the bitmap to Add, which uploads it
 * and records its size and texture coordinates. When Add returns null the atlas is full, and Reset
 * has to empty it before the glyph can be added. Reset also invalidates the Glyph pointers handed
 * out earlier.
 */
#include <engine/gl/GlGlyphAtlas.h>

#if VANTU_HAS_GL
#include <engine/gl/GlTextureCache.h>
#include <engine/ui/Fonts.h>

#include <epoxy/gl.h>

#include <vector>

namespace {

// A pixel of space around each glyph, so linear filtering never picks up a neighbour.
constexpr int PADDING = 1;

}  // namespace

GlGlyphAtlas::~GlGlyphAtlas() = default;

unsigned GlGlyphAtlas::texture() {
    // Created on first use, so no GL call is made until a texture is needed.
    if (_texture == 0) {
        glGenTextures(1, &_texture);
        const std::vector<std::uint8_t> empty(static_cast<std::size_t>(SIZE) * SIZE, 0);
        GlTextureCache::Define(_texture, SIZE, SIZE, true, empty.data());
    }
    return _texture;
}

const GlGlyphAtlas::Glyph* GlGlyphAtlas::Find(char32_t codePoint, int pixelSize, bool bold) const {
    auto at = _glyphs.find(Key(codePoint, pixelSize, bold));
    return at != _glyphs.end() ? &at->second : nullptr;
}

const GlGlyphAtlas::Glyph* GlGlyphAtlas::Add(char32_t codePoint, int pixelSize, bool bold,
                                             const GlyphBitmap* bitmap) {
    Glyph glyph;
    if (bitmap != nullptr && bitmap->width > 0 && bitmap->height > 0) {
        const int w = bitmap->width + PADDING, h = bitmap->height + PADDING;
        // A glyph too big for even an empty atlas is recorded as invisible. Null would ask for a
        // Reset that could not help.
        if (w > SIZE || h > SIZE) return &(_glyphs[Key(codePoint, pixelSize, bold)] = glyph);
        // At _shelfX 1014 a glyph 10 wide needs 11 with padding and ends at 1025, past 1024, so a
        // new shelf starts above the tallest glyph of the current one.
        if (_shelfX + w > SIZE) {
            _shelfX = 0;
            _shelfY += _shelfHeight;
            _shelfHeight = 0;
        }
        if (_shelfY + h > SIZE) return nullptr;
        glBindTexture(GL_TEXTURE_2D, texture());
        // Rows are tightly packed bytes. Under GL's default alignment of 4, a glyph 5 wide would
        // be read with 8 bytes per row.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Coverage rows run from the top; the atlas is read with v growing upward.
        std::vector<std::uint8_t> flipped(bitmap->coverage.size());
        for (int y = 0; y < bitmap->height; ++y) {
            const auto* from = bitmap->coverage.data() + static_cast<std::size_t>(y) * bitmap->width;
            std::copy(from, from + bitmap->width,
                      flipped.data() + static_cast<std::size_t>(bitmap->height - 1 - y) * bitmap->width);
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, _shelfX, _shelfY, bitmap->width, bitmap->height, GL_RED, GL_UNSIGNED_BYTE,
                        flipped.data());
        glyph.visible = true;
        glyph.width = bitmap->width;
        glyph.height = bitmap->height;
        glyph.left = bitmap->left;
        glyph.top = bitmap->top;
        const float scale = 1.0f / static_cast<float>(SIZE);
        // The coordinates span the bitmap without its padding.
        glyph.u0 = static_cast<float>(_shelfX) * scale;
        glyph.v0 = static_cast<float>(_shelfY) * scale;
        glyph.u1 = static_cast<float>(_shelfX + bitmap->width) * scale;
        glyph.v1 = static_cast<float>(_shelfY + bitmap->height) * scale;
        _shelfX += w;
        if (h > _shelfHeight) _shelfHeight = h;
    }
    return &(_glyphs[Key(codePoint, pixelSize, bold)] = glyph);
}

void GlGlyphAtlas::Reset() {
    _glyphs.clear();
    _shelfX = _shelfY = _shelfHeight = 0;
}

// Needs the GL context current, since the destructor deletes no GL objects.
void GlGlyphAtlas::Release() {
    if (_texture != 0) glDeleteTextures(1, &_texture);
    _texture = 0;
    Reset();
}

#endif
