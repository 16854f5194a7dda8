/*
 * Routes text measuring and glyph drawing to one of two sources, chosen by whether the shared slot
 * holds a TrueType face. UseTrueType fills the slot, UseWidthModel empties it, and both raise the
 * version when they replace the source. Both faces are set together or absent together, which is
 * why the other functions test the regular one alone.
 */
#include <engine/ui/Fonts.h>

#include <engine/core/StaticSlot.h>
#include <engine/ui/TextLayout.h>
#include <engine/ui/TrueTypeFont.h>

#include <memory>

namespace {

constexpr const char* DEFAULT_REGULAR = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* DEFAULT_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The width model when empty. A world reset empties it, so no test sees
// the font an earlier one chose.
struct TrueTypeFaces {
    std::unique_ptr<TrueTypeFont> regular;
    std::unique_ptr<TrueTypeFont> bold;
    int version = 0;
};

TrueTypeFaces& Faces() {
    static StaticSlot<TrueTypeFaces> slot("Fonts.trueType");
    return *slot;
}

}  // namespace

namespace Fonts {

bool UseTrueType(const std::string& regularFile, const std::string& boldFile, std::string& reason) {
    std::unique_ptr<TrueTypeFont> regular = TrueTypeFont::Open(regularFile, reason);
    if (regular == nullptr) return false;
    std::unique_ptr<TrueTypeFont> bold = TrueTypeFont::Open(boldFile, reason);
    if (bold == nullptr) return false;
    TrueTypeFaces& faces = Faces();
    // Both files are open by now, so a failure above leaves the current pair and its version
    // untouched.
    faces.regular = std::move(regular);
    faces.bold = std::move(bold);
    ++faces.version;
    return true;
}

bool UseDefaultTrueType(std::string& reason) { return UseTrueType(DEFAULT_REGULAR, DEFAULT_BOLD, reason); }

void UseWidthModel() {
    TrueTypeFaces& faces = Faces();
    // Already the width model: the version stays, so cached measures are not thrown away for
    // nothing.
    if (faces.regular == nullptr) return;
    faces.regular.reset();
    faces.bold.reset();
    ++faces.version;
}

bool usingTrueType() { return Faces().regular != nullptr; }

int version() { return Faces().version; }

float Advance(char32_t codePoint, bool bold) {
    TrueTypeFaces& faces = Faces();
    if (faces.regular == nullptr) return TextMetrics::Advance(codePoint);
    return (bold ? faces.bold : faces.regular)->Advance(codePoint);
}

float LineHeight() {
    const TrueTypeFaces& faces = Faces();
    // There is no bold flag here: lines of bold text take the regular face's height too.
    return faces.regular == nullptr ? TextMetrics::LINE_HEIGHT : faces.regular->lineHeight();
}

float Ascent() {
    const TrueTypeFaces& faces = Faces();
    return faces.regular == nullptr ? TextMetrics::ASCENT : faces.regular->ascent();
}

bool Rasterize(char32_t codePoint, int pixelSize, bool bold, GlyphBitmap& out) {
    TrueTypeFaces& faces = Faces();
    if (faces.regular == nullptr) {
        // Emptied so that the caller cannot go on using an earlier glyph left in `out`.
        out = {};
        return false;
    }
    return (bold ? faces.bold : faces.regular)->Rasterize(codePoint, pixelSize, out);
}

}  // namespace Fonts
