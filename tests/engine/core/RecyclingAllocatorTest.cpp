/*
 * Checks that freed memory blocks are reused, that a block still owned is not handed out, and that
 * the store of spare blocks is bounded and can be emptied.
 */
#include <engine/core/RecyclingAllocator.h>
#include <engine/core/StaticState.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Record {
    explicit Record(std::string text) : text(std::move(text)) {}
    std::string text;
};

std::shared_ptr<Record> MakeRecord(const std::string& text) {
    return std::allocate_shared<Record>(RecyclingAllocator<Record>{}, text);
}

TEST(RecyclingAllocator, ABlockIsReusedOnlyAfterItsLastOwnerLetsGo) {
    std::shared_ptr<Record> kept = MakeRecord("kept");
    std::shared_ptr<Record> alias = kept;
    // The temporary owner dies at the end of this statement, so the pointer serves only as an
    // address to compare and must not be dereferenced.
    const Record* freed = MakeRecord("freed").get();
    std::shared_ptr<Record> next = MakeRecord("next");
    EXPECT_EQ(next.get(), freed);
    kept.reset();
    std::shared_ptr<Record> other = MakeRecord("other");
    EXPECT_NE(other.get(), alias.get()) << "still owned through the alias";
    EXPECT_EQ(alias->text, "kept");
}

TEST(RecyclingAllocator, ParkedBlocksAreBoundedAndFreedAtTeardown) {
    BlockFreeList list(24);
    EXPECT_EQ(list.blockSize(), 24u);
    EXPECT_GE(BlockFreeList(1).blockSize(), sizeof(void*)) << "a block holds the list's link";
    std::vector<void*> blocks;
    // All blocks are taken before one is given back, so their addresses differ. Of the MAX_PARKED
    // + 3 returned, the last three find the list full, which leaves blocks[MAX_PARKED - 1] on top.
    for (std::size_t i = 0; i < BlockFreeList::MAX_PARKED + 3; ++i) blocks.push_back(list.Take());
    for (void* block : blocks) list.Give(block);
    EXPECT_EQ(list.parked(), BlockFreeList::MAX_PARKED) << "the rest went back to the heap";
    EXPECT_EQ(list.Take(), blocks[BlockFreeList::MAX_PARKED - 1]) << "the last parked comes out first";
    list.Give(blocks[BlockFreeList::MAX_PARKED - 1]);
    list.Release();
    EXPECT_EQ(list.parked(), 0u);

    // The type lists register their release with the world's teardown.
    RecyclingAllocator<Record> allocator;
    // Parks one block for Record itself; std::allocate_shared rebinds the allocator to a type of
    // its own.
    allocator.deallocate(allocator.allocate(1), 1);
    ASSERT_GT(RecyclingAllocator<Record>::Blocks().parked(), 0u);
    StaticState::ResetAll();
    EXPECT_EQ(RecyclingAllocator<Record>::Blocks().parked(), 0u);
}

}  // namespace
