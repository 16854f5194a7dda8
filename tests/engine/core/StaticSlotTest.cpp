#include <engine/core/StaticSlot.h>
#include <engine/core/StaticState.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string>& ResetLog() {
    static std::vector<std::string> log;
    return log;
}

// Records when it is put back, so the order of the resets shows.
struct Logged {
    std::string tag;
    int value = 0;
    Logged& operator=(const Logged& other) {
        if (!tag.empty()) ResetLog().push_back(tag);
        tag = other.tag;
        value = other.value;
        return *this;
    }
    Logged() = default;
    Logged(std::string t, int v) : tag(std::move(t)), value(v) {}
    Logged(const Logged&) = default;
};

}  // namespace

TEST(StaticSlot, RegistersOnceAtFirstUseAndResetsToItsInitialValue) {
    static StaticSlot<std::vector<int>> numbers("StaticSlotTest.numbers", std::vector<int>{1, 2});
    static StaticSlot<std::unique_ptr<int>> owned("StaticSlotTest.owned");
    const int before = StaticState::count();
    EXPECT_EQ(*numbers, (std::vector<int>{1, 2})) << "holds its initial value before any reset";
    EXPECT_EQ(StaticState::count(), before + 1) << "the first use registers";
    for (int i = 0; i < 50; ++i) numbers->push_back(i);
    owned = std::make_unique<int>(7);
    EXPECT_EQ(StaticState::count(), before + 2) << "each slot registers once, however often it is used";

    StaticState::ResetAll();
    EXPECT_EQ(*numbers, (std::vector<int>{1, 2}));
    EXPECT_EQ(*owned, nullptr) << "a slot without an initial value goes back to T{}";
    numbers->push_back(3);
    StaticState::ResetAll();
    EXPECT_EQ(*numbers, (std::vector<int>{1, 2})) << "a slot stays registered across resets";
    EXPECT_EQ(StaticState::count(), before + 2);
}

TEST(StaticSlot, ResetsRunNewestFirst) {
    static StaticSlot<Logged> first("StaticSlotTest.first", Logged{"", 1});
    static StaticSlot<Logged> second("StaticSlotTest.second", Logged{"", 2});
    StaticState::ResetAll();
    // Touched second first: it registered first and is put back last.
    second->tag = "second";
    first->tag = "first";
    ResetLog().clear();
    StaticState::ResetAll();
    EXPECT_EQ(ResetLog(), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(first->value, 1);
    EXPECT_EQ(second->value, 2);
}
