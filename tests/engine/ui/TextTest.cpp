/*
 * Checks how a label parses rich text, measures itself, breaks lines, picks a best-fit size and
 * places its mesh vertices. Most expected numbers follow from a per-letter advance in em times the
 * font size, and from a line height of 1.2 em. The fixture gives each test a 200 x 100 label at
 * size 20, and the steps of a test build on the settings left by the ones before.
 */
#include <engine/ui/Text.h>

#include <gtest/gtest.h>

#include "tests/engine/ui/UIVisualsSupport.h"
#include "tests/support/WorldTest.h"

#include <functional>

using namespace UIVisuals;

namespace {

class Texts : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Canvas* canvas = MakeRootCanvas();
        text = MakeBox(canvas->transform(), "Label", {0, 0, 200, 100})->gameObject()->AddComponent<Text>();
        text->SetFontSize(20);
    }
    Text* text = nullptr;
};

// Returns the lines as laid out, after wrapping and truncation, so tests can compare breaks and
// dropped lines together.
std::vector<std::string> LineTexts(const Text* text) {
    std::vector<std::string> out;
    for (const TextLine& line : text->renderedLines()) out.push_back(line.text());
    return out;
}

}  // namespace

TEST(RichText, RecognisedTagsAreStrippedAndOthersKept) {
    struct Case {
        const char* input;
        const char* stripped;
    };
    // A tag goes only when it is known, its value parses and, for a closing tag, something is
    // open. The two-digit colour fails to parse, so its closing tag stays as well, whereas an
    // opening tag that is never closed is still stripped.
    const Case cases[] = {
        {"<b><color=#aaff00>Ads:</color></b> ready", "Ads: ready"},
        {"<size=30>Big</size> <i>slant</i> <color=red>r</color><color=#F0F8>s</color>", "Big slant rs"},
        {"<u>under</u>", "<u>under</u>"},
        {"a </b> b", "a </b> b"},
        {"<color=#12>bad</color>", "<color=#12>bad</color>"},
        {"3 < 4 > 2", "3 < 4 > 2"},
        {"<b>unclosed", "unclosed"},
    };
    for (const Case& c : cases) EXPECT_EQ(RichText::Strip(c.input), c.stripped) << c.input;

    // The nested tags must unwind: c comes after both closings and is back at the base size of 10.
    // A glyph outside a colour tag carries no colour at all.
    std::vector<TextGlyph> glyphs = RichText::Parse("a<color=#FF0000><size=40>b</size></color>c", 10.0f);
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_FALSE(glyphs[0].color.has_value());
    EXPECT_EQ(glyphs[1].color, Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(glyphs[1].size, 40.0f);
    EXPECT_FLOAT_EQ(glyphs[2].size, 10.0f);
    // With rich text off, the markup counts as glyphs: 3 for the opening tag, 1 letter and 4 for
    // the closing tag.
    EXPECT_EQ(RichText::Parse("<b>x</b>", 10.0f, false).size(), 8u);
}

TEST_F(Texts, WidthFollowsTheAdvanceTableAndIgnoresTags) {
    text->SetText("Hello");  // H .70, e .55, l .30, l .30, o .55 = 2.4 em
    EXPECT_FLOAT_EQ(text->preferredWidth(), 48.0f);
    EXPECT_FLOAT_EQ(text->preferredHeight(), 24.0f);
    text->SetText("<b>Hel</b><color=#00FFFF>lo</color>");
    EXPECT_FLOAT_EQ(text->preferredWidth(), 48.0f);
    EXPECT_EQ(text->strippedText(), "Hello");
    // The largest glyph sets the height of the line: 40 x 1.2 = 48.
    text->SetText("Hi <size=40>W</size>");  // .7 + .3 + .3 at 20, .9 at 40
    EXPECT_FLOAT_EQ(text->preferredWidth(), 26.0f + 36.0f);
    EXPECT_FLOAT_EQ(text->preferredHeight(), 48.0f);
    text->SetSupportRichText(false);
    EXPECT_GT(text->preferredWidth(), 100.0f);  // the tags are letters now
    // The three bytes are one UTF-8 character, not three letters. Two lines of 24 give the height
    // of 48.
    text->SetText("Ab\n\xE4\xBD\xA0");  // a line break and one wide character
    EXPECT_FLOAT_EQ(text->preferredWidth(), 25.0f);
    EXPECT_FLOAT_EQ(text->preferredHeight(), 48.0f);
}

TEST_F(Texts, PreferredSizesFollowEveryChangeAfterBeingRead) {
    // A label measured, then changed, must measure as a label made that way.
    auto setUp = [](Text* label) {
        label->SetFontSize(20);
        label->SetText("<b>one</b> two three four five six");
    };
    struct Case {
        const char* name;
        std::function<void(Text*)> change;
    };
    const Case cases[] = {
        {"text", [](Text* t) { t->SetText("one two"); }},
        {"font size", [](Text* t) { t->SetFontSize(30); }},
        {"line spacing", [](Text* t) { t->SetLineSpacing(2.0f); }},
        {"rich text off", [](Text* t) { t->SetSupportRichText(false); }},
        {"no wrapping", [](Text* t) { t->SetHorizontalOverflow(HorizontalWrapMode::Overflow); }},
        {"narrower rect", [](Text* t) { RectOf(t->gameObject())->SetSizeDelta({120, 100}); }},
    };
    Transform* canvas = text->canvas()->transform();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Text* measured = MakeBox(canvas, "Measured", {0, 0, 200, 100})->gameObject()->AddComponent<Text>();
        setUp(measured);
        // Reading both sizes before the change is the point of the test: a value stored here and
        // not renewed would show up against the fresh label, which is changed before it is first
        // measured.
        const float width = measured->preferredWidth(), height = measured->preferredHeight();
        c.change(measured);
        Text* fresh = MakeBox(canvas, "Fresh", {0, 0, 200, 100})->gameObject()->AddComponent<Text>();
        setUp(fresh);
        c.change(fresh);
        EXPECT_FLOAT_EQ(measured->preferredWidth(), fresh->preferredWidth());
        EXPECT_FLOAT_EQ(measured->preferredHeight(), fresh->preferredHeight());
        // Guards the table itself: a change that leaves both sizes alone could not reveal a stale
        // value.
        EXPECT_TRUE(fresh->preferredWidth() != width || fresh->preferredHeight() != height) << "a change that shows";
    }
}

TEST_F(Texts, LinesWrapAtSpacesAndTruncateBelowTheRect) {
    // Each "aaaa" is 44 wide at size 20, a space 6: four words make 194 of the 200.
    text->SetText("aaaa aaaa aaaa aaaa aaaa");
    // A fifth word would need 194 + 6 + 44 = 244. The space at the break belongs to neither line.
    EXPECT_EQ(LineTexts(text), (std::vector<std::string>{"aaaa aaaa aaaa aaaa", "aaaa"}));
    EXPECT_FLOAT_EQ(text->preferredHeight(), 48.0f);

    // At 50 wide a second word no longer fits (94), and at 50 high two lines of 24 fit but a third
    // would need 72.
    RectOf(text->gameObject())->SetSizeDelta({50, 50});
    EXPECT_EQ(LineTexts(text), (std::vector<std::string>{"aaaa", "aaaa"}));  // 5 lines, 2 fit
    text->SetVerticalOverflow(VerticalWrapMode::Overflow);
    EXPECT_EQ(LineTexts(text).size(), 5u);

    // Letters are 11 wide, so four take 44 and a fifth would reach 55. The three lines, 72 high,
    // all show because vertical overflow is still on.
    text->SetText("aaaaaaaaaa");  // one word wider than the rect is cut between letters
    EXPECT_EQ(LineTexts(text), (std::vector<std::string>{"aaaa", "aaaa", "aa"}));
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_EQ(LineTexts(text), std::vector<std::string>{"aaaaaaaaaa"});

    // A rect too low for one line still shows the first.
    text->SetVerticalOverflow(VerticalWrapMode::Truncate);
    RectOf(text->gameObject())->SetSizeDelta({50, 5});
    EXPECT_EQ(LineTexts(text).size(), 1u);
}

TEST_F(Texts, BestFitPicksTheLargestSizeThatFits) {
    // Words 2.2 em, spaces 0.3 em. At 27, three words make 194.4 of the 200
    // width and two lines 64.8 of the 100 height; at 28 only two words fit
    // a line and three lines need 100.8.
    text->SetText("aaaa aaaa aaaa aaaa aaaa");
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(10);
    text->SetResizeTextMaxSize(40);
    EXPECT_EQ(text->renderedFontSize(), 27);
    RectOf(text->gameObject())->SetSizeDelta({20, 10});
    EXPECT_EQ(text->renderedFontSize(), 10);
}

TEST_F(Texts, AlignmentPlacesTheGlyphsInTheRect) {
    text->SetText("W");  // 18 wide, 24 high
    text->SetAlignment(TextAnchor::UpperLeft);
    // Vertex 0 is the quad's lower-left corner, measured from the rect's lower-left: the top line
    // starts at 100 - 24 = 76.
    EXPECT_EQ(text->mesh().GetVertex(0).position, Vector3(0, 76, 0));
    text->SetAlignment(TextAnchor::MiddleCenter);
    // Half of the free space on each axis: (200 - 18) / 2 and (100 - 24) / 2.
    EXPECT_EQ(text->mesh().GetVertex(0).position, Vector3(91, 38, 0));
    text->SetAlignment(TextAnchor::LowerRight);
    EXPECT_EQ(text->mesh().GetVertex(0).position, Vector3(182, 0, 0));
    text->SetText("<color=#00FF00>W</color> W");
    // Two letters with four vertices each.
    EXPECT_EQ(text->mesh().currentVertCount(), 8);  // spaces draw nothing
    EXPECT_EQ(text->mesh().GetVertex(0).color, Color(0, 1, 0, 1));
}
