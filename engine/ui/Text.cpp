/*
 * Lays out a string in its rectangle and emits one quad per visible character. Lines parses and
 * wraps the text at a given size, FitLines picks the size and drops lines that do not fit, and
 * ForEachDrawnGlyph places what is left for both the mesh and the glyph list. The preferred sizes
 * call Lines directly, so best fit and truncation do not affect them. Their cached values are
 * dropped by Changed, by reading fields and by a new font version.
 */
#include <engine/ui/Text.h>

#include <engine/core/GameObject.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/Fonts.h>

#include <algorithm>

template <> struct EnumNames<FontStyle> {
    static constexpr std::pair<FontStyle, const char*> entries[] = {
        {FontStyle::Normal, "Normal"}, {FontStyle::Bold, "Bold"}, {FontStyle::Italic, "Italic"},
        {FontStyle::BoldAndItalic, "BoldAndItalic"},
    };
};

template <> struct EnumNames<HorizontalWrapMode> {
    static constexpr std::pair<HorizontalWrapMode, const char*> entries[] = {
        {HorizontalWrapMode::Wrap, "Wrap"}, {HorizontalWrapMode::Overflow, "Overflow"}};
};

template <> struct EnumNames<VerticalWrapMode> {
    static constexpr std::pair<VerticalWrapMode, const char*> entries[] = {
        {VerticalWrapMode::Truncate, "Truncate"}, {VerticalWrapMode::Overflow, "Overflow"}};
};

namespace {

float TotalHeight(const std::vector<TextLine>& lines) {
    float height = 0.0f;
    for (const TextLine& line : lines) height += line.height;
    return height;
}

float MaxWidth(const std::vector<TextLine>& lines) {
    float width = 0.0f;
    for (const TextLine& line : lines) width = std::max(width, line.width);
    return width;
}

// Absorbs rounding in summed sizes, so a rectangle sized exactly to its text does not reject it.
constexpr float FIT_SLACK = 1e-3f;

// Characters skipped here still move the pen by their advance.
bool IsDrawnGlyph(char32_t cp) { return cp != U' ' && cp != U'\t'; }

}  // namespace

void Text::Changed() {
    // Must happen for any change that can alter line sizes, or the preferred sizes would keep
    // answering for the old text.
    _measures = Measures{};
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetText(std::string text) {
    if (_text == text) return;
    _text = std::move(text);
    Changed();
}

void Text::SetFont(std::string path) {
    if (_font == path) return;
    _font = std::move(path);
    Changed();
}

void Text::SetFontSize(int size) {
    size = std::max(size, 1);
    if (_fontSize == size) return;
    _fontSize = size;
    Changed();
}

void Text::SetFontStyle(FontStyle style) {
    if (_fontStyle == style) return;
    _fontStyle = style;
    Changed();
}

void Text::SetLineSpacing(float spacing) {
    if (_lineSpacing == spacing) return;
    _lineSpacing = spacing;
    Changed();
}

void Text::SetSupportRichText(bool value) {
    if (_supportRichText == value) return;
    _supportRichText = value;
    Changed();
}

void Text::SetAlignment(TextAnchor anchor) {
    if (_alignment == anchor) return;
    _alignment = anchor;
    // Alignment only moves finished lines within the rectangle, so the measures and the layout
    // stay valid.
    SetVerticesDirty();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    if (_horizontalOverflow == mode) return;
    _horizontalOverflow = mode;
    Changed();
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    if (_verticalOverflow == mode) return;
    _verticalOverflow = mode;
    Changed();
}

void Text::SetResizeTextForBestFit(bool value) {
    if (_bestFit == value) return;
    _bestFit = value;
    Changed();
}

void Text::SetResizeTextMinSize(int size) {
    // The minimum may be set above the maximum, in either order of calls; FitLines sorts the two.
    _bestFitMin = std::max(size, 1);
    Changed();
}

void Text::SetResizeTextMaxSize(int size) {
    _bestFitMax = std::max(size, 1);
    Changed();
}

std::string Text::strippedText() const { return _supportRichText ? RichText::Strip(_text) : _text; }

float Text::WrapWidth() const {
    // A width of 0 tells the line layout not to wrap; preferredWidth passes 0 for the same reason.
    if (_horizontalOverflow != HorizontalWrapMode::Wrap) return 0.0f;
    return GetPixelAdjustedRect().width;
}

std::vector<TextLine> Text::Lines(float fontSize, float wrapWidth) const {
    std::vector<TextGlyph> glyphs = RichText::Parse(_text, fontSize, _supportRichText);
    bool bold = _fontStyle == FontStyle::Bold || _fontStyle == FontStyle::BoldAndItalic;
    bool italic = _fontStyle == FontStyle::Italic || _fontStyle == FontStyle::BoldAndItalic;
    for (TextGlyph& g : glyphs) {
        // The component's style is added to that of the tags and never removes one: a bold tag in
        // an Italic text gives both.
        g.bold = g.bold || bold;
        g.italic = g.italic || italic;
    }
    return LayoutTextLines(glyphs, wrapWidth, fontSize, _lineSpacing);
}

std::vector<TextLine> Text::FitLines(int& size) const {
    Rect r = GetPixelAdjustedRect();
    float wrap = WrapWidth();
    std::vector<TextLine> lines;
    // The parameter is output only; the caller's value is overwritten.
    size = _fontSize;
    if (_bestFit) {
        int low = std::min(_bestFitMin, _bestFitMax), high = std::max(_bestFitMin, _bestFitMax);
        size = low;
        // Goes downwards so the first size that fits is the largest. Each try parses and wraps the
        // whole text, so limits of 10 and 40 can cost 31 layouts, plus one more when none fits.
        for (int s = high; s >= low; --s) {
            std::vector<TextLine> tried = Lines(static_cast<float>(s), wrap);
            bool fitsHeight = TotalHeight(tried) <= r.height + FIT_SLACK;
            // Overflowing lines may run past the sides, so only the height limits them.
            bool fitsWidth =
                _horizontalOverflow == HorizontalWrapMode::Overflow || MaxWidth(tried) <= r.width + FIT_SLACK;
            if (fitsHeight && fitsWidth) {
                size = s;
                lines = std::move(tried);
                break;
            }
        }
        // Empty either because no size fitted, which leaves the smallest, or because the text has
        // no lines; laying out at the chosen size covers both.
        if (lines.empty()) lines = Lines(static_cast<float>(size), wrap);
    } else {
        lines = Lines(static_cast<float>(size), wrap);
    }
    if (_verticalOverflow == VerticalWrapMode::Truncate) {
        float used = 0.0f;
        std::size_t keep = 0;
        for (; keep < lines.size(); ++keep) {
            // Stops at the first line that does not fit, even if a later one would: with height 30
            // and lines of 14, the third would reach 42, so two stay. The first is exempt from the
            // test.
            if (keep > 0 && used + lines[keep].height > r.height + FIT_SLACK) break;
            used += lines[keep].height;
        }
        lines.resize(keep);
    }
    return lines;
}

int Text::renderedFontSize() const {
    int size = _fontSize;
    // Runs the whole layout just for the size; nothing is cached here.
    FitLines(size);
    return size;
}

std::vector<TextLine> Text::renderedLines() const {
    int size = _fontSize;
    return FitLines(size);
}

void Text::DropMeasuresOfAnotherFont() const {
    // The braces fill the first member, so fontVersion has to stay first in Measures; the flags
    // start out false.
    if (_measures.fontVersion != Fonts::version()) _measures = Measures{Fonts::version()};
}

float Text::preferredWidth() const {
    DropMeasuresOfAnotherFont();
    if (!_measures.hasWidth) {
        // Measured unwrapped, so the result does not depend on the rectangle and needs no width
        // remembered with it.
        _measures.width = MaxWidth(Lines(static_cast<float>(_fontSize), 0.0f));
        _measures.hasWidth = true;
    }
    return _measures.width;
}

float Text::preferredHeight() const {
    DropMeasuresOfAnotherFont();
    float wrap = WrapWidth();
    // The rectangle can be resized without a call to Changed, so the wrap width is compared at
    // each request.
    if (!_measures.hasHeight || _measures.heightWrapWidth != wrap) {
        _measures.height = TotalHeight(Lines(static_cast<float>(_fontSize), wrap));
        _measures.heightWrapWidth = wrap;
        _measures.hasHeight = true;
    }
    return _measures.height;
}

template <class Visit>
void Text::ForEachDrawnGlyph(Visit&& visit) const {
    Rect r = GetPixelAdjustedRect();
    std::vector<TextLine> lines = renderedLines();
    float h = TextAnchorHorizontal(_alignment);
    float v = TextAnchorVertical(_alignment);
    float block = TotalHeight(lines);
    // The y axis points up and this is the block's upper edge: for a block of 40 in a height of
    // 100 from 0, v = 1 gives 100, 0.5 gives 70 and 0 gives 40.
    float top = r.yMin() + block + (r.height - block) * v;
    const float ascent = Fonts::Ascent();
    for (const TextLine& line : lines) {
        float bottom = top - line.height;
        // One quad is reused along the line, so a visitor that keeps it must copy it.
        TextGlyphQuad quad;
        // The baseline comes from the line's size, not the glyph's, so characters of mixed sizes
        // share it. A line of 80 in a width of 200 starts 60 in when h is 0.5.
        quad.pen = {r.xMin() + (r.width - line.width) * h, top - ascent * line.size};
        for (const TextGlyph& g : line.glyphs) {
            quad.advance = Fonts::Advance(g.codePoint, g.bold) * g.size;
            if (IsDrawnGlyph(g.codePoint)) {
                quad.codePoint = g.codePoint;
                quad.size = g.size;
                quad.bold = g.bold;
                quad.italic = g.italic;
                quad.color = g.color.value_or(color());
                visit(quad, bottom);
            }
            // Advanced after the visit, so the visitor sees the glyph's left edge.
            quad.pen.x += quad.advance;
        }
        top = bottom;
    }
}

std::vector<TextGlyphQuad> Text::glyphQuads() const {
    std::vector<TextGlyphQuad> quads;
    ForEachDrawnGlyph([&](const TextGlyphQuad& quad, float) { quads.push_back(quad); });
    return quads;
}

const std::vector<TextGlyphQuad>& Text::glyphQuads() {
    // A font change does not dirty the mesh by itself, so it is marked here before mesh() brings
    // it and the glyph list up to date. The returned reference shows new contents after a later
    // rebuild.
    if (_drawnGlyphsFontVersion != Fonts::version()) SetVerticesDirty();
    mesh();
    return _drawnGlyphs;
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    _drawnGlyphs.clear();
    _drawnGlyphsFontVersion = Fonts::version();
    ForEachDrawnGlyph([&](const TextGlyphQuad& q, float lineBottom) {
        // The quad stands on the line's bottom, not on the baseline where the pen is.
        vh.AddRectQuad({q.pen.x, lineBottom}, {q.pen.x + q.advance, lineBottom + q.size}, {0.0f, 0.0f}, {1.0f, 1.0f},
                       q.color);
        // Appended together with its quad, so both lists keep the same order.
        _drawnGlyphs.push_back(q);
    });
}

void Text::VisitFields(FieldVisitor& v) {
    MaskableGraphic::VisitFields(v);
    Visit(v, "text", _text);
    Visit(v, "font", _font);
    Visit(v, "fontSize", _fontSize);
    Visit(v, "fontStyle", _fontStyle);
    Visit(v, "lineSpacing", _lineSpacing);
    Visit(v, "supportRichText", _supportRichText);
    Visit(v, "alignment", _alignment);
    Visit(v, "horizontalOverflow", _horizontalOverflow);
    Visit(v, "verticalOverflow", _verticalOverflow);
    Visit(v, "resizeTextForBestFit", _bestFit);
    Visit(v, "resizeTextMinSize", _bestFitMin);
    Visit(v, "resizeTextMaxSize", _bestFitMax);
    if (v.reading()) {
        // Reading bypasses the setters, so their work is repeated here: stale measures are dropped
        // and the sizes raised to at least 1.
        _measures = Measures{};
        _fontSize = std::max(_fontSize, 1);
        _bestFitMin = std::max(_bestFitMin, 1);
        _bestFitMax = std::max(_bestFitMax, 1);
    }
}
