#pragma once
// Name tables of the game's enumerations: each shared enum header lists its
// members with their names in value order, which stands in for asking the
// enumeration itself for its members and names.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace Vantu {

template <typename E, std::size_t N>
using EnumNameTable = std::array<std::pair<E, std::string_view>, N>;

namespace EnumNames {

/// The name of `value` in `table`, or "" when it is not a member. The names
/// are string literals, so the pointer is always null-terminated.
template <typename E, std::size_t N>
constexpr const char* Find(const EnumNameTable<E, N>& table, E value) {
    for (const auto& [member, name] : table) {
        if (member == value) return name.data();
    }
    return "";
}

/// The members of `table`, in its order.
template <typename E, std::size_t N>
constexpr std::array<E, N> Members(const EnumNameTable<E, N>& table) {
    std::array<E, N> members{};
    for (std::size_t i = 0; i < N; ++i) members[i] = table[i].first;
    return members;
}

/// The member's name through its `ToString`, or its number when it has
/// none, so an error text names a value that lies outside the enumeration.
template <typename E>
std::string NameOrNumber(E value) {
    std::string name = ToString(value);
    return name.empty() ? std::to_string(static_cast<long long>(value)) : name;
}

}  // namespace EnumNames
}  // namespace Vantu
