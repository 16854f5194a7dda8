#include <engine/ui/Fonts.h>

#include <engine/ui/TextLayout.h>

// STAND-IN: the TrueType font
namespace Fonts {

bool UseTrueType(const std::string&, const std::string&, std::string& reason) {
    reason = "TrueType fonts are not built yet";
    return false;
}

bool UseDefaultTrueType(std::string& reason) { return UseTrueType("", "", reason); }
void UseWidthModel() {}
bool usingTrueType() { return false; }
float Advance(char32_t codePoint, bool) { return TextMetrics::Advance(codePoint); }
float LineHeight() { return TextMetrics::LINE_HEIGHT; }
float Ascent() { return 1.0f; }
bool Rasterize(char32_t, int, bool, GlyphBitmap& out) {
    out = {};
    return false;
}

}  // namespace Fonts

#include <engine/ui/Text.h>

// STAND-IN: the TrueType font
std::vector<TextGlyphQuad> Text::glyphQuads() const { return {}; }
