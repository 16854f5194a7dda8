/*
 * Checks the two sources of font measures: a built-in width model, which is the default and draws
 * nothing, and a TrueType face, which also rasterizes glyphs. The source is shared state behind
 * the static Fonts calls. TrueTypeFonts switches to the face in SetUp, while FontSources starts
 * from the model. The tests compare measures in em with drawn bitmaps in pixels, and check that a
 * failed switch keeps the current source and that World::Reset returns to the model.
 */
#include <engine/loop/World.h>
#include <engine/ui/Fonts.h>
#include <engine/ui/TextLayout.h>

#include <gtest/gtest.h>

#include "tests/support/WorldTest.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

// The real paths also serve as the good half of a pair in the failure cases, so that only one of
// the two files is at fault.
constexpr const char* REGULAR = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The game's face. Without it (SDL_ttf not built in, the font package
// missing) these tests fail with the reason: the app depends on both.
class TrueTypeFonts : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        std::string reason;
        // A fatal failure in SetUp keeps the test body from running, so no test measures the wrong
        // source.
        ASSERT_TRUE(Fonts::UseDefaultTrueType(reason)) << reason;
    }
};

GlyphBitmap Draw(char32_t cp, int pixelSize, bool bold = false) {
    GlyphBitmap bitmap;
    // ASSERT cannot be used in a function that returns a value. On failure the bitmap is still
    // returned, and the caller's own checks go on with it.
    EXPECT_TRUE(Fonts::Rasterize(cp, pixelSize, bold, bitmap)) << "U+" << std::hex << static_cast<int>(cp);
    return bitmap;
}

class FontSources : public WorldTest {};

// The glyph's ink below the baseline, in pixels.
int Descent(const GlyphBitmap& b) { return b.height - b.top; }

}  // namespace

TEST_F(TrueTypeFonts, MeasuresComeFromTheFaceInEm) {
    EXPECT_TRUE(Fonts::usingTrueType());
    // DejaVu's 'm' is about 0.97 em, the model's 0.80.
    EXPECT_GT(Fonts::Advance(U'm', false), 0.9f);
    EXPECT_NE(Fonts::Advance(U'i', false), TextMetrics::Advance(U'i'));
    EXPECT_GT(Fonts::Advance(U'A', true), Fonts::Advance(U'A', false)) << "bold measures with the bold face";
    EXPECT_NE(Fonts::LineHeight(), TextMetrics::LINE_HEIGHT);
    EXPECT_GT(Fonts::Ascent(), 0.5f);
    EXPECT_LT(Fonts::Ascent(), Fonts::LineHeight());

    // A tab is as wide as four spaces, and a line break takes no width.
    EXPECT_FLOAT_EQ(Fonts::Advance(U'\t', false), 4.0f * Fonts::Advance(U' ', false));
    EXPECT_EQ(Fonts::Advance(U'\n', false), 0.0f);
    EXPECT_GT(Fonts::Advance(U'\u20AC', false), 0.3f);  // beyond the flat table of advances
    EXPECT_GT(Fonts::Advance(U'\u4F60', false), 0.0f) << "a character the face lacks still takes room";
}

TEST_F(TrueTypeFonts, GlyphsAreDrawnAgainstTheBaseline) {
    GlyphBitmap a = Draw(U'A', 40);
    // Coverage holds one entry per pixel. This is fatal because the next check dereferences the
    // maximum, which needs a bitmap of the stated size.
    ASSERT_EQ(a.coverage.size(), static_cast<std::size_t>(a.width * a.height));
    EXPECT_GT(*std::max_element(a.coverage.begin(), a.coverage.end()), 200);
    // A capital stands on the baseline and is about 0.73 em high.
    EXPECT_NEAR(a.top, 29, 2);
    // Height and top agree when the ink ends at the baseline, so the descent is 0, give or take a
    // pixel.
    EXPECT_NEAR(Descent(a), 0, 1);
    EXPECT_GE(a.left, 0);
    // The advance is in em, so times 40 it is in pixels. The ink must end within it, with one
    // pixel left for rounding.
    EXPECT_LE(a.left + a.width, static_cast<int>(Fonts::Advance(U'A', false) * 40) + 1);

    EXPECT_GE(Descent(Draw(U'g', 40)), 6) << "a descender reaches below the baseline";
    EXPECT_LE(Draw(U'.', 40).top, 8) << "a full stop sits on the baseline";
    EXPECT_NEAR(Draw(U'A', 80).height, 2 * a.height, 2);
    EXPECT_GT(Draw(U'l', 40, true).width, Draw(U'l', 40).width) << "bold draws with the bold face";
}

TEST_F(TrueTypeFonts, CharactersWithoutAPictureDrawNothing) {
    struct Case {
        const char* name;
        char32_t cp;
        int pixelSize;
    };
    // Besides characters without ink or without a glyph, sizes of 0 and 5000 pixels must be
    // refused.
    const Case cases[] = {
        {"space", U' ', 32},           {"tab", U'\t', 32},         {"line break", U'\n', 32},
        {"lacking", U'\u4F60', 32},    {"no size", U'A', 0},        {"huge size", U'A', 5000},
    };
    for (const Case& c : cases) {
        GlyphBitmap out;
        out.width = 7;  // a caller's earlier glyph must not show through
        EXPECT_FALSE(Fonts::Rasterize(c.cp, c.pixelSize, false, out)) << c.name;
        EXPECT_EQ(out.width, 0) << c.name;
        EXPECT_TRUE(out.coverage.empty()) << c.name;
    }
}

TEST_F(TrueTypeFonts, ManyDrawingSizesKeepDrawingTheSame) {
    // More sizes than the font keeps open: closed faces reopen alike.
    GlyphBitmap first = Draw(U'B', 24);
    // Thirty sizes, 10 to 39. Size 24 comes up on the way, but fifteen others follow it before it
    // is asked for again.
    for (int size = 10; size < 40; ++size) Draw(U'B', size);
    GlyphBitmap again = Draw(U'B', 24);
    EXPECT_EQ(again.coverage, first.coverage);
    EXPECT_EQ(again.top, first.top);
}

TEST_F(FontSources, TheWidthModelIsTheDefaultAndDrawsNothing) {
    EXPECT_FALSE(Fonts::usingTrueType());
    EXPECT_FLOAT_EQ(Fonts::Advance(U'W', true), 0.9f);
    EXPECT_FLOAT_EQ(Fonts::LineHeight(), 1.2f);
    GlyphBitmap out;
    EXPECT_FALSE(Fonts::Rasterize(U'A', 32, false, out));
}

TEST_F(FontSources, AFontThatCannotBeOpenedKeepsTheCurrentSource) {
    const std::filesystem::path junk = std::filesystem::path(testing::TempDir()) / "not-a-font.ttf";
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the font code opens the file.
    std::ofstream(junk) << "these bytes are no font";
    const std::string missing = "/nonexistent/Missing.ttf";
    struct Case {
        const char* name;
        std::string regular;
        std::string bold;
        std::string named;  // what the reason must name
    };
    const Case cases[] = {
        {"missing file", missing, BOLD, missing},
        {"missing bold", REGULAR, missing, missing},
        {"not a font", junk.string(), BOLD, junk.string()},
    };
    // The order matters: nothing in the loop switches back to the model, so the pass that needs it
    // must come first.
    for (bool trueTypeBefore : {false, true}) {
        std::string reason;
        if (trueTypeBefore) {
            ASSERT_TRUE(Fonts::UseDefaultTrueType(reason)) << reason;
        }
        // Taken before the failing calls and compared exactly, to show that the measures did not
        // move either.
        const float advance = Fonts::Advance(U'm', false);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // Cleared so that a path named by an earlier case cannot satisfy the search.
            reason.clear();
            EXPECT_FALSE(Fonts::UseTrueType(c.regular, c.bold, reason));
            EXPECT_NE(reason.find(c.named), std::string::npos) << reason;
            EXPECT_EQ(Fonts::usingTrueType(), trueTypeBefore);
            EXPECT_EQ(Fonts::Advance(U'm', false), advance);
        }
    }
    std::filesystem::remove(junk);
}

TEST_F(TrueTypeFonts, AWorldResetReturnsToTheWidthModel) {
    // Drops the face that SetUp chose, so measures come from the model until a face is chosen
    // again.
    World::Reset();
    EXPECT_FALSE(Fonts::usingTrueType());
    EXPECT_FLOAT_EQ(Fonts::Advance(U'm', false), TextMetrics::Advance(U'm'));
    std::string reason;
    EXPECT_TRUE(Fonts::UseDefaultTrueType(reason)) << "the face opens again after a reset: " << reason;
}
