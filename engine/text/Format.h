#pragma once
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

/// One argument of a composite format, already reduced to what the
/// formatter knows: integers, floats, doubles, bools and texts. Anything else
/// arrives as the text of its ToString() member or of a free ToString(x).
class FormatArg {
public:
    using Value = std::variant<std::int64_t, std::uint64_t, float, double, bool, std::string>;

    template <class T>
    FormatArg(const T& value);  // NOLINT: implicit, so argument lists read naturally

    const Value& value() const { return _value; }

private:
    template <class T>
    static Value Convert(const T& value);

    Value _value;
};

/// Composite formatting of the game's texts, always in the invariant culture:
/// "{0}", "{1}" (any order, reused), "{{" and "}}", custom numeric patterns
/// ("00", "0.0", "0.##", "#,##0"), and the standard F, N and D specifiers.
/// A plain float prints as the shortest text that reads back as the same
/// float. An index beyond the arguments or a malformed brace throws
/// std::invalid_argument naming the format.
std::string FormatArgs(std::string_view format, const FormatArg* args, std::size_t count);

inline std::string FormatArgs(std::string_view format, const std::vector<FormatArg>& args) {
    return FormatArgs(format, args.data(), args.size());
}

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return FormatArgs(format, nullptr, 0);
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return FormatArgs(format, list, sizeof...(Args));
    }
}

/// The shortest text that reads back as the same value ("0.1", "1E+20", "-0").
std::string FloatToString(float value);
std::string DoubleToString(double value);

/// Invariant parsing: optional sign, "." as the only decimal point, optional
/// exponent, "NaN" and "Infinity"; the whole text must parse (surrounding
/// spaces allowed). A value beyond the type's range does not parse.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// Optional sign and decimal digits, within the range of int.
std::optional<int> ParseInt(std::string_view text);

namespace FormatDetail {
template <class T>
concept HasMemberToString = requires(const T& v) {
    { v.ToString() } -> std::convertible_to<std::string>;
};
template <class T>
concept HasFreeToString = requires(const T& v) {
    { ToString(v) } -> std::convertible_to<std::string>;
};
}  // namespace FormatDetail

template <class T>
FormatArg::FormatArg(const T& value) : _value(Convert(value)) {}

template <class T>
FormatArg::Value FormatArg::Convert(const T& value) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, FormatArg>) {
        return value._value;
    } else if constexpr (std::is_same_v<U, bool>) {
        return value;
    } else if constexpr (std::is_same_v<U, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_integral_v<U> && std::is_signed_v<U>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (std::is_integral_v<U>) {
        return static_cast<std::uint64_t>(value);
    } else if constexpr (std::is_same_v<U, float>) {
        return value;
    } else if constexpr (std::is_floating_point_v<U>) {
        return static_cast<double>(value);
    } else if constexpr (std::is_enum_v<U> && !FormatDetail::HasFreeToString<U>) {
        return Convert(static_cast<std::underlying_type_t<U>>(value));
    } else if constexpr (std::is_same_v<U, std::nullptr_t>) {
        return std::string();  // "none" prints as an empty text
    } else if constexpr (std::is_pointer_v<U> && std::is_same_v<std::remove_cv_t<std::remove_pointer_t<U>>, char>) {
        return value != nullptr ? std::string(value) : std::string();
    } else if constexpr (std::is_convertible_v<const U&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (FormatDetail::HasMemberToString<U>) {
        return std::string(value.ToString());
    } else if constexpr (FormatDetail::HasFreeToString<U>) {
        return std::string(ToString(value));
    } else {
        static_assert(sizeof(U) == 0, "Format: argument type has no ToString()");
    }
}
