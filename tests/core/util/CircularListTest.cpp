/*
 * Checks a list that is read, replaced, pushed and popped at both ends, and the error it gives
 * when it is empty.
 */
#include "core/util/CircularList.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

TEST(CircularList, PushesAndPopsAtBothEnds) {
    CircularList<std::string> list;
    list.PushLast("b");
    list.PushFirst("a");
    list.PushLast("c");
    EXPECT_EQ(list.First(), "a");
    EXPECT_EQ(list.Last(), "c");

    list.SetFirst("A");
    list.SetLast("C");
    EXPECT_EQ(std::vector<std::string>(list.begin(), list.end()), (std::vector<std::string>{"A", "b", "C"}));

    EXPECT_EQ(list.PopFirst(), "A");
    EXPECT_EQ(list.PopLast(), "C");
    // The remaining "b" is first and last at once, and popping it from either end must empty the
    // list.
    EXPECT_EQ(list.PopLast(), "b");
    EXPECT_TRUE(list.empty());
}

TEST(CircularList, EveryEndAccessOfAnEmptyListFailsWithAnIndexError) {
    CircularList<int> list;
    EXPECT_THROW(list.First(), std::out_of_range);
    EXPECT_THROW(list.Last(), std::out_of_range);
    EXPECT_THROW(list.SetFirst(1), std::out_of_range);
    EXPECT_THROW(list.SetLast(1), std::out_of_range);
    EXPECT_THROW(list.PopFirst(), std::out_of_range);
    EXPECT_THROW(list.PopLast(), std::out_of_range);
    // The setters replace an existing end and do not insert one, so the list is still empty after
    // the failed calls.
    EXPECT_TRUE(list.empty());
}
