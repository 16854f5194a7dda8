/*
 * Parses floats, doubles and ints from text without regard to the locale, and answers an empty
 * optional when the text as a whole is not a number in range. Both floating types share one
 * template, which trims, takes off the sign, handles the named values and checks the grammar
 * before std::from_chars converts. Integers go to std::from_chars directly after trimming and
 * handling a plus sign.
 */
#include <engine/text/Format.h>

#include <charconv>
#include <limits>
#include <system_error>

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Adding 32 lowers an ASCII capital; other characters are compared as they are.
        const char x = (a[i] >= 'A' && a[i] <= 'Z') ? static_cast<char>(a[i] + 32) : a[i];
        const char y = (b[i] >= 'A' && b[i] <= 'Z') ? static_cast<char>(b[i] + 32) : b[i];
        if (x != y) return false;
    }
    return true;
}

// digits [. digits] [e [sign] digits], at least one mantissa digit: the
// invariant form, so no hexadecimal, no "inf" shorthand, no group separators.
bool IsDecimalNumber(std::string_view text) {
    std::size_t pos = 0;
    std::size_t mantissaDigits = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') ++pos, ++mantissaDigits;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') ++pos, ++mantissaDigits;
    }
    // Digits on either side of the point are enough, so "5." and ".5" pass, while "." and an empty
    // text do not.
    if (mantissaDigits == 0) return false;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
        const std::size_t exponentStart = pos;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') ++pos;
        // An "e" must be followed by digits: "1e" and "1e+" are refused.
        if (pos == exponentStart) return false;
    }
    return pos == text.size();
}

template <class T>
std::optional<T> ParseFloating(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    // The sign is taken off here because std::from_chars accepts no plus. Only one is removed, so
    // "+-5" still begins with a sign and fails the grammar check.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (EqualsIgnoreCase(text, "infinity")) {
        const T inf = std::numeric_limits<T>::infinity();
        return negative ? -inf : inf;
    }
    // A sign in front of NaN is accepted and dropped.
    if (EqualsIgnoreCase(text, "nan")) return std::numeric_limits<T>::quiet_NaN();
    if (!IsDecimalNumber(text)) return std::nullopt;
    T value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // A value out of range sets ec, and ptr short of the end means that some text was left over;
    // both count as no number.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace

std::optional<float> ParseFloat(std::string_view text) { return ParseFloating<float>(text); }

std::optional<double> ParseDouble(std::string_view text) { return ParseFloating<double>(text); }

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // Without this check "+-5" would parse as -5, since the plus is gone and std::from_chars
        // reads the minus itself.
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    int value = 0;
    // The minus stays in the text, so the lowest int parses without ever being held as a positive
    // value.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}
