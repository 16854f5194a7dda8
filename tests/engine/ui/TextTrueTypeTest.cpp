/*
 * Checks label layout with real TrueType measures beside the built-in width model. The font source
 * is chosen through Fonts and is shared by all labels, so switching it affects labels that already
 * exist. Expected widths are summed letter by letter from Fonts::Advance and compared with what
 * Text reports for lines, best-fit sizes and glyph quads. Glyph quads are also held against the
 * mesh vertices, since both must describe the same layout.
 */
#include <engine/ui/Fonts.h>
#include <engine/ui/Text.h>

#include <gtest/gtest.h>

#include "tests/engine/ui/UIVisualsSupport.h"
#include "tests/support/WorldTest.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace UIVisuals;

namespace {

// A 200 × 100 label on a root canvas, measured with the source the test
// picks.
class TextFonts : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        canvas = MakeRootCanvas();
    }
    // Returns void because the fatal ASSERT macros demand it; the reason filled in by the failed
    // call becomes the message.
    void UseTrueType() {
        std::string reason;
        ASSERT_TRUE(Fonts::UseDefaultTrueType(reason)) << reason;
    }
    // Adds another label on each call, so a test can compare several on one canvas. The default
    // box is 200 x 100.
    Text* MakeText(const std::string& content, int size, Rect box = {0, 0, 200, 100}) {
        Text* text = MakeBox(canvas->transform(), "Label", box)->gameObject()->AddComponent<Text>();
        text->SetFontSize(size);
        text->SetText(content);
        return text;
    }
    Canvas* canvas = nullptr;
};

// Sums the heights line by line, as sizes may differ between lines; no lines give zero.
float TotalHeight(const std::vector<TextLine>& lines) {
    float height = 0.0f;
    for (const TextLine& line : lines) height += line.height;
    return height;
}

// Adds up the regular, not bold, advances in em and scales them by the size. It walks bytes, so it
// suits ASCII only, and the cast keeps a char from turning negative on its way to a code point.
float WidthAt(const std::string& word, float size) {
    float width = 0.0f;
    for (char c : word) width += Fonts::Advance(static_cast<unsigned char>(c), false) * size;
    return width;
}

void ExpectSameQuads(const std::vector<TextGlyphQuad>& actual, const std::vector<TextGlyphQuad>& expected) {
    // Fatal, because the loop below indexes both lists by the length of the first.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].codePoint, expected[i].codePoint) << i;
        EXPECT_EQ(actual[i].pen, expected[i].pen) << i;
        EXPECT_EQ(actual[i].advance, expected[i].advance) << i;
        EXPECT_EQ(actual[i].size, expected[i].size) << i;
        EXPECT_EQ(actual[i].color, expected[i].color) << i;
        EXPECT_EQ(actual[i].bold, expected[i].bold) << i;
    }
}

}  // namespace

TEST_F(TextFonts, TrueTypeMeasuresAreTheFacesAndScaleLinearly) {
    UseTrueType();
    Text* small = MakeText("Hello, World", 20);
    // The wider box keeps the larger text on one line; a wrap would spoil the comparison of
    // doubled width and height.
    Text* large = MakeText("Hello, World", 40, {0, 0, 600, 100});
    EXPECT_FLOAT_EQ(small->preferredWidth(), WidthAt("Hello, World", 20));
    float modelWidth = 0.0f;
    for (char c : std::string("Hello, World")) modelWidth += TextMetrics::Advance(static_cast<unsigned char>(c)) * 20;
    // The face must differ from the width model by more than a unit, or the test could not tell
    // which of the two was used.
    EXPECT_GT(std::abs(small->preferredWidth() - modelWidth), 1.0f);
    EXPECT_FLOAT_EQ(large->preferredWidth(), 2.0f * small->preferredWidth());
    EXPECT_FLOAT_EQ(small->preferredHeight(), Fonts::LineHeight() * 20.0f);
    EXPECT_FLOAT_EQ(large->preferredHeight(), 2.0f * small->preferredHeight());
    EXPECT_GT(MakeText("<b>Hello, World</b>", 20)->preferredWidth(), small->preferredWidth());
}

TEST_F(TextFonts, MeasuresTakenBeforeTheFontChangesAreNotReused) {
    Text* text = MakeText("Hello, World", 20);
    // This read gives the label a measure to hold on to before the source changes beneath it. No
    // setter of the label is called afterwards, so the new widths must come from noticing the
    // switch, in both directions.
    const float modelWidth = text->preferredWidth();
    UseTrueType();
    EXPECT_FLOAT_EQ(text->preferredWidth(), WidthAt("Hello, World", 20));
    Fonts::UseWidthModel();
    EXPECT_FLOAT_EQ(text->preferredWidth(), modelWidth);
}

TEST_F(TextFonts, TrueTypeLinesWrapGreedilyAtTheFacesWidths) {
    UseTrueType();
    Text* text = MakeText("The quick brown fox jumps over the lazy dog and runs far away", 20);
    // Without this the lines below the rect would be dropped and the check would not see the whole
    // text.
    text->SetVerticalOverflow(VerticalWrapMode::Overflow);
    std::vector<TextLine> lines = text->renderedLines();
    // Three lines give at least two breaks to examine.
    ASSERT_GE(lines.size(), 3u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string line = lines[i].text();
        EXPECT_LE(lines[i].width, 200.0f + 1e-3f) << line;
        // The last line has no successor to compare with.
        if (i + 1 == lines.size()) continue;
        // The next line's first word would not have fitted on this one.
        std::string next = lines[i + 1].text();
        // When the next line is a single word, find returns npos and substr takes the whole line.
        std::string word = next.substr(0, next.find(' '));
        // The space counts too, since it would stand between the line and the pulled-up word.
        EXPECT_GT(lines[i].width + WidthAt(" " + word, 20), 200.0f) << line << " | " << word;
    }
    EXPECT_EQ(text->renderedLines().size(), lines.size()) << "laying out again gives the same lines";
}

TEST_F(TextFonts, TrueTypeBestFitPicksTheLargestSizeThatFits) {
    UseTrueType();
    const std::string words = "Collect the chest to open it";
    // The boxes differ in shape, so that height limits some sizes and width others.
    for (Rect box : {Rect{0, 0, 200, 100}, Rect{0, 0, 300, 60}, Rect{0, 0, 90, 200}}) {
        SCOPED_TRACE(box.width);
        Text* text = MakeText(words, 14, box);
        text->SetResizeTextForBestFit(true);
        text->SetResizeTextMinSize(4);
        text->SetResizeTextMaxSize(80);
        const int size = text->renderedFontSize();
        // A result strictly between the limits was not clamped, so the next size up is one that
        // best fit could have chosen.
        ASSERT_GT(size, 4);
        ASSERT_LT(size, 80);
        EXPECT_EQ(text->renderedFontSize(), size) << "stable";

        Text* atSize = MakeText(words, size, box);
        EXPECT_LE(TotalHeight(atSize->renderedLines()), box.height + 1e-3f);
        Text* oneLarger = MakeText(words, size + 1, box);
        // Truncation would drop the lines that do not fit and hide the very overflow looked for.
        oneLarger->SetVerticalOverflow(VerticalWrapMode::Overflow);
        // Too much total height or a single line that is too wide is enough to count as not
        // fitting.
        bool overflows = TotalHeight(oneLarger->renderedLines()) > box.height;
        for (const TextLine& line : oneLarger->renderedLines()) overflows = overflows || line.width > box.width;
        EXPECT_TRUE(overflows) << "size " << size + 1 << " would have fitted";
    }
}

TEST_F(TextFonts, GlyphQuadsStandOnTheMeshQuadsBaselines) {
    struct Case {
        const char* name;
        bool trueType;
        TextAnchor alignment;
    };
    const Case cases[] = {
        {"model, upper left", false, TextAnchor::UpperLeft},
        {"model, middle centre", false, TextAnchor::MiddleCenter},
        {"TrueType, upper left", true, TextAnchor::UpperLeft},
        {"TrueType, middle centre", true, TextAnchor::MiddleCenter},
        {"TrueType, lower right", true, TextAnchor::LowerRight},
    };
    const Color red(1, 0, 0, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.trueType) UseTrueType();
        // Four letters and a space on the first line and three letters on the second make 7 quads
        // and 28 vertices.
        Text* text = MakeText("Ab <color=#FF0000>cd</color>\nefg", 20);
        text->SetAlignment(c.alignment);
        std::vector<TextGlyphQuad> quads = text->glyphQuads();
        std::vector<TextLine> lines = text->renderedLines();
        ASSERT_EQ(lines.size(), 2u);
        ASSERT_EQ(quads.size(), 7u) << "spaces have no quad";
        ASSERT_EQ(text->mesh().currentVertCount(), 28);

        // The mesh quad spans the full line height while the pen stands on the baseline, so the
        // pen lies above the quad's bottom by the part of the line below the ascent.
        const float descent = (Fonts::LineHeight() - Fonts::Ascent()) * 20.0f;
        for (std::size_t i = 0; i < quads.size(); ++i) {
            const TextGlyphQuad& q = quads[i];
            // Quad i owns vertices 4i to 4i + 3, of which the first is the lower-left and the
            // third the upper-right corner.
            Vector3 lowerLeft = text->mesh().GetVertex(static_cast<int>(4 * i)).position;
            Vector3 upperRight = text->mesh().GetVertex(static_cast<int>(4 * i + 2)).position;
            EXPECT_FLOAT_EQ(q.pen.x, lowerLeft.x) << i;
            EXPECT_NEAR(q.pen.y - lowerLeft.y, descent, 1e-3f) << i;
            EXPECT_NEAR(upperRight.x - lowerLeft.x, q.advance, 1e-3f) << i;
            // Fonts::Advance answers for the source now in use, so one check serves the model rows
            // and the TrueType rows.
            EXPECT_FLOAT_EQ(q.advance, Fonts::Advance(q.codePoint, false) * 20.0f) << i;
            EXPECT_EQ(q.color, (q.codePoint == U'c' || q.codePoint == U'd') ? red : text->color()) << i;
        }

        // The alignment places each line's pens across its rectangle.
        const float h = TextAnchorHorizontal(c.alignment), v = TextAnchorVertical(c.alignment);
        // The free height is shared out by v: at 1 the block's top is at 100, and at 0 it is at
        // the block's own height. The first baseline lies one ascent below that top.
        const float block = TotalHeight(lines);
        EXPECT_NEAR(quads[0].pen.x, (200.0f - lines[0].width) * h, 1e-3f);
        // Quad 4 is the e that opens the second line and quad 6 the g that ends it, since the
        // space has no quad to shift the count.
        EXPECT_NEAR(quads[4].pen.x, (200.0f - lines[1].width) * h, 1e-3f);
        EXPECT_NEAR(quads[6].pen.x + quads[6].advance, quads[4].pen.x + lines[1].width, 1e-3f);
        EXPECT_NEAR(quads[0].pen.y, block + (100.0f - block) * v - Fonts::Ascent() * 20.0f, 1e-3f);
        EXPECT_NEAR(quads[0].pen.y - quads[4].pen.y, lines[0].height, 1e-3f);
        // Rows that want the model do not select it themselves, so each pass hands it back.
        Fonts::UseWidthModel();
    }
}

TEST_F(TextFonts, GlyphsOfMixedSizesShareTheLinesBaseline) {
    UseTrueType();
    Text* text = MakeText("a<size=40>B</size><b>c</b>", 20);
    std::vector<TextGlyphQuad> quads = text->glyphQuads();
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_FLOAT_EQ(quads[1].pen.y, quads[0].pen.y);
    EXPECT_FLOAT_EQ(quads[2].pen.y, quads[0].pen.y);
    // The largest glyph places the baseline for the whole line: its ascent at size 40 is taken
    // from the top at 100, and the smaller letters stand on the same height.
    EXPECT_NEAR(quads[0].pen.y, 100.0f - Fonts::Ascent() * 40.0f, 1e-3f);
    EXPECT_FLOAT_EQ(quads[1].size, 40.0f);
    EXPECT_TRUE(quads[2].bold);
    // Bold has an advance of its own, looked up with the flag set.
    EXPECT_FLOAT_EQ(quads[2].advance, Fonts::Advance(U'c', true) * 20.0f);
    EXPECT_NEAR(quads[2].pen.x, quads[1].pen.x + quads[1].advance, 1e-3f);
}

TEST_F(TextFonts, GlyphQuadsKeptWithTheMeshFollowEveryChange) {
    struct Case {
        const char* name;
        std::function<void(Text*)> change;
    };
    // The last row leaves the label untouched and changes only the shared source, so no setter can
    // tell the label that its quads are out of date.
    const Case cases[] = {
        {"text", [](Text* t) { t->SetText("other words"); }},
        {"font size", [](Text* t) { t->SetFontSize(26); }},
        {"alignment", [](Text* t) { t->SetAlignment(TextAnchor::LowerRight); }},
        {"colour", [](Text* t) { t->SetColor(Color(0, 0, 1, 1)); }},
        {"rect", [](Text* t) { RectOf(t->gameObject())->SetSizeDelta({90, 100}); }},
        {"font source", [](Text*) { Fonts::UseWidthModel(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Selected on each pass, before the label is made, so that every row starts from the same
        // source.
        UseTrueType();
        Text* text = MakeText("Ab <b>cd</b> efg", 20);
        // The result is dropped on purpose: without this call there would be no earlier quads that
        // could wrongly survive the change.
        text->glyphQuads();  // kept now
        c.change(text);
        // std::as_const calls through a const reference, and its result is the reference for what
        // the plain call returns after the change.
        ExpectSameQuads(text->glyphQuads(), std::as_const(*text).glyphQuads());
    }
}
