/*
 * Checks how values become text and how text becomes numbers again. Most tests build a table of
 * rows and pass it to CheckAll, which compares each row's finished text with the expected one. The
 * round-trip test pairs FloatToString with ParseFloat and DoubleToString with ParseDouble, so a
 * value must survive the trip out and back. Other tests cover formats that must throw and a
 * process locale with a decimal comma, which must change nothing. That locale is shared by the
 * whole process, so the test that sets it puts it back before it asserts.
 */
#include <engine/text/Format.h>

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace {

struct Money {
    int cents;
    // Integer division drops the odd cents, so Money{1250} reads "12$".
    std::string ToString() const { return std::to_string(cents / 100) + "$"; }
};

// Has no ToString, so Format falls back to the number behind the enumerator: Tier::Silver prints
// as 5.
enum class Tier { Bronze, Silver = 5 };
enum class Side { Left, Right };
// A free function found for the enum, where Money supplies a member. Without it Side::Right would
// be expected to print as its number, 1, like a Tier.
std::string ToString(Side side) { return side == Side::Left ? "Left" : "Right"; }

// One row of a table. The actual text is computed while the table is being built, so a Format call
// that throws ends the test before CheckAll has compared a single row.
struct Case {
    // Only a label for the failure message. It is never handed to Format, which is why rows may
    // say "bool" or "1e20f" here.
    const char* format;
    std::string expected;
    std::string actual;
};

void CheckAll(std::initializer_list<Case> cases) {
    // EXPECT rather than ASSERT, so one wrong row does not hide the rows after it.
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << "format \"" << c.format << "\"";
}

}  // namespace

TEST(Format, IndexedArgumentsAndEscapes) {
    // Braces pair up from the left: "{{{0}}}" is an escaped brace, then the item, then an escaped
    // brace, which gives "{x}". Arguments may repeat, come in any order or go unused, and an index
    // may have several digits. A space is accepted after the index but not before it: "{ 0}" is
    // among the malformed formats below.
    CheckAll({
        {"{0}/{1} Left", "3/10 Left", Format("{0}/{1} Left", 3, 10)},
        {"{1} {0} {1}", "b a b", Format("{1} {0} {1}", "a", "b")},
        {"{{0}} {0}", "{0} 7", Format("{{0}} {0}", 7)},
        {"{{{0}}}", "{x}", Format("{{{0}}}", "x")},
        {"}}{{", "}{", Format("}}{{")},
        {"no items", "no items", Format("no items", 1, 2)},
        {"{0 }", "5", Format("{0 }", 5)},
        {"{10}", "k", Format("{10}", 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, "k")},
    });
}

TEST(Format, ArgumentKindsPrintTheirDefaultText) {
    const std::string owned = "owned";
    const char* nullText = nullptr;
    // UINT64_MAX has to stay unsigned on its way through, since as a signed 64-bit value it would
    // print as -1. A char prints as a character and not as its code, and both kinds of null print
    // as empty text.
    CheckAll({
        {"bool", "True False", Format("{0} {1}", true, false)},
        {"ints", "-42 18446744073709551615 7", Format("{0} {1} {2}", -42LL, UINT64_MAX, static_cast<short>(7))},
        {"texts", "owned view lit c", Format("{0} {1} {2} {3}", owned, std::string_view("view"), "lit", 'c')},
        {"null", "[][]", Format("[{0}][{1}]", nullptr, nullText)},
        {"ToString", "12$ Right", Format("{0} {1}", Money{1250}, Side::Right)},
        {"enum", "5", Format("{0}", Tier::Silver)},
        {"runtime list", "2-x", FormatArgs("{0}-{1}", std::vector<FormatArg>{2, "x"})},
    });
}

TEST(Format, PlainFloatsAreTheShortestTextThatReadsBack) {
    // A float must be printed as a float: widened to double, 0.1f would need many more digits to
    // read back. The rows also pin where the exponent form starts: at 1e9 for float, at 1e15 for
    // double, and below 0.0001 for small values. The exponent has a sign and at least two digits,
    // as in "1E+09".
    CheckAll({
        {"0.1f", "0.1", Format("{0}", 0.1f)},
        {"1.99f", "1.99", Format("{0}", 1.99f)},
        {"100f", "100", Format("{0}", 100.0f)},
        {"1e20f", "1E+20", Format("{0}", 1e20f)},
        {"-1.5f", "-1.5", Format("{0}", -1.5f)},
        {"0f", "0", Format("{0}", 0.0f)},
        {"-0f", "-0", Format("{0}", -0.0f)},
        {"1e8f", "100000000", Format("{0}", 1e8f)},
        {"1e9f", "1E+09", Format("{0}", 1e9f)},
        {"0.0001f", "0.0001", Format("{0}", 0.0001f)},
        {"0.00001f", "1E-05", Format("{0}", 0.00001f)},
        {"1/3f", "0.33333334", Format("{0}", 1.0f / 3.0f)},
        {"max", "3.4028235E+38", Format("{0}", std::numeric_limits<float>::max())},
        {"0.1", "0.1", Format("{0}", 0.1)},
        {"0.1+0.2", "0.30000000000000004", Format("{0}", 0.1 + 0.2)},
        {"1e15", "1E+15", Format("{0}", 1e15)},
        {"1e14", "100000000000000", Format("{0}", 1e14)},
        {"nan", "NaN", Format("{0}", std::nanf(""))},
        {"-inf", "-Infinity", Format("{0}", -std::numeric_limits<double>::infinity())},
    });
}

TEST(Format, FloatTextsReadBackExactly) {
    // Walk many magnitudes and awkward bit patterns.
    uint32_t bits = 0x00000001u;
    // The unsigned arithmetic wraps at 32 bits, and these constants give a sequence that repeats
    // only after all 2^32 patterns, so no value is tested twice. The start, 1, is the smallest
    // positive subnormal float.
    for (int i = 0; i < 20000; ++i, bits = bits * 1664525u + 1013904223u) {
        float value;
        std::memcpy(&value, &bits, sizeof value);
        // Infinities and NaNs are left out. Many bit patterns are NaN but they share one text, so
        // their bits could not be compared afterwards.
        if (!std::isfinite(value)) continue;
        const std::string text = FloatToString(value);
        const auto back = ParseFloat(text);
        // Fatal, because the next line dereferences the optional, and because one bad value should
        // stop the walk instead of reporting thousands.
        ASSERT_TRUE(back.has_value()) << text;
        // Compares bits, since == would accept 0 where -0 was written.
        ASSERT_EQ(std::memcmp(&*back, &value, sizeof value), 0) << text;
    }
    // Includes both ends of the double range: 5e-324 is the smallest positive subnormal and
    // 1.7976931348623157e308 the largest finite value.
    for (double value : {0.1, 1.0 / 3.0, 123456.789e-300, 5e-324, 1.7976931348623157e308, -2.5}) {
        const auto back = ParseDouble(DoubleToString(value));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, value);
    }
}

TEST(Format, ZeroPaddingPatterns) {
    // The zeros give a minimum number of digits, never a maximum, and the sign is not counted: -5
    // becomes "-05" and 123 stays whole. Halves round away from zero, so 2.5 gives "03" and -2.5
    // gives "-03". A value that rounds to zero loses its sign, as -0.2 does.
    CheckAll({
        {"{0:00}", "05", Format("{0:00}", 5)},
        {"{0:00} of 123", "123", Format("{0:00}", 123)},
        {"{0:000}", "007", Format("{0:000}", 7)},
        {"{0:00} negative", "-05", Format("{0:00}", -5)},
        {"{0:00} zero", "00", Format("{0:00}", 0)},
        {"{0}:{1:00}:{2:00}", "1:02:09", Format("{0}:{1:00}:{2:00}", 1, 2, 9)},
        {"{0:00} float rounds half away", "03", Format("{0:00}", 2.5f)},
        {"{0:00} float below half", "02", Format("{0:00}", 2.49f)},
        {"{0:00} negative half", "-03", Format("{0:00}", -2.5f)},
        {"{0:00} tiny negative", "00", Format("{0:00}", -0.2f)},
        {"{0:00} 59.5", "60", Format("{0:00}", 59.5)},
        {"{0:0} of 9.99", "10", Format("{0:0}", 9.99f)},
    });
}

TEST(Format, DecimalPatterns) {
    // Rounding has to go by the shortest decimal text and not by the stored binary value. 2.675f
    // is stored slightly below 2.675 and 1.005 slightly below 1.005, yet they must give "2.68" and
    // "1.01". A 0 always prints a digit while a # prints none for an insignificant zero, so "#.##"
    // turns 0.5 into ".5" and 0 into empty text. Letters such as x and s are copied as they stand.
    CheckAll({
        {"{0:0.0}", "3.0", Format("{0:0.0}", 3)},
        {"{0:0.0} float", "0.1", Format("{0:0.0}", 0.05f)},
        {"{0:0.00}", "2.68", Format("{0:0.00}", 2.675f)},
        {"{0:0.00} double", "1.01", Format("{0:0.00}", 1.005)},
        {"{0:0.00} carry", "10.00", Format("{0:0.00}", 9.999f)},
        {"{0:0.#}", "1.5", Format("{0:0.#}", 1.5f)},
        {"{0:0.#} drops zero", "2", Format("{0:0.#}", 2.0f)},
        {"{0:0.#} rounds", "0.3", Format("{0:0.#}", 0.25f)},
        {"{0:#.##}", "3.14", Format("{0:#.##}", 3.14159)},
        {"{0:#.##} below one", ".5", Format("{0:#.##}", 0.5f)},
        {"{0:#.##} zero", "", Format("{0:#.##}", 0)},
        {"{0:0.0#}", "1.25", Format("{0:0.0#}", 1.25f)},
        {"{0:0.0#} pads", "1.0", Format("{0:0.0#}", 1)},
        {"{0:#,##0}", "1,234,567", Format("{0:#,##0}", 1234567)},
        {"{0:#,##0.00}", "-1,234.50", Format("{0:#,##0.00}", -1234.5)},
        {"{0:x0.0s}", "x1.5s", Format("{0:x0.0s}", 1.5f)},
        {"{0:0.00} negative to zero", "0.00", Format("{0:0.00}", -0.001)},
        {"{0:0.0} nan", "NaN", Format("{0:0.0}", std::nanf(""))},
    });
}

TEST(Format, StandardSpecifiers) {
    // F without a digit count means two decimals. D counts digits without the sign, so -42 under
    // D3 is "-042". The smallest int64_t is the edge case for the sign: its magnitude,
    // 9223372036854775808, does not fit in an int64_t, so it cannot simply be negated.
    CheckAll({
        {"{0:F2}", "3.14", Format("{0:F2}", 3.14159f)},
        {"{0:F2} int", "5.00", Format("{0:F2}", 5)},
        {"{0:F0}", "3", Format("{0:F0}", 2.5)},
        {"{0:F1} negative", "-0.1", Format("{0:F1}", -0.05f)},
        {"{0:f3}", "0.125", Format("{0:f3}", 0.125)},
        {"{0:F}", "1.50", Format("{0:F}", 1.5)},
        {"{0:N0}", "1,234,568", Format("{0:N0}", 1234567.5)},
        {"{0:N2}", "-1,234.57", Format("{0:N2}", -1234.567)},
        {"{0:N0} small", "999", Format("{0:N0}", 999)},
        {"{0:N2} zero", "0.00", Format("{0:N2}", 0.0f)},
        {"{0:D3}", "007", Format("{0:D3}", 7)},
        {"{0:D3} negative", "-042", Format("{0:D3}", -42)},
        {"{0:D2} wide", "12345", Format("{0:D2}", 12345)},
        {"{0:D} zero", "0", Format("{0:D}", 0)},
        {"{0:D21} unsigned", "018446744073709551615", Format("{0:D21}", UINT64_MAX)},
        {"{0:D} min", "-9223372036854775808", Format("{0:D}", std::numeric_limits<int64_t>::min())},
    });
}

TEST(Format, SpecifiersOnTextsAndBoolsAreIgnored) {
    CheckAll({
        {"{0:00}", "abc", Format("{0:00}", "abc")},
        {"{0:F2}", "True", Format("{0:F2}", true)},
    });
}

TEST(Format, MalformedFormatsThrowNamingTheFormat) {
    // Each is tried with two arguments, 1.5 and 2, so "{2}" is one past the end. "{99999999999}"
    // is an index too large for a 32-bit int.
    const char* bad[] = {"{2}",   "{0",   "{0:00", "0}",   "{}",     "{a}",      "{-1}", "{ 0}",
                         "{0:X}", "{0:P}", "{0:0%}", "{0:0,}", "{99999999999}", "{0,5}"};
    for (const char* format : bad) {
        try {
            (void)Format(format, 1.5, 2);
            ADD_FAILURE() << "no exception for \"" << format << "\"";
        } catch (const std::invalid_argument& e) {
            // The message must quote the whole format, so that a caller can tell which text was at
            // fault.
            EXPECT_NE(std::string(e.what()).find(format), std::string::npos) << e.what();
        }
    }
    // D is for integers only: a float is refused, not rounded.
    EXPECT_THROW((void)Format("{0:D2}", 1.5f), std::invalid_argument);
    EXPECT_THROW((void)Format("{0}"), std::invalid_argument);
}

TEST(Format, IgnoresTheProcessLocale) {
    // A locale with a decimal comma, when the machine has one.
    const char* old = std::setlocale(LC_ALL, nullptr);
    // Copied at once, because later setlocale calls may overwrite the string the pointer refers
    // to.
    const std::string saved = old != nullptr ? old : "C";
    // The second locale is tried only when the first is missing. A failed setlocale changes
    // nothing, so the skip has nothing to restore.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr && std::setlocale(LC_ALL, "fr_FR.UTF-8") == nullptr) {
        GTEST_SKIP() << "no locale with a decimal comma installed";
    }
    const std::string text = Format("{0} {1:0.00} {2:N1}", 1.5f, 2.25, 1234.5);
    const auto parsed = ParseFloat("1.5");
    // Restored before the checks: a failing ASSERT returns at once and would leave the foreign
    // locale to the tests that follow.
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(text, "1.5 2.25 1,234.5");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, 1.5f);
}

TEST(NumberParse, InvariantTextsOnly) {
    struct FloatCase {
        const char* text;
        std::optional<float> expected;
    };
    // Spaces around the number are allowed, spaces inside are not, and the whole text must be used
    // up, so "1.5f" fails. "1e39" is beyond the largest float, about 3.4e38, and yields no value
    // instead of infinity.
    for (const FloatCase& c : {FloatCase{"1.5", 1.5f}, FloatCase{"  -2.25 ", -2.25f}, FloatCase{"+3", 3.0f},
                               FloatCase{".5", 0.5f}, FloatCase{"5.", 5.0f}, FloatCase{"1E+20", 1e20f},
                               FloatCase{"1e-5", 1e-5f}, FloatCase{"0.1", 0.1f}, FloatCase{"-0", -0.0f},
                               FloatCase{"Infinity", std::numeric_limits<float>::infinity()},
                               FloatCase{"-infinity", -std::numeric_limits<float>::infinity()},
                               FloatCase{"1,5", std::nullopt}, FloatCase{"1.5f", std::nullopt},
                               FloatCase{"", std::nullopt}, FloatCase{"  ", std::nullopt}, FloatCase{".", std::nullopt},
                               FloatCase{"1e", std::nullopt}, FloatCase{"0x10", std::nullopt},
                               FloatCase{"inf", std::nullopt}, FloatCase{"--1", std::nullopt},
                               FloatCase{"1 2", std::nullopt}, FloatCase{"1e39", std::nullopt}}) {
        EXPECT_EQ(ParseFloat(c.text), c.expected) << "\"" << c.text << "\"";
    }
    // The table cannot see this sign, because -0.0f == 0.0f.
    EXPECT_TRUE(std::signbit(*ParseFloat("-0")));
    // NaN is unequal to itself, so it cannot be a table row either.
    EXPECT_TRUE(std::isnan(*ParseFloat("NaN")));
    EXPECT_EQ(ParseDouble("0.30000000000000004"), 0.1 + 0.2);
    EXPECT_EQ(ParseDouble("1e39"), 1e39);

    struct IntCase {
        const char* text;
        std::optional<int> expected;
    };
    // The limits are accepted and one past the upper limit is refused, not wrapped. The smallest
    // int is written as a subtraction because the literal 2147483648 does not fit in an int.
    for (const IntCase& c : {IntCase{"42", 42}, IntCase{" -7 ", -7}, IntCase{"+8", 8}, IntCase{"2147483647", 2147483647},
                             IntCase{"-2147483648", -2147483647 - 1}, IntCase{"2147483648", std::nullopt},
                             IntCase{"1.0", std::nullopt}, IntCase{"", std::nullopt}, IntCase{"+-1", std::nullopt},
                             IntCase{"1_000", std::nullopt}, IntCase{"0x1F", std::nullopt}}) {
        EXPECT_EQ(ParseInt(c.text), c.expected) << "\"" << c.text << "\"";
    }
}
