/*
 * Checks float colours against hex text, byte colours and HSV, along with their arithmetic.
 * Conversions to bytes clamp and round, whereas float arithmetic may leave the 0 to 1 range. Most
 * expectations compare whole colours, alpha included.
 */
#include <engine/math/Color.h>
#include <engine/math/Color32.h>

#include <gtest/gtest.h>

#include <string>

TEST(Color, HexTextRoundTrips) {
    struct Case { const char* in; const char* out; };
    // The leading hash and the alpha pair are optional on input, and letter case is ignored.
    // Output has no hash, is upper case and spells out alpha, with FF where none was given.
    for (auto [in, out] : {Case{"#FF000080", "FF000080"}, Case{"#00ff00", "00FF00FF"}, Case{"123456", "123456FF"},
                           Case{"#0A0b0C0d", "0A0B0C0D"}}) {
        SCOPED_TRACE(in);
        std::optional<Color> c = Color::FromHex(in);
        ASSERT_TRUE(c.has_value());
        EXPECT_EQ(c->ToHex(), out);
    }
    EXPECT_EQ(*Color::FromHex("#FF8000"), Color(1.0f, 128.0f / 255.0f, 0.0f, 1.0f));
    EXPECT_EQ(Color::magenta().ToHexRGB(), "FF00FF");
}

TEST(Color, MalformedHexIsRejected) {
    // "#12 456" has a valid length and fails on its space. "##123456" has eight characters in all
    // but may not pass as eight digits.
    for (const char* text : {"", "#", "#FFF", "#FFFFF", "#FFFFFFF", "#FFFFFFFFF", "#GG0000", "#12 456", "##123456"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Color::FromHex(text).has_value());
    }
}

TEST(Color, BytesClampAndRoundToTheNearest) {
    Color32 c = Color(1.5f, -0.2f, 0.5f, 0.25f);
    EXPECT_EQ(c, Color32(255, 0, 128, 64));
    // In float both 0.5 * 255 and 0.3 * 255 land on a half, 127.5 and 76.5. They become 128 (80)
    // and 76 (4C), so ties go to the even byte.
    EXPECT_EQ(Color(2, 0.5f, 0.3f, 1).ToHex(), "FF804CFF");
    Color back = Color32(255, 0, 51, 255);
    EXPECT_EQ(back, Color(1, 0, 0.2f, 1));
    // Alpha is 127.5 halfway and comes out as 127: byte interpolation drops the fraction, unlike
    // the conversion above.
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {200, 100, 50, 255}, 0.5f), Color32(100, 50, 25, 127));
}

TEST(Color, ArithmeticIsPerChannel) {
    EXPECT_EQ(Color(0.5f, 1, 0.25f, 1) * Color(0.5f, 0.5f, 1, 0.5f), Color(0.25f, 0.5f, 0.25f, 0.5f));
    // Alpha adds up like the other channels, to 2, and is not clamped.
    EXPECT_EQ(Color::red() + Color::blue(), Color(1, 0, 1, 2));
    EXPECT_EQ(Color::white() * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 2.0f), Color::white());
    EXPECT_EQ(Color::Lerp(Color::clear(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
}

TEST(Color, HsvConversionsCoverTheHueCircle) {
    struct Case { float h, s, v; Color rgb; };
    // Hue 1 wraps round to red, and with zero saturation the hue has no effect.
    for (auto c : {Case{0, 1, 1, Color::red()}, Case{1.0f / 3.0f, 1, 1, Color::green()},
                   Case{2.0f / 3.0f, 1, 1, Color::blue()}, Case{0.5f, 1, 1, Color::cyan()},
                   Case{5.0f / 6.0f, 1, 1, Color::magenta()}, Case{0.25f, 0, 0.5f, Color::gray()},
                   Case{1.0f, 1, 1, Color::red()}}) {
        SCOPED_TRACE(std::to_string(c.h));
        Color rgb = Color::HSVToRGB(c.h, c.s, c.v);
        EXPECT_NEAR(rgb.r, c.rgb.r, 1e-5f);
        EXPECT_NEAR(rgb.g, c.rgb.g, 1e-5f);
        EXPECT_NEAR(rgb.b, c.rgb.b, 1e-5f);
        EXPECT_EQ(rgb.a, 1.0f);
    }
    float h, s, v;
    Color::RGBToHSV(Color(0.2f, 0.4f, 0.8f), h, s, v);
    Color again = Color::HSVToRGB(h, s, v);
    EXPECT_NEAR(again.r, 0.2f, 1e-5f);
    EXPECT_NEAR(again.g, 0.4f, 1e-5f);
    EXPECT_NEAR(again.b, 0.8f, 1e-5f);
}
