#include "battle/screens/CardsGetterList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Vantu::UI::CardsGetterList;

std::string Read(CardsGetterList<char>& list, int count) {
    std::string read;
    for (int i = 0; i < count; ++i) read += list.GetCard();
    return read;
}

// Five ready units, samples of three: the second sample wraps and skips the
// picked card, and the wrap marks the queue ended so the next sample reshuffles.
TEST(CardsGetterListTest, SamplesWalkRoundTheQueueSkippingPickedCards) {
    CardsGetterList<char> queue(std::vector<char>{'A', 'B', 'C', 'D', 'E'});
    EXPECT_EQ(Read(queue, 3), "ABC");
    EXPECT_FALSE(queue.IsEnded());
    queue.DisableCard('A');
    queue.DisableCard('A');
    EXPECT_EQ(Read(queue, 3), "DEB");
    EXPECT_TRUE(queue.IsEnded());
}

TEST(CardsGetterListTest, EveryEntryDisabledStartsOverInsteadOfSpinning) {
    struct Case {
        std::vector<char> entries;
        std::string disabled;
        std::string read;
    };
    const std::vector<Case> cases{
        {{'A', 'B'}, "AB", "ABA"},
        // Repeated entries: fewer disabled cards than entries still covers them all.
        {{'A', 'A', 'B'}, "AB", "AAB"},
        // A disabled card the list lacks does not count towards a reset.
        {{'A', 'B'}, "CA", "BBB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.read);
        CardsGetterList<char> queue(c.entries);
        for (char card : c.disabled) queue.DisableCard(card);
        EXPECT_EQ(Read(queue, static_cast<int>(c.read.size())), c.read);
    }
}

TEST(CardsGetterListTest, AnEmptyListIsEndedAndResetStartsAfresh) {
    EXPECT_TRUE(CardsGetterList<char>(std::vector<char>{}).IsEnded());
    CardsGetterList<char> queue(std::vector<char>{'A', 'B'});
    queue.DisableCard('A');
    EXPECT_EQ(Read(queue, 2), "BB");
    EXPECT_TRUE(queue.IsEnded());
    queue.Reset();
    EXPECT_FALSE(queue.IsEnded());
    EXPECT_EQ(Read(queue, 1), "A");
}

}  // namespace
