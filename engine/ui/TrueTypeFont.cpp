/*
 * Reads one font file through SDL_ttf and gives character widths in em and cropped alpha pictures.
 * Open loads the file into memory and opens one large unhinted reference face, which supplies the
 * measures, so layout does not depend on the drawing size. Rasterize draws from a small cache of
 * faces opened per pixel size over the same bytes. Without VANTU_HAS_TTF a stub is built instead,
 * whose Open fails with a reason.
 */
#include <engine/ui/TrueTypeFont.h>

#ifdef VANTU_HAS_TTF

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <unordered_map>
#include <vector>

namespace {

// Large enough that the whole-pixel advances SDL_ttf reports are within a
// fraction of a percent of the design's.
constexpr int REFERENCE_SIZE = 256;
// Faces kept open at drawing sizes; a canvas uses a handful of sizes.
constexpr std::size_t MAX_SIZED_FACES = 8;
// Advances of code points below this are kept in a flat table.
constexpr char32_t DENSE_ADVANCES = 0x800;

struct SizedFace {
    int size = 0;
    TTF_Font* font = nullptr;
    std::uint64_t lastUse = 0;
};

bool ReadWholeFile(const std::string& file, std::vector<unsigned char>& bytes) {
    // Opened at the end so that tellg gives the size; -1 from a failed tellg and an empty file are
    // both refused below.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return false;
    std::streamoff size = in.tellg();
    if (size <= 0) return false;
    bytes.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    return static_cast<bool>(in.read(reinterpret_cast<char*>(bytes.data()), size));
}

// Covers the control codes on both sides of ASCII and the space itself; the no-break space U+00A0
// is not among them.
bool HasNoPicture(char32_t cp) { return cp <= U' ' || cp == 0x7F || (cp >= 0x80 && cp < 0xA0); }

}  // namespace

struct TrueTypeFont::Impl {
    // SDL_ttf reads glyphs lazily from the source: the bytes live as long
    // as every face opened over them.
    std::vector<unsigned char> bytes;
    TTF_Font* reference = nullptr;
    float lineHeight = 0.0f;
    float ascent = 0.0f;
    // -1 marks a width not yet measured. A failed measurement is stored as 0, so it is not tried
    // again.
    std::vector<float> denseAdvances = std::vector<float>(DENSE_ADVANCES, -1.0f);
    std::unordered_map<char32_t, float> otherAdvances;
    std::vector<SizedFace> sized;
    std::uint64_t uses = 0;
    bool started = false;

    ~Impl() {
        // Faces must close before TTF_Quit, and the bytes are released after this body, when the
        // members go.
        for (SizedFace& face : sized) TTF_CloseFont(face.font);
        if (reference != nullptr) TTF_CloseFont(reference);
        // SDL_ttf counts its starts; the last face gone shuts FreeType down.
        if (started) TTF_Quit();
    }

    TTF_Font* OpenAt(int size) const {
        // Refers to the bytes without copying them: resizing the vector after this could leave the
        // faces reading freed memory.
        SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        if (source == nullptr) return nullptr;
        // The 1 hands the source to SDL_ttf, which frees it on failure too.
        TTF_Font* font = TTF_OpenFontRW(source, 1, size);
        // Layout never kerns, so drawing must not either.
        if (font != nullptr) TTF_SetFontKerning(font, 0);
        return font;
    }

    float MeasureAdvance(char32_t cp) const {
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        if (TTF_GlyphMetrics32(reference, static_cast<Uint32>(cp), &minX, &maxX, &minY, &maxY, &advance) != 0) {
            return 0.0f;
        }
        // 128 pixels at size 256 are 0.5 em.
        return static_cast<float>(advance) / REFERENCE_SIZE;
    }

    // The returned face belongs to the cache: use it before the next call, which may close it.
    TTF_Font* FaceAt(int size) {
        ++uses;
        auto found = std::find_if(sized.begin(), sized.end(), [&](const SizedFace& f) { return f.size == size; });
        if (found != sized.end()) {
            found->lastUse = uses;
            return found->font;
        }
        // Opened before any eviction, so a failure leaves the cache as it was.
        TTF_Font* font = OpenAt(size);
        if (font == nullptr) return nullptr;
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        if (sized.size() >= MAX_SIZED_FACES) {
            auto older = [](const SizedFace& a, const SizedFace& b) { return a.lastUse < b.lastUse; };
            auto oldest = std::min_element(sized.begin(), sized.end(), older);
            TTF_CloseFont(oldest->font);
            sized.erase(oldest);
        }
        sized.push_back({size, font, uses});
        return font;
    }
};

std::unique_ptr<TrueTypeFont> TrueTypeFont::Open(const std::string& file, std::string& reason) {
    // Every early return below destroys impl, whose destructor undoes just the steps that were
    // done.
    auto impl = std::make_unique<Impl>();
    if (TTF_Init() != 0) {
        reason = std::string("SDL_ttf could not start: ") + TTF_GetError();
        return nullptr;
    }
    impl->started = true;
    if (!ReadWholeFile(file, impl->bytes) || impl->bytes.empty()) {
        reason = "cannot read the font file '" + file + "'";
        return nullptr;
    }
    impl->reference = impl->OpenAt(REFERENCE_SIZE);
    if (impl->reference == nullptr) {
        reason = "'" + file + "' is not a font SDL_ttf can open: " + TTF_GetError();
        return nullptr;
    }
    TTF_SetFontHinting(impl->reference, TTF_HINTING_NONE);
    impl->lineHeight = static_cast<float>(TTF_FontLineSkip(impl->reference)) / REFERENCE_SIZE;
    impl->ascent = static_cast<float>(TTF_FontAscent(impl->reference)) / REFERENCE_SIZE;
    return std::unique_ptr<TrueTypeFont>(new TrueTypeFont(std::move(impl)));
}

float TrueTypeFont::Advance(char32_t cp) {
    if (cp == U'\n' || cp == U'\r') return 0.0f;
    if (cp == U'\t') return 4.0f * Advance(U' ');
    if (cp < DENSE_ADVANCES) {
        float& cached = _impl->denseAdvances[cp];
        if (cached < 0.0f) cached = _impl->MeasureAdvance(cp);
        return cached;
    }
    auto found = _impl->otherAdvances.find(cp);
    if (found != _impl->otherAdvances.end()) return found->second;
    float advance = _impl->MeasureAdvance(cp);
    _impl->otherAdvances.emplace(cp, advance);
    return advance;
}

bool TrueTypeFont::Rasterize(char32_t cp, int pixelSize, GlyphBitmap& out) {
    out = {};
    if (pixelSize < 1 || pixelSize > MAX_PIXEL_SIZE || HasNoPicture(cp)) return false;
    // Asked of the reference face first, so a missing character neither draws the placeholder nor
    // pushes a sized face out of the cache.
    if (TTF_GlyphIsProvided32(_impl->reference, static_cast<Uint32>(cp)) == 0) return false;
    TTF_Font* font = _impl->FaceAt(pixelSize);
    if (font == nullptr) return false;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(cp), &minX, &maxX, &minY, &maxY, &advance) != 0) return false;
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(cp), SDL_Color{255, 255, 255, 255});
    if (surface == nullptr) return false;
    // alphaAt takes the alpha from the top byte of 32-bit pixels, so another layout would be
    // misread.
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_FreeSurface(surface);
        return false;
    }

    // The surface puts the pen at column -min(0, minX) and its top row at
    // the ascent, or higher when the glyph rises above it; crop to the ink.
    auto alphaAt = [&](int x, int y) {
        const Uint8* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        return static_cast<std::uint8_t>(reinterpret_cast<const Uint32*>(row)[x] >> 24);
    };
    // Starts as an inverted box; x1 still -1 after the scan means no ink, and out stays empty.
    int x0 = surface->w, x1 = -1, y0 = surface->h, y1 = -1;
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    }
    if (x1 >= 0) {
        out.width = x1 - x0 + 1;
        out.height = y1 - y0 + 1;
        // Distances from the pen: with minX -2 the pen is at column 2, so ink from column 0 has
        // left -2. With ascent 20, maxY 14 and first inked row 6, the top is 14 above the
        // baseline.
        out.left = x0 + std::min(0, minX);
        out.top = std::max(TTF_FontAscent(font), maxY) - y0;
        out.coverage.reserve(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) out.coverage.push_back(alphaAt(x, y));
        }
    }
    SDL_FreeSurface(surface);
    return x1 >= 0;
}

#else

struct TrueTypeFont::Impl {
    // Present so that lineHeight() and ascent() below compile in either build.
    float lineHeight = 0.0f;
    float ascent = 0.0f;
};

std::unique_ptr<TrueTypeFont> TrueTypeFont::Open(const std::string&, std::string& reason) {
    reason = "TrueType fonts are unavailable: the engine was built without SDL_ttf";
    return nullptr;
}

// No instance exists in this build; the definition satisfies the linker.
float TrueTypeFont::Advance(char32_t) { return 0.0f; }

bool TrueTypeFont::Rasterize(char32_t, int, GlyphBitmap& out) {
    out = {};
    return false;
}

#endif

TrueTypeFont::TrueTypeFont(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
// Defined here because unique_ptr needs Impl complete to delete it.
TrueTypeFont::~TrueTypeFont() = default;

float TrueTypeFont::lineHeight() const { return _impl->lineHeight; }
float TrueTypeFont::ascent() const { return _impl->ascent; }
