/*
 * Expands a composite format in one left-to-right pass: literal characters and doubled braces are
 * copied, while each "{" hands over to ReadItem, whose index picks the argument and whose spec
 * goes to FormatValue for its text. The position is shared by reference, so the loop resumes right
 * after the item's closing brace. Anything malformed ends in an exception, so no partial text is
 * returned.
 */
#include <engine/text/Format.h>

#include <engine/text/NumberFormat.h>

#include <stdexcept>

namespace {

// Indexes beyond this are rejected as malformed rather than overflowing.
constexpr std::size_t MAX_INDEX = 1000000;

[[noreturn]] void Fail(const std::string& what, std::string_view format) {
    throw std::invalid_argument("Format: " + what + " in \"" + std::string(format) + "\"");
}

struct Item {
    std::size_t index;
    // A view into the format text, so an item must not outlive it. It is empty for both "{0}" and
    // "{0:}".
    std::string_view spec;
};

// Reads one "{index[:spec]}" starting just after its "{"; `pos` ends after the "}".
Item ReadItem(std::string_view format, std::size_t& pos) {
    // The position of the "{" itself, kept because pos moves on and the errors should point at the
    // brace.
    const std::size_t start = pos - 1;
    std::size_t index = 0;
    const std::size_t digitsStart = pos;
    while (pos < format.size() && format[pos] >= '0' && format[pos] <= '9') {
        index = index * 10 + static_cast<std::size_t>(format[pos] - '0');
        // Checked after every digit, so index stays far below the range of size_t however long the
        // run of digits is.
        if (index >= MAX_INDEX) Fail("index too large at position " + std::to_string(start), format);
        ++pos;
    }
    if (pos == digitsStart) Fail("malformed brace at position " + std::to_string(start), format);
    while (pos < format.size() && format[pos] == ' ') ++pos;
    std::string_view spec;
    if (pos < format.size() && format[pos] == ':') {
        // Spaces after the colon belong to the spec, unlike those between index and colon. A spec
        // cannot hold a brace: "{0:a{b}" stops at the second "{" and fails below.
        const std::size_t specStart = ++pos;
        while (pos < format.size() && format[pos] != '}' && format[pos] != '{') ++pos;
        spec = format.substr(specStart, pos - specStart);
    }
    if (pos >= format.size() || format[pos] != '}') {
        Fail("malformed brace at position " + std::to_string(start), format);
    }
    ++pos;
    return Item{index, spec};
}

}  // namespace

std::string FormatArgs(std::string_view format, const FormatArg* args, std::size_t count) {
    std::string out;
    out.reserve(format.size() + 16);
    std::size_t pos = 0;
    while (pos < format.size()) {
        const char c = format[pos++];
        if (c == '}') {
            // Doubled braces are taken in pairs from the left: "{{0}}" prints "{0}" without
            // touching an argument.
            if (pos < format.size() && format[pos] == '}') {
                out += '}';
                ++pos;
                continue;
            }
            Fail("unmatched \"}\" at position " + std::to_string(pos - 1), format);
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (pos < format.size() && format[pos] == '{') {
            out += '{';
            ++pos;
            continue;
        }
        const Item item = ReadItem(format, pos);
        // With no arguments this rejects even index 0, so a null args is never read.
        if (item.index >= count) {
            Fail("index " + std::to_string(item.index) + " is beyond the " + std::to_string(count) + " arguments",
                 format);
        }
        out += FormatValue(args[item.index].value(), item.spec, format);
    }
    return out;
}
