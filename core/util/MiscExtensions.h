#pragma once
#include <optional>
#include <type_traits>

/// Copies of plain records: a level's data is copied this way when it ends.
class MiscExtensions {
public:
    /// A shallow copy through the copy constructor (pointers and shared
    /// references are shared, not duplicated); empty for a type that cannot
    /// be copied.
    template <typename T>
    static std::optional<T> Clone(const T& source) {
        if constexpr (std::is_copy_constructible_v<T>) {
            return std::optional<T>(source);
        } else {
            return std::nullopt;
        }
    }
};
