#pragma once
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

/// A set of the 32 layers as bits (bit n for layer n); converts to and from
/// int. Layer names come from a table the engine fills from the project
/// settings at start-up; the table is static state and resets to all empty.
struct LayerMask {
    static constexpr int LAYER_COUNT = 32;

    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int value) : value(value) {}
    constexpr operator int() const { return value; }

    /// Whether layer (0..31) is in the mask; false for any other number.
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < LAYER_COUNT && (static_cast<unsigned>(value) >> layer & 1u) != 0;
    }

    /// The layer with that name, or -1 (also for the empty name).
    static int NameToLayer(std::string_view name);
    /// The name of layer (0..31), or "" for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    /// The mask of the named layers; unknown names are skipped.
    static int GetMask(std::initializer_list<std::string_view> names);
    static int GetMask(const std::vector<std::string>& names);
    static void SetLayerNames(const std::array<std::string, LAYER_COUNT>& names);
};
