/*
 * Fills a vector to a given room and size, trims it for a stated need, and checks whether the
 * capacity fell, how far it fell and that the elements survived.
 */
#include <engine/loop/BufferTrim.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

TEST(BufferTrim, GivesBackOnlyRoomFarAboveTheNeedAndKeepsTheContents) {
    // room is the capacity reserved, size the elements held and need the count to keep room for.
    // With a need of 1000 the limit is 4 * 1000, so 4000 stays and 4001 is trimmed.
    struct Case {
        const char* name;
        std::size_t room;
        std::size_t size;
        std::size_t need;
        bool trimmed;
    } cases[] = {
        {"a small buffer is left alone", BufferTrim::KEPT, 0, 0, false},
        {"up to four times the need is kept", 4000, 10, 1000, false},
        {"beyond it the room goes", 4001, 10, 1000, true},
        {"an empty queue keeps the floor", 100000, 0, 0, true},
    };
    for (const Case& c : cases) {
        std::vector<int> buffer;
        buffer.reserve(c.room);
        for (std::size_t i = 0; i < c.size; ++i) buffer.push_back(static_cast<int>(i));
        const std::size_t before = buffer.capacity();
        BufferTrim::Trim(buffer, c.need);
        EXPECT_EQ(buffer.capacity() < before, c.trimmed) << c.name;
        if (c.trimmed) {
            // A trimmed buffer keeps a quarter more than the need, 1250 for 1000, and never less
            // than KEPT. The upper bound is the limit that sets off a trim, so repeating the call
            // with the same need has nothing to give back.
            EXPECT_GE(buffer.capacity(), std::max(BufferTrim::KEPT, c.need + c.need / 4)) << c.name;
            EXPECT_LE(buffer.capacity(), 4 * std::max(BufferTrim::KEPT, c.need)) << c.name;
        }
        ASSERT_EQ(buffer.size(), c.size) << c.name;
        for (std::size_t i = 0; i < c.size; ++i) EXPECT_EQ(buffer[i], static_cast<int>(i)) << c.name;
    }
}
