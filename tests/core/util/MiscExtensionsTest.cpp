/*
 * Checks that MiscExtensions::Clone makes a member-wise copy, and that it returns an empty
 * optional for a type that has no copy constructor.
 */
#include "core/util/MiscExtensions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct LevelRecord {
    int Index = 0;
    std::vector<int> Waves;
    std::shared_ptr<std::string> Settings;
};

}  // namespace

TEST(MiscExtensions, CloneCopiesValuesAndSharesReferencedObjects) {
    LevelRecord source{3, {1, 2}, std::make_shared<std::string>("settings")};
    std::optional<LevelRecord> copy = MiscExtensions::Clone(source);
    ASSERT_TRUE(copy.has_value());

    // The source changes only after the clone: had the copy shared the vector, it would now hold
    // three waves instead of two.
    source.Index = 4;
    source.Waves.push_back(3);
    EXPECT_EQ(copy->Index, 3);
    EXPECT_EQ(copy->Waves, (std::vector<int>{1, 2}));
    EXPECT_EQ(copy->Settings, source.Settings);  // the same object, not a copy of it
}

TEST(MiscExtensions, CloneOfAnObjectThatCannotBeCopiedIsEmpty) {
    EXPECT_FALSE(MiscExtensions::Clone(std::make_unique<int>(1)).has_value());
}
