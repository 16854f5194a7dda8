/*
 * Turns marked-up UTF-8 into styled glyphs, then breaks the glyphs into measured lines. Parse
 * walks the string once: ApplyTag moves a StyleState as tags open and close, and each decoded
 * character is stamped with the state of that moment. LayoutTextLines takes such a glyph list and
 * needs no tags, because size and weight already sit on the glyphs. It asks Fonts for widths and
 * line height, while TextMetrics::Advance supplies a fixed model by character class. No state
 * outlives a call.
 */
#include <engine/ui/TextLayout.h>

#include <engine/text/Format.h>
#include <engine/ui/Fonts.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace {

struct NamedColor {
    const char* name;
    Color color;
};

// Names must be lower case, since ParseColorValue lowers only its input. Keep the array size equal
// to the rows: a surplus slot would hold a null name, which the comparison there would read.
constexpr std::array<NamedColor, 24> NAMED_COLORS{{
    {"red", {1.0f, 0.0f, 0.0f, 1.0f}},
    {"green", {0.0f, 128.0f / 255.0f, 0.0f, 1.0f}},
    {"blue", {0.0f, 0.0f, 1.0f, 1.0f}},
    {"white", {1.0f, 1.0f, 1.0f, 1.0f}},
    {"black", {0.0f, 0.0f, 0.0f, 1.0f}},
    {"yellow", {1.0f, 1.0f, 0.0f, 1.0f}},
    {"cyan", {0.0f, 1.0f, 1.0f, 1.0f}},
    {"aqua", {0.0f, 1.0f, 1.0f, 1.0f}},
    {"magenta", {1.0f, 0.0f, 1.0f, 1.0f}},
    {"fuchsia", {1.0f, 0.0f, 1.0f, 1.0f}},
    {"grey", {128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f}},
    {"gray", {128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f}},
    {"orange", {1.0f, 165.0f / 255.0f, 0.0f, 1.0f}},
    {"purple", {128.0f / 255.0f, 0.0f, 128.0f / 255.0f, 1.0f}},
    {"brown", {165.0f / 255.0f, 42.0f / 255.0f, 42.0f / 255.0f, 1.0f}},
    {"lime", {0.0f, 1.0f, 0.0f, 1.0f}},
    {"navy", {0.0f, 0.0f, 128.0f / 255.0f, 1.0f}},
    {"silver", {192.0f / 255.0f, 192.0f / 255.0f, 192.0f / 255.0f, 1.0f}},
    {"teal", {0.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f}},
    {"maroon", {128.0f / 255.0f, 0.0f, 0.0f, 1.0f}},
    {"olive", {128.0f / 255.0f, 128.0f / 255.0f, 0.0f, 1.0f}},
    {"lightblue", {173.0f / 255.0f, 216.0f / 255.0f, 230.0f / 255.0f, 1.0f}},
    {"darkblue", {0.0f, 0.0f, 160.0f / 255.0f, 1.0f}},
    {"clear", {0.0f, 0.0f, 0.0f, 0.0f}},
}};

std::string Lower(std::string_view text) {
    std::string out(text);
    // tolower is undefined for negative values, which UTF-8 bytes above 0x7F become where char is
    // signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

std::optional<Color> ParseColorValue(std::string_view value) {
    value = Unquote(value);
    if (!value.empty() && value.front() == '#') {
        std::string_view hex = value.substr(1);
        if (hex.size() == 3 || hex.size() == 4) {
            // Short forms: each digit doubled.
            std::string wide;
            for (char c : hex) wide += std::string(2, c);
            return Color::FromHex(wide);
        }
        if (hex.size() == 6 || hex.size() == 8) return Color::FromHex(hex);
        return std::nullopt;
    }
    std::string name = Lower(value);
    for (const NamedColor& named : NAMED_COLORS) {
        if (name == named.name) return named.color;
    }
    return std::nullopt;
}

std::optional<float> ParseSizeValue(std::string_view value) {
    std::optional<float> size = ParseFloat(Unquote(value));
    // Written as a negated comparison so that NaN is refused along with zero and negatives.
    if (!size.has_value() || !(*size > 0.0f)) return std::nullopt;
    return size;
}

// Each style is tracked apart, so tags may overlap as well as nest. Bold and italic need just a
// depth; colours and sizes are stacks, so closing an inner tag brings back the outer value.
struct StyleState {
    int bold = 0;
    int italic = 0;
    std::vector<Color> colors;
    std::vector<float> sizes;
};

// Applies a tag's effect; false when it is not a tag we understand, so
// the caller keeps it as text.
bool ApplyTag(std::string_view tag, StyleState& state) {
    // Lowering works byte by byte and keeps the length, so a prefix matched in the copy marks the
    // same offset in the original tag. State changes only once a tag is accepted, which lets a
    // refused one be kept as text without any undoing.
    std::string lower = Lower(tag);
    if (lower == "b") return ++state.bold, true;
    if (lower == "i") return ++state.italic, true;
    if (lower == "/b") return state.bold > 0 ? (--state.bold, true) : false;
    if (lower == "/i") return state.italic > 0 ? (--state.italic, true) : false;
    if (lower == "/color") return state.colors.empty() ? false : (state.colors.pop_back(), true);
    if (lower == "/size") return state.sizes.empty() ? false : (state.sizes.pop_back(), true);
    if (lower.rfind("color=", 0) == 0) {
        std::optional<Color> color = ParseColorValue(tag.substr(6));
        if (!color.has_value()) return false;
        state.colors.push_back(*color);
        return true;
    }
    if (lower.rfind("size=", 0) == 0) {
        std::optional<float> size = ParseSizeValue(tag.substr(5));
        if (!size.has_value()) return false;
        state.sizes.push_back(*size);
        return true;
    }
    return false;
}

// One code point from UTF-8; a malformed byte reads as U+FFFD and moves one byte.
char32_t DecodeUtf8(std::string_view text, std::size_t& i) {
    auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    // Lead bits 110, 1110 and 11110 announce one, two and three more bytes; a stray continuation
    // byte gives -1.
    int extra = (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
        ++i;
        return U'\uFFFD';
    }
    // Keeps the lead's payload bits: E2 82 AC gives 2, then 0x82, then 0x20AC, the euro sign.
    char32_t cp = lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char next = byte(i + static_cast<std::size_t>(k));
        if ((next & 0xC0) != 0x80) {
            // Skip only the lead, so the byte that broke the sequence, perhaps a '<', is read
            // afresh.
            ++i;
            return U'\uFFFD';
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

void EncodeUtf8(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// U+00A0 is not a break space, so words joined by it wrap as one.
bool IsBreakSpace(char32_t cp) { return cp == U' ' || cp == U'\t'; }

float GlyphWidth(const TextGlyph& g) { return Fonts::Advance(g.codePoint, g.bold) * g.size; }

float WidthOf(const std::vector<TextGlyph>& glyphs) {
    float width = 0.0f;
    for (const TextGlyph& g : glyphs) width += GlyphWidth(g);
    return width;
}

}  // namespace

std::string TextLine::text() const {
    std::string out;
    for (const TextGlyph& g : glyphs) EncodeUtf8(g.codePoint, out);
    return out;
}

std::vector<TextGlyph> RichText::Parse(std::string_view text, float fontSize, bool richText) {
    std::vector<TextGlyph> glyphs;
    StyleState state;
    std::size_t i = 0;
    while (i < text.size()) {
        if (richText && text[i] == '<') {
            std::size_t close = text.find('>', i + 1);
            std::size_t nextOpen = text.find('<', i + 1);
            // A '<' opens a tag only when its '>' comes before another '<': in "a < <b>" the first
            // stays literal. ApplyTag must stand last because it changes the state; when it
            // refuses, the '<' falls through and is decoded like any character.
            if (close != std::string_view::npos && (nextOpen == std::string_view::npos || nextOpen > close) &&
                ApplyTag(text.substr(i + 1, close - i - 1), state)) {
                i = close + 1;
                continue;
            }
        }
        TextGlyph glyph;
        glyph.codePoint = DecodeUtf8(text, i);
        glyph.size = state.sizes.empty() ? fontSize : state.sizes.back();
        glyph.bold = state.bold > 0;
        glyph.italic = state.italic > 0;
        if (!state.colors.empty()) glyph.color = state.colors.back();
        glyphs.push_back(glyph);
    }
    return glyphs;
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    // The size 1 is a dummy, as just the code points are used.
    for (const TextGlyph& g : Parse(text, 1.0f, true)) EncodeUtf8(g.codePoint, out);
    return out;
}

float TextMetrics::Advance(char32_t cp) {
    if (cp == U'\n' || cp == U'\r') return 0.0f;
    if (cp == U'\t') return 1.2f;
    if (cp >= 0x2E80) return 1.0f;
    if (cp >= 0x80) return 0.6f;
    // Codes from 0x80 up have returned, so the cast keeps the value.
    char c = static_cast<char>(cp);
    switch (c) {
        case ' ': case 'i': case 'l': case '.': case ',': case ':': case ';': case '\'': case '|': case '!': case '`':
            return 0.30f;
        case 'f': case 'j': case 'r': case 't': case 'I': case '(': case ')': case '[': case ']': case '{': case '}':
        case '"': case '-':
            return 0.40f;
        case 'm': case 'w': return 0.80f;
        case 'M': case 'W': return 0.90f;
        default: break;
    }
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return 0.55f;
    if (c >= 'A' && c <= 'Z') return 0.70f;
    return 0.60f;
}

std::vector<TextLine> LayoutTextLines(const std::vector<TextGlyph>& glyphs, float wrapWidth, float baseSize,
                                      float lineSpacing) {
    std::vector<TextLine> lines;
    std::vector<TextGlyph> line;
    float lineWidth = 0.0f;
    const float lineHeight = Fonts::LineHeight();
    // Takes its glyphs by value so callers can move the line in. That leaves the line's content
    // unspecified, hence the clear() or fresh assignment before it is used again.
    auto finish = [&](std::vector<TextGlyph> done) {
        TextLine out;
        float tallest = 0.0f;
        for (const TextGlyph& g : done) tallest = std::max(tallest, g.size);
        if (done.empty()) tallest = baseSize;
        out.width = WidthOf(done);
        out.size = tallest;
        out.height = tallest * lineHeight * lineSpacing;
        out.glyphs = std::move(done);
        lines.push_back(std::move(out));
    };
    constexpr float slack = 1e-3f;  // sums of advances must not wrap a text measured to fit exactly
    for (const TextGlyph& g : glyphs) {
        // Dropped, so "\r\n" breaks once.
        if (g.codePoint == U'\r') continue;
        if (g.codePoint == U'\n') {
            finish(std::move(line));
            line.clear();
            lineWidth = 0.0f;
            continue;
        }
        float w = GlyphWidth(g);
        // An empty line takes the glyph whatever its width, so a box narrower than one character
        // still makes progress.
        if (wrapWidth > 0.0f && !line.empty() && lineWidth + w > wrapWidth + slack) {
            if (IsBreakSpace(g.codePoint)) {
                // The space the line breaks at is not drawn on either line.
                finish(std::move(line));
                line.clear();
                lineWidth = 0.0f;
                continue;
            }
            // Back up to the last space and carry the unfinished word down. With the TextMetrics
            // widths at size 10 and a wrap width of 20, "aa bb" reaches 19.5 and the last b would
            // make 25, so "aa" is closed at 11 and the carried b starts the next line.
            auto space = std::find_if(line.rbegin(), line.rend(),
                                      [](const TextGlyph& x) { return IsBreakSpace(x.codePoint); });
            if (space != line.rend()) {
                // Reverse position to index: in "ab cd" the distance to rend is 3, so the space is
                // at 2.
                std::size_t at = static_cast<std::size_t>(line.rend() - space) - 1;
                std::vector<TextGlyph> tail(line.begin() + static_cast<std::ptrdiff_t>(at) + 1, line.end());
                line.resize(at);
                finish(std::move(line));
                line = std::move(tail);
                lineWidth = WidthOf(line);
                // The carried word can itself be too wide with g added; it is then cut before g.
                if (!line.empty() && lineWidth + w > wrapWidth + slack) {
                    finish(std::move(line));
                    line.clear();
                    lineWidth = 0.0f;
                }
            } else {
                finish(std::move(line));
                line.clear();
                lineWidth = 0.0f;
            }
        }
        line.push_back(g);
        lineWidth += w;
    }
    // Closes the last line: "a\n" gives two lines, the second empty, while no glyphs give none.
    if (!line.empty() || !lines.empty()) finish(std::move(line));
    return lines;
}
