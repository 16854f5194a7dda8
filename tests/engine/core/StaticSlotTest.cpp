#include <engine/core/StaticSlot.h>
#include <engine/core/StaticState.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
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

// A slot must live as long as the registry refers to it: each test makes
// fresh ones kept to the end of the process, so a repeated run starts
// unregistered too.
template <class T, class... Args> StaticSlot<T>& FreshSlot(Args&&... args) {
    static std::vector<std::shared_ptr<void>> kept;
    auto slot = std::make_shared<StaticSlot<T>>(std::forward<Args>(args)...);
    kept.push_back(slot);
    return *slot;
}

TEST(StaticSlot, RegistersOnceAtFirstUseAndResetsToItsInitialValue) {
    const int before = StaticState::count();
    auto& numbers = FreshSlot<std::vector<int>>("StaticSlotTest.numbers", std::vector<int>{1, 2});
    auto& owned = FreshSlot<std::unique_ptr<int>>("StaticSlotTest.owned");
    EXPECT_EQ(StaticState::count(), before) << "a slot registers at its first use, not when made";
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

TEST(StaticSlot, ResetsRunNewestFirstAfterTheirRelease) {
    auto& first = FreshSlot<Logged>("StaticSlotTest.first", Logged{"", 1});
    auto& second = FreshSlot<Logged>("StaticSlotTest.second", Logged{"", 2}, [](Logged& old) {
        if (!old.tag.empty()) ResetLog().push_back("release " + old.tag);
    });
    // Touched second first: it registered first and is put back last.
    second->tag = "second";
    first->tag = "first";
    ResetLog().clear();
    StaticState::ResetAll();
    EXPECT_EQ(ResetLog(), (std::vector<std::string>{"first", "release second", "second"}));
    EXPECT_EQ(first->value, 1);
    EXPECT_EQ(second->value, 2);
}
