/*
 * Checks the mapping between layer names and bit positions, and the mask's conversions to and from
 * int. The name table is static state, so the tests that need names install them first with
 * SetLayerNames, and a static reset empties it again.
 */
#include <engine/math/LayerMask.h>

#include <gtest/gtest.h>

#include <engine/core/StaticState.h>

namespace {
std::array<std::string, LayerMask::LAYER_COUNT> SampleNames() {
    std::array<std::string, LayerMask::LAYER_COUNT> names;
    names[0] = "Default";
    names[5] = "UI";
    names[8] = "Units";
    names[31] = "Last";
    return names;
}
}  // namespace

TEST(LayerMask, NamesComeFromTheEngineTable) {
    LayerMask::SetLayerNames(SampleNames());
    EXPECT_EQ(LayerMask::NameToLayer("Units"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    // Unnamed slots hold empty strings, so an empty query must be refused rather than match slot
    // 1.
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(5), "UI");
    EXPECT_EQ(LayerMask::LayerToName(6), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
    EXPECT_EQ(LayerMask::GetMask({"Default", "Units", "Nope"}), (1 << 0) | (1 << 8));
    // Layer 31 is the sign bit, so the expected int is negative.
    EXPECT_EQ(LayerMask::GetMask(std::vector<std::string>{"Last"}), static_cast<int>(0x80000000u));
}

TEST(LayerMask, ConvertsToAndFromInt) {
    LayerMask mask = 1 << 3;
    int bits = mask;
    EXPECT_EQ(bits, 8);
    EXPECT_TRUE(mask.Contains(3));
    EXPECT_FALSE(mask.Contains(4));
    // 40 is past the 32 bits and must read as absent.
    EXPECT_FALSE(mask.Contains(40));
    EXPECT_TRUE(LayerMask(-1).Contains(31));
}

TEST(LayerMask, StaticResetClearsTheNames) {
    LayerMask::SetLayerNames(SampleNames());
    StaticState::ResetAll();
    EXPECT_EQ(LayerMask::NameToLayer("UI"), -1);
    EXPECT_EQ(LayerMask::LayerToName(0), "");
}
