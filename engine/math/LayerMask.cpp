/*
 * Translates between layer names and numbers and builds bit masks from names. The lookups share
 * one table, which SetLayerNames overwrites whole, so their results depend on what it last stored.
 */
#include <engine/math/LayerMask.h>

#include <engine/core/StaticSlot.h>

namespace {
std::array<std::string, LayerMask::LAYER_COUNT>& Names() {
    static StaticSlot<std::array<std::string, LayerMask::LAYER_COUNT>> names("LayerMask.names");
    return *names;
}
}  // namespace

void LayerMask::SetLayerNames(const std::array<std::string, LAYER_COUNT>& names) {
    Names() = names;
}

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold an empty string, so an empty name would otherwise match the first of
    // them.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int layer = 0; layer < LAYER_COUNT; ++layer) {
        if (names[static_cast<std::size_t>(layer)] == name) return layer;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= LAYER_COUNT) return {};
    return Names()[static_cast<std::size_t>(layer)];
}

namespace {
template <typename Names>
int MaskOf(const Names& names) {
    // Unsigned, so that layer 31 can use the top bit; layers 0 and 3 give 9.
    unsigned mask = 0;
    for (const auto& name : names) {
        int layer = LayerMask::NameToLayer(name);
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}
}  // namespace

int LayerMask::GetMask(std::initializer_list<std::string_view> names) { return MaskOf(names); }

int LayerMask::GetMask(const std::vector<std::string>& names) { return MaskOf(names); }
