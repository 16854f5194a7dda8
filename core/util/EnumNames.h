#pragma once
// Name tables of the game's enumerations: each shared enum header lists its
// members with their names in value order, in place of asking the
// enumeration itself for its members and names. The members are written
// once, as a list macro from which both the enumeration and its table are
// made, so the two cannot drift apart:
//
//   #define VANTU_LEVEL_TYPE_MEMBERS(X) X(None, 0) X(Default, 1) X(Bonus, 2)
//   enum class LevelType : int { VANTU_LEVEL_TYPE_MEMBERS(VANTU_ENUM_MEMBER) };
//   inline constexpr auto LEVEL_TYPE_NAMES = VANTU_ENUM_NAME_TABLE(LevelType, VANTU_LEVEL_TYPE_MEMBERS);
//   #undef VANTU_LEVEL_TYPE_MEMBERS
//
// The field reader's names (`EnumNames<E>::entries`) refer to the same table,
// so parsing a name and writing one read the one list.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace Vantu {

template <typename E, std::size_t N>
using EnumNameTable = std::array<std::pair<E, std::string_view>, N>;

/// `X(Name, value)` of a member list: the enumerator.
#define VANTU_ENUM_MEMBER(name, value) name = value,
/// `X(Name, value)` of a member list: its table entry.
#define VANTU_ENUM_NAME_ENTRY(name, value) {value, #name},
/// `X(Name, value)` of a member list: one more member.
#define VANTU_ENUM_COUNT_ONE(name, value) +1
/// The name table of enumeration `E` from its member list, in list order.
#define VANTU_ENUM_NAME_TABLE(E, MEMBERS) ::Vantu::EnumNames::MakeTable<E>({MEMBERS(VANTU_ENUM_NAME_ENTRY)})
/// The number of members of a member list, as a constant expression.
#define VANTU_ENUM_COUNT(MEMBERS) static_cast<std::size_t>(0 MEMBERS(VANTU_ENUM_COUNT_ONE))

namespace EnumNames {

/// The table of (number, name) entries as members of `E`.
template <typename E, std::size_t N>
constexpr EnumNameTable<E, N> MakeTable(const std::pair<long long, std::string_view> (&entries)[N]) {
    EnumNameTable<E, N> table{};
    for (std::size_t i = 0; i < N; ++i) table[i] = {static_cast<E>(entries[i].first), entries[i].second};
    return table;
}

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
