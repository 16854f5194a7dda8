#pragma once
#include <engine/math/Color.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One character of a text with the style rich-text tags gave it.
struct TextGlyph {
    char32_t codePoint = 0;
    float size = 0.0f;
    bool bold = false;
    bool italic = false;
    /// From a <color> tag; the text's own colour otherwise.
    std::optional<Color> color;
};

/// A laid-out line: its glyphs (the space a wrap broke at is dropped) and measures.
struct TextLine {
    std::vector<TextGlyph> glyphs;
    float width = 0.0f;
    float height = 0.0f;
    /// The largest glyph size (the text's size on an empty line): the
    /// baseline lies Fonts::Ascent() × size below the line's top.
    float size = 0.0f;
    /// The line's characters as UTF-8, without tags.
    std::string text() const;
};

/// Rich-text markup: <b>…</b>, <i>…</i>, <color=#RRGGBB[AA]>…</color> (also
/// #RGB, #RGBA and the names red, green, blue, white, black, yellow, cyan,
/// magenta, grey/gray, orange, purple, brown, lime, navy, silver, teal,
/// maroon, olive, aqua, fuchsia, lightblue, darkblue) and <size=N>…</size>.
/// Tags nest. A tag that is not one of these, has a bad value, or closes
/// nothing that is open stays in the text as written.
namespace RichText {
/// The glyphs of `text` at `fontSize`; with `richText` false every '<' is literal.
std::vector<TextGlyph> Parse(std::string_view text, float fontSize, bool richText = true);
/// The text with its recognised tags removed.
std::string Strip(std::string_view text);
}  // namespace RichText

/// The deterministic width model that stands in for a font (Fonts' default
/// source).
///
/// Each character advances by a fixed fraction of its size (em):
///   space, i l . , : ; ' | ! `      0.30
///   f j r t I ( ) [ ] { } " -        0.40
///   other lower-case letters, digits 0.55
///   m w                              0.80
///   other upper-case letters         0.70
///   M W                              0.90
///   other ASCII symbols              0.60
///   other characters below U+2E80    0.60
///   U+2E80 and up (CJK, kana, emoji) 1.00
/// Style does not change the advance. A line is 1.2 × its largest glyph
/// size × lineSpacing high (an empty line uses the text's font size); its
/// baseline is one size below its top, which leaves a glyph one size high
/// on the line's bottom 0.2 of it below the baseline.
namespace TextMetrics {
float Advance(char32_t codePoint);
constexpr float LINE_HEIGHT = 1.2f;
constexpr float ASCENT = 1.0f;
}  // namespace TextMetrics

/// Breaks glyphs into lines measured with Fonts: at every '\n', and, when
/// `wrapWidth` is above zero, greedily at spaces before a line would grow
/// wider than it (a word longer than the width is cut between characters;
/// every line keeps at least one glyph). `baseSize` sizes empty lines.
std::vector<TextLine> LayoutTextLines(const std::vector<TextGlyph>& glyphs, float wrapWidth, float baseSize,
                                      float lineSpacing);
