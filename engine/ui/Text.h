#pragma once
#include <engine/ui/MaskableGraphic.h>
#include <engine/ui/TextAnchor.h>
#include <engine/ui/TextLayout.h>
#include <engine/ui/layout/ILayoutElement.h>

#include <string>
#include <vector>

/// One visible character as the renderer draws it: where its pen stands on
/// the baseline in the text's local rectangle space, its size and style.
struct TextGlyphQuad {
    char32_t codePoint = 0;
    /// The font size in local units (best fit and size tags applied).
    float size = 0.0f;
    bool bold = false;
    bool italic = false;
    /// The text's colour, or the glyph's <color> tag.
    Color color = Color::white();
    /// The pen position on the baseline.
    Vector2 pen;
    float advance = 0.0f;
};

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

/// A text drawn in its rectangle, measured with Fonts (the width model by
/// default, the TrueType face when the app chose it; `font` is kept as an
/// asset path and does not pick the face).
///
/// With supportRichText the tags of RichText style the characters and are
/// not measured or drawn. Lines wrap at the rectangle's width with
/// horizontalOverflow Wrap (a rectangle of no width does not wrap); with
/// verticalOverflow Truncate the lines that do not fit the rectangle's
/// height are dropped, except that the first line always shows. With resizeTextForBestFit the font size is the largest
/// whole size between the min and max sizes at which the text fits the
/// rectangle (the min size when none does).
///
/// The mesh is one quad per visible character (spaces and tabs draw
/// nothing), on its line at the alignment's place, its advance wide and one
/// font size high above the line's bottom. The renderer draws the glyphs
/// from glyphQuads(), whose pens are those quads' left edges on the line's
/// baseline.
///
/// Layout: preferredWidth is the widest line without wrapping at fontSize;
/// preferredHeight the height of the lines wrapped at the current width.
class Text : public MaskableGraphic, public ILayoutElement {
public:
    const std::string& text() const { return _text; }
    void SetText(std::string text);
    /// Null-safe spelling for callers holding a C string.
    void SetText(const char* text) { SetText(std::string(text != nullptr ? text : "")); }

    const std::string& font() const { return _font; }
    void SetFont(std::string path);
    int fontSize() const { return _fontSize; }
    /// At least 1.
    void SetFontSize(int size);
    FontStyle fontStyle() const { return _fontStyle; }
    void SetFontStyle(FontStyle style);
    float lineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing);
    bool supportRichText() const { return _supportRichText; }
    void SetSupportRichText(bool value);
    TextAnchor alignment() const { return _alignment; }
    void SetAlignment(TextAnchor anchor);
    HorizontalWrapMode horizontalOverflow() const { return _horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const { return _verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    bool resizeTextForBestFit() const { return _bestFit; }
    void SetResizeTextForBestFit(bool value);
    int resizeTextMinSize() const { return _bestFitMin; }
    void SetResizeTextMinSize(int size);
    int resizeTextMaxSize() const { return _bestFitMax; }
    void SetResizeTextMaxSize(int size);

    /// The text without its rich-text tags (as is without rich text).
    std::string strippedText() const;
    /// The size the text is drawn at (best fit applied).
    int renderedFontSize() const;
    /// The lines as drawn in the current rectangle (wrapped, truncated).
    std::vector<TextLine> renderedLines() const;
    /// The visible characters as drawn, in the order of the mesh's quads,
    /// laid out afresh.
    std::vector<TextGlyphQuad> glyphQuads() const;
    /// The same, kept with the mesh and rebuilt only when it is (or when the
    /// font source changed): what a renderer asks for every frame.
    const std::vector<TextGlyphQuad>& glyphQuads();

    // ILayoutElement
    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    template <class Visit>
    void ForEachDrawnGlyph(Visit&& visit) const;
    std::vector<TextLine> Lines(float fontSize, float wrapWidth) const;
    std::vector<TextLine> FitLines(int& size) const;
    float WrapWidth() const;
    void Changed();
    void DropMeasuresOfAnotherFont() const;

    // Layout asks for the preferred sizes several times a pass; measuring
    // parses and wraps the whole text. Every input of the measures but the
    // wrap width goes through Changed() (or the field reader), which drops
    // them; the height also remembers the width it was wrapped at, and both
    // the font they were taken with.
    struct Measures {
        int fontVersion = 0;
        bool hasWidth = false;
        bool hasHeight = false;
        float width = 0.0f;
        float height = 0.0f;
        float heightWrapWidth = 0.0f;
    };
    mutable Measures _measures;
    // Filled with the mesh.
    std::vector<TextGlyphQuad> _drawnGlyphs;
    int _drawnGlyphsFontVersion = 0;

    std::string _text;
    std::string _font;
    int _fontSize = 14;
    FontStyle _fontStyle = FontStyle::Normal;
    float _lineSpacing = 1.0f;
    bool _supportRichText = true;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode _horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode _verticalOverflow = VerticalWrapMode::Truncate;
    bool _bestFit = false;
    int _bestFitMin = 10;
    int _bestFitMax = 40;
};
