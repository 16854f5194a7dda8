/*
 * Turns one format argument into text: without a specifier in its plain form, with a letter and
 * digits in a standard form, otherwise by a custom pattern. Fixed forms and patterns go through
 * Decimal, a string of decimal digits with a scale, so that rounding and layout act on the digits
 * and not on a binary value. The builders of a Decimal normalise it, RoundToFraction shortens it
 * and RenderFixed lays it out. NaN and the infinities have no such digits, so NonFinite has to
 * catch them before a Decimal is built.
 */
#include <engine/text/NumberFormat.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace {

// Floats and doubles under a pattern or F/N are first taken to this many
// significant digits, as the game runtime does, so 2.675f reads "2.68" under
// "0.00" like the designer typed it.
constexpr int FLOAT_PATTERN_DIGITS = 7;
constexpr int DOUBLE_PATTERN_DIGITS = 15;
// The plain form switches to exponent notation past these many integer digits.
constexpr int FLOAT_PLAIN_DIGITS = 9;
constexpr int DOUBLE_PLAIN_DIGITS = 15;

/// A decimal number: 0.d1d2d3... x 10^scale. No leading or trailing zero
/// digits; zero has no digits.
struct Decimal {
    bool negative = false;
    std::string digits;
    // Where the decimal point falls, counted from the first digit: 123.45 is "12345" with scale 3,
    // 1500 is "15" with scale 4, and 0.05 is "5" with scale -1.
    int scale = 0;
};

// The format passed along here is the whole composite text, not the single spec, so the message
// shows where the bad spec stands.
[[noreturn]] void Fail(const std::string& what, std::string_view format) {
    throw std::invalid_argument("Format: " + what + " in \"" + std::string(format) + "\"");
}

// Dropping trailing zeros leaves the value alone, as the scale counts from the front. Each leading
// zero dropped moves the point one place: "0050" with scale 2 becomes "5" with scale 0, still 0.5.
void Normalise(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    std::size_t lead = 0;
    while (lead < d.digits.size() && d.digits[lead] == '0') ++lead;
    d.digits.erase(0, lead);
    d.scale -= static_cast<int>(lead);
    // Zero has one form only, no digits and scale 0; the renderers recognise it by the empty
    // digits.
    if (d.digits.empty()) d.scale = 0;
}

Decimal FromInteger(std::uint64_t magnitude, bool negative) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    Decimal d{negative, std::string(buffer, result.ptr), 0};
    // Has to be set before Normalise, while the digit count still includes the trailing zeros:
    // 1500 gets scale 4 and then shrinks to "15".
    d.scale = static_cast<int>(d.digits.size());
    Normalise(d);
    return d;
}

// Reads std::to_chars' scientific form "d.ddde+XX".
Decimal FromScientific(const char* begin, const char* end) {
    Decimal d;
    if (begin != end && *begin == '-') {
        d.negative = true;
        ++begin;
    }
    const char* p = begin;
    for (; p != end && *p != 'e'; ++p) {
        if (*p != '.') d.digits += *p;
    }
    int exponent = 0;
    // std::from_chars accepts a minus but no plus, so a "+" is skipped and a "-" is left for it to
    // read.
    if (p != end) std::from_chars(p + (p[1] == '+' ? 2 : 1), end, exponent);
    // Scientific form has one digit before the point and Decimal has none, hence the extra one:
    // 2.5e+01 becomes "25" with scale 2.
    d.scale = exponent + 1;
    Normalise(d);
    return d;
}

// The digits are the fewest that read back as the same T, so a float must not be widened first:
// 0.1f gives "1" here, but as a double it would give 0.10000000149011612.
template <class T>
Decimal Shortest(T value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return FromScientific(buffer, result.ptr);
}

Decimal WithSignificantDigits(double value, int digits) {
    char buffer[64];
    // The precision counts digits after the point, and one more stands before it, hence digits -
    // 1. At seven digits 2.675f gives 2.675000, which normalises to "2675".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits - 1);
    return FromScientific(buffer, result.ptr);
}

/// Rounds to `fraction` decimals, half away from zero on the decimal digits.
void RoundToFraction(Decimal& d, int fraction) {
    // The number of leading digits that survive. For 2.675 at two decimals it is 1 + 2 = 3, so the
    // "5" at index 3 decides and "267" becomes "268".
    const long keep = static_cast<long>(d.scale) + fraction;
    // Below zero, even the first digit lies more than one place past the last kept decimal, so the
    // number rounds to zero: 0.004 at one decimal has keep -1.
    if (keep < 0 || d.digits.empty()) {
        d.digits.clear();
        d.scale = 0;
        return;
    }
    if (keep >= static_cast<long>(d.digits.size())) return;
    // keep may be 0, where the first digit decides alone: 0.5 at no decimals keeps nothing, rounds
    // up and becomes 1 through the carry below.
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        std::size_t i = d.digits.size();
        while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
        // The carry ran off the front, so a new leading digit moves the point: 9.96 at one decimal
        // goes from "99" to "00" to "100" with scale 2, which is 10.
        if (i == 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.scale;
        } else {
            ++d.digits[i - 1];
        }
    }
    // A carry or a cut can leave zeros at the end, and a cut to nothing leaves no digits, so the
    // normal form is restored.
    Normalise(d);
}

// Positions outside the stored digits read as zero. This gives back the zeros Normalise dropped,
// at the end of 1500 and after the point in 0.05.
char DigitAt(const Decimal& d, long position) {
    return position >= 0 && position < static_cast<long>(d.digits.size()) ? d.digits[static_cast<std::size_t>(position)]
                                                                          : '0';
}

std::string Group(const std::string& integer) {
    std::string out;
    const std::size_t n = integer.size();
    for (std::size_t i = 0; i < n; ++i) {
        // n - i is the number of digits still to come, so a comma goes wherever a multiple of
        // three remains: 1234567 gets one before the 2 and one before the 5.
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += integer[i];
    }
    return out;
}

// How many digits to show around the point. "F2" needs 1 integer digit and exactly 2 decimals;
// "0.0#" needs 1 integer digit and 1 to 2 decimals.
struct FixedLayout {
    int minInteger = 1;
    int minFraction = 0;
    int maxFraction = 0;
    bool grouping = false;
};

/// Writes an already rounded number; a result that rounded to zero carries no sign.
std::string RenderFixed(const Decimal& d, const FixedLayout& layout) {
    std::string integer;
    // A scale of zero or less yields no integer digits. The padding below then supplies the "0" of
    // "0.5", while a pattern such as "#.##" has a minimum of 0 and prints ".5".
    for (long i = 0; i < d.scale; ++i) integer += DigitAt(d, i);
    if (static_cast<int>(integer.size()) < layout.minInteger) {
        integer.insert(0, static_cast<std::size_t>(layout.minInteger) - integer.size(), '0');
    }
    // Grouping comes after padding, so that filled-in zeros are grouped too: 12 under "0,000"
    // reads "0,012".
    if (layout.grouping) integer = Group(integer);
    std::string fraction;
    // Decimals are written out to the maximum and then trimmed back to the minimum: 1.5 under
    // "0.0#" goes from "50" to "5".
    for (int i = 0; i < layout.maxFraction; ++i) fraction += DigitAt(d, static_cast<long>(d.scale) + i);
    while (static_cast<int>(fraction.size()) > layout.minFraction && fraction.back() == '0') fraction.pop_back();
    std::string out = d.negative && !d.digits.empty() ? "-" : "";
    out += integer;
    if (!fraction.empty()) out += "." + fraction;
    return out;
}

/// The general form: plain digits, or exponent notation when the number has
/// more integer digits than `maxDigits` or is below 0.0001.
std::string RenderGeneral(const Decimal& d, int maxDigits) {
    std::string out = d.negative ? "-" : "";
    // The sign is kept here, so negative zero prints as "-0", unlike in RenderFixed.
    if (d.digits.empty()) return out + "0";
    const int digitCount = static_cast<int>(d.digits.size());
    // The limit grows to the digits the number really has, so an integer whose digits are all
    // significant is not pushed into exponent form by its length alone.
    maxDigits = std::max(maxDigits, digitCount);
    // With a limit of 9, 100000000 has scale 9 and stays plain, while 1000000000 has scale 10 and
    // prints as "1E+09". At the small end 0.0001 has scale -3 and stays plain; 0.00001 prints as
    // "1E-05".
    if (d.scale > maxDigits || d.scale < -3) {
        out += d.digits[0];
        if (digitCount > 1) out += "." + d.digits.substr(1);
        const int exponent = d.scale - 1;
        out += exponent < 0 ? "E-" : "E+";
        const std::string magnitude = std::to_string(std::abs(exponent));
        if (magnitude.size() < 2) out += '0';
        return out + magnitude;
    }
    if (d.scale <= 0) return out + "0." + std::string(static_cast<std::size_t>(-d.scale), '0') + d.digits;
    for (int i = 0; i < d.scale; ++i) out += DigitAt(d, i);
    if (digitCount > d.scale) out += "." + d.digits.substr(static_cast<std::size_t>(d.scale));
    return out;
}

template <class T>
std::optional<std::string> NonFinite(T value) {
    if (std::isnan(value)) return std::string("NaN");
    if (std::isinf(value)) return std::string(value < 0 ? "-Infinity" : "Infinity");
    return std::nullopt;
}

/// A custom numeric pattern such as "00", "0.0#", "#,##0.00", with literal
/// text around the number part.
struct Pattern {
    std::string prefix;
    std::string suffix;
    FixedLayout layout;
};

bool IsPlaceholder(char c) { return c == '0' || c == '#'; }

// The spec must hold at least one "0" or "#", which FormatPattern checks; otherwise first and last
// would not be valid positions.
Pattern ParsePattern(std::string_view spec, std::string_view format) {
    for (char c : spec) {
        // These characters are refused anywhere in the spec, in the literal text around the number
        // part as well.
        if (c == '%' || c == ';' || c == '\'' || c == '"' || c == '\\') {
            Fail("unsupported numeric pattern \"" + std::string(spec) + "\"", format);
        }
    }
    // A comma belongs to the number part, so one after the last digit (which
    // would divide by a thousand) is refused rather than printed.
    const std::size_t first = spec.find_first_of("0#.,");
    const std::size_t last = spec.find_last_of("0#.,");
    Pattern pattern;
    pattern.layout.minInteger = 0;
    pattern.prefix = std::string(spec.substr(0, first));
    pattern.suffix = std::string(spec.substr(last + 1));
    // The number part runs from the first to the last of these characters, so literal text can
    // only stand outside it: "0 0" is refused in the loop below, and so is a full stop in the
    // prefix.
    const std::string_view body = spec.substr(first, last - first + 1);
    const std::size_t point = body.find('.');
    const std::string_view integer = body.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : body.substr(point + 1);
    bool seenZero = false;
    for (std::size_t i = 0; i < integer.size(); ++i) {
        const char c = integer[i];
        if (c == ',') {
            // A comma must have a placeholder right after it. Where it stands does not matter
            // otherwise, as grouping is always by three digits.
            if (i + 1 >= integer.size() || !IsPlaceholder(integer[i + 1])) {
                Fail("unsupported numeric pattern \"" + std::string(spec) + "\"", format);
            }
            pattern.layout.grouping = true;
        } else if (IsPlaceholder(c)) {
            // From the first "0" on, every placeholder demands a digit, even a "#": "#00" asks for
            // 2 and "0##" for 3.
            seenZero = seenZero || c == '0';
            if (seenZero) ++pattern.layout.minInteger;
        } else {
            Fail("unsupported numeric pattern \"" + std::string(spec) + "\"", format);
        }
    }
    for (std::size_t i = 0; i < fraction.size(); ++i) {
        if (!IsPlaceholder(fraction[i])) Fail("unsupported numeric pattern \"" + std::string(spec) + "\"", format);
        ++pattern.layout.maxFraction;
        // The last "0" sets the minimum, so a "#" before it counts as well: ".0#0" needs 3
        // decimals.
        if (fraction[i] == '0') pattern.layout.minFraction = pattern.layout.maxFraction;
    }
    return pattern;
}

/// The number a specifier works on: integers exactly, floats and doubles
/// through their pattern precision.
Decimal ToDecimal(const FormatArg::Value& value) {
    if (const auto* i = std::get_if<std::int64_t>(&value)) {
        // Negated in unsigned arithmetic, because the lowest int64 has no positive counterpart and
        // negating it as signed would overflow.
        const std::uint64_t magnitude =
            *i < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(*i) : static_cast<std::uint64_t>(*i);
        return FromInteger(magnitude, *i < 0);
    }
    if (const auto* u = std::get_if<std::uint64_t>(&value)) return FromInteger(*u, false);
    if (const auto* f = std::get_if<float>(&value)) return WithSignificantDigits(*f, FLOAT_PATTERN_DIGITS);
    // std::get throws for a bool or a text; FormatValue returns for those before it gets here.
    return WithSignificantDigits(std::get<double>(value), DOUBLE_PATTERN_DIGITS);
}

bool IsInteger(const FormatArg::Value& value) {
    return std::holds_alternative<std::int64_t>(value) || std::holds_alternative<std::uint64_t>(value);
}

std::string PlainText(const FormatArg::Value& value) {
    if (const auto* i = std::get_if<std::int64_t>(&value)) return std::to_string(*i);
    if (const auto* u = std::get_if<std::uint64_t>(&value)) return std::to_string(*u);
    // Floats and doubles take separate paths, so that each gets the shortest digits for its own
    // type.
    if (const auto* f = std::get_if<float>(&value)) return FloatToString(*f);
    if (const auto* v = std::get_if<double>(&value)) return DoubleToString(*v);
    if (const auto* b = std::get_if<bool>(&value)) return *b ? "True" : "False";
    return std::get<std::string>(value);
}

// "F2", "N0", "D3": a letter and up to two digits.
bool IsStandardSpec(std::string_view spec) {
    if (spec.empty() || spec.size() > 3) return false;
    const char letter = spec[0];
    // Any single letter passes, so a spec such as "x" fails later as an unsupported specifier and
    // is not printed as literal text.
    if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) return false;
    for (std::size_t i = 1; i < spec.size(); ++i) {
        if (spec[i] < '0' || spec[i] > '9') return false;
    }
    return true;
}

std::string FormatStandard(const FormatArg::Value& value, std::string_view spec, std::string_view format) {
    // Clearing bit 0x20 turns an ASCII lower-case letter into upper case, so "f2" equals "F2".
    // IsStandardSpec has let through letters only.
    const char letter = static_cast<char>(spec[0] & ~0x20);
    const bool hasDigits = spec.size() > 1;
    // IsStandardSpec admits at most two decimal digits, so std::stoi can neither fail nor overflow
    // here.
    const int digits = hasDigits ? std::stoi(std::string(spec.substr(1))) : 0;
    if (letter == 'D') {
        if (!IsInteger(value)) Fail("\"" + std::string(spec) + "\" is for integers only", format);
        std::string text = PlainText(value);
        // The sign is set aside because the width counts digits only: -7 under "D3" gives "-007".
        const bool negative = text[0] == '-';
        if (negative) text.erase(0, 1);
        if (static_cast<int>(text.size()) < digits) text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
        return (negative ? "-" : "") + text;
    }
    Decimal d = ToDecimal(value);
    if (letter != 'F' && letter != 'N') Fail("unsupported format specifier \"" + std::string(spec) + "\"", format);
    const int fraction = hasDigits ? digits : 2;
    RoundToFraction(d, fraction);
    return RenderFixed(d, FixedLayout{1, fraction, fraction, letter == 'N'});
}

std::string FormatPattern(const FormatArg::Value& value, std::string_view spec, std::string_view format) {
    // A spec without any digit placeholder is pure literal text: it is printed as it stands and
    // the value does not appear.
    if (spec.find_first_of("0#") == std::string_view::npos) return std::string(spec);
    const Pattern pattern = ParsePattern(spec, format);
    Decimal d = ToDecimal(value);
    RoundToFraction(d, pattern.layout.maxFraction);
    return pattern.prefix + RenderFixed(d, pattern.layout) + pattern.suffix;
}

}  // namespace

std::string FloatToString(float value) {
    if (auto special = NonFinite(value)) return *special;
    return RenderGeneral(Shortest(value), FLOAT_PLAIN_DIGITS);
}

std::string DoubleToString(double value) {
    if (auto special = NonFinite(value)) return *special;
    return RenderGeneral(Shortest(value), DOUBLE_PLAIN_DIGITS);
}

std::string FormatValue(const FormatArg::Value& value, std::string_view spec, std::string_view format) {
    const bool isNumber = !std::holds_alternative<bool>(value) && !std::holds_alternative<std::string>(value);
    // Texts and bools have no numeric form: a specifier on them is ignored.
    if (spec.empty() || !isNumber) return PlainText(value);
    // Has to come before both branches below, which take a number's digits and would misread "inf"
    // or "nan" as such. As a result any spec on these values is ignored, even an unsupported one.
    if (const auto* f = std::get_if<float>(&value)) {
        if (auto special = NonFinite(*f)) return *special;
    }
    if (const auto* v = std::get_if<double>(&value)) {
        if (auto special = NonFinite(*v)) return *special;
    }
    // Tested before patterns, so a letter followed by one or two digits is a specifier and never a
    // literal prefix with a pattern.
    if (IsStandardSpec(spec)) return FormatStandard(value, spec, format);
    return FormatPattern(value, spec, format);
}
