/*
 * Checks how an adaptive difficulty index is stepped by victories and defeats and kept between its
 * start and its maximum. The first tests replace the index's storage with a plain member, so only
 * the arithmetic is at work. The last one uses the real story and PvP data, whose indexes live in
 * the shared game record, and checks that stepping them queues no save.
 */
#include "battle/config/DifficultyConfig.h"
#include "core/storage/GameStorage.h"
#include "core/storage/StorageTypes.h"
#include "core/storage/Storages.h"

#include "tests/support/ScenarioTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

/// Keeps its index in itself, so the stepping rules are seen alone.
class HeldIndex : public DifficultyConfig::AdaptiveDifficultyData {
public:
    // Public so that a test can plant any starting index, even one out of range, without passing
    // through the clamp in SetValue.
    int index = 0;
    int GetCurrentIndex() const override { return index; }
    void SetCurrentIndex(int value) override { index = value; }
};

// The index itself stays at 0, which may lie below the given start, so tests that depend on it set
// it first.
HeldIndex Fixture(int start, int increase, int decrease, int max) {
    HeldIndex data;
    data.StartIndex = start;
    data.IndexIncreasePerWin = increase;
    data.IndexDecreasePerLose = decrease;
    data.MaxIndex = max;
    return data;
}

}  // namespace

TEST(AdaptiveDifficultyData, SetValueClampsToTheStartAndMaximum) {
    HeldIndex data = Fixture(2, 1, 1, 10);
    struct Case {
        int value, stored;
    };
    // The lower bound is the start index, not zero: with a range of 2 to 10, both 0 and -5 are
    // stored as 2.
    for (auto [value, stored] : {Case{0, 2}, Case{12, 10}, Case{2, 2}, Case{10, 10}, Case{7, 7}, Case{-5, 2}}) {
        SCOPED_TRACE(value);
        data.SetValue(value);
        EXPECT_EQ(data.index, stored);
    }
}

TEST(AdaptiveDifficultyData, VictoriesRaiseAndDefeatsLowerWithinTheRange) {
    struct Case {
        int from, direction, to;
    };
    // A victory adds 2, a defeat takes 3, and the result is clamped to 1 to 8. So 7 + 2 = 9 is
    // stored as 8, 2 - 3 = -1 as 1, and 20 - 3 = 17 as 8.
    HeldIndex data = Fixture(1, 2, 3, 8);
    const Case cases[] = {
        {4, 1, 6},  {4, 5, 6},     // any positive direction is one victory
        {4, -1, 1}, {4, -7, 1},    // one defeat, whatever its size
        {4, 0, 1},                 // 0 counts as a defeat
        {7, 1, 8},  {2, -1, 1},    // clamped at both ends
        {20, -1, 8},               // an index stored out of range comes back inside
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " by " + std::to_string(c.direction));
        data.index = c.from;
        data.ChangeValue(c.direction);
        EXPECT_EQ(data.index, c.to);
    }
}

TEST(AdaptiveDifficultyData, ResetReturnsToTheStartIndex) {
    HeldIndex data = Fixture(3, 1, 1, 9);
    // 7 lies inside the range of 3 to 9, so arriving at 3 shows a real reset and not a clamp.
    data.index = 7;
    data.ResetValue();
    EXPECT_EQ(data.index, 3);
}

class AdaptiveStoredDifficulty : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        // Has to come before the test asks for the game record, whose type is registered here.
        Vantu::RegisterStorageTypes();
    }
};

TEST_F(AdaptiveStoredDifficulty, StoryAndPvPEachStepTheirOwnFieldOfTheGameRecordWithoutSaving) {
    DifficultyConfig config;
    // The casts to the common base give the braced list a single element type.
    for (DifficultyConfig::AdaptiveDifficultyData* data :
         {static_cast<DifficultyConfig::AdaptiveDifficultyData*>(&config.AdaptiveStory),
          static_cast<DifficultyConfig::AdaptiveDifficultyData*>(&config.AdaptivePvP)}) {
        data->StartIndex = 1;
        data->IndexIncreasePerWin = 1;
        data->IndexDecreasePerLose = 2;
        data->MaxIndex = 5;
    }
    auto& record = Vantu::GameStorage::Data();

    // Story goes from the reset 1 up to 2, and PvP from 4 down by 2 to 2.
    config.AdaptiveStory.ResetValue();
    config.AdaptiveStory.ChangeValue(1);
    config.AdaptivePvP.SetValue(4);
    config.AdaptivePvP.ChangeValue(-1);
    EXPECT_EQ(record.StoryCurrentDifficultyIndex, 2);
    EXPECT_EQ(record.PvPCurrentDifficultyIndex, 2);

    // Both indexes stood at 2, so the record is changed directly to tell them apart. Story must
    // read the new 5 and stay there at its maximum, while PvP keeps its 2.
    record.StoryCurrentDifficultyIndex = 5;
    config.AdaptiveStory.ChangeValue(1);
    EXPECT_EQ(config.AdaptiveStory.GetCurrentIndex(), 5);
    EXPECT_EQ(config.AdaptivePvP.GetCurrentIndex(), 2);

    EXPECT_FALSE(Vantu::Storages::IsQueued<Vantu::GameStorage>());
}
