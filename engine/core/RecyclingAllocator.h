#pragma once
#include <cstddef>
#include <new>

/// Equal-sized blocks parked for reuse: what a short-lived object made many
/// times a frame (a blow, an event record) is built in, so that steady play
/// stops asking the heap. Main thread only. Trivially destructible on
/// purpose: an object released while the program exits still finds its list.
/// A world teardown may free the parked blocks (blocks in use are unaffected
/// and park again when released).
class BlockFreeList {
public:
    /// At most this many blocks wait; more are given back to the heap.
    static constexpr std::size_t MAX_PARKED = 16384;

    /// With a name, the list frees its parked blocks at each world teardown
    /// (it registers that once, when it first parks a block): give one only
    /// to a list that lives as long as the program.
    constexpr explicit BlockFreeList(std::size_t blockSize, const char* resetName = nullptr)
        : _blockSize(blockSize < sizeof(Node) ? sizeof(Node) : blockSize), _resetName(resetName) {}

    /// A parked block, else a new one.
    void* Take();
    /// Parks `block` (taken from this list) for the next Take.
    void Give(void* block) noexcept;
    /// Frees every parked block.
    void Release() noexcept;
    std::size_t parked() const { return _parked; }
    std::size_t blockSize() const { return _blockSize; }

private:
    struct Node {
        Node* next;
    };
    void RegisterReset();

    std::size_t _blockSize;
    const char* _resetName;
    Node* _head = nullptr;
    std::size_t _parked = 0;
    bool _registered = false;
};

/// An allocator whose single-object allocations come from one BlockFreeList
/// per type: give it to std::allocate_shared, and the object with its control
/// block is recycled when its last owner lets go, never earlier, so whoever
/// keeps a shared_ptr keeps the object as it is.
template <class T>
struct RecyclingAllocator {
    using value_type = T;
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "over-aligned types are not recycled");

    RecyclingAllocator() noexcept = default;
    template <class U>
    RecyclingAllocator(const RecyclingAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n != 1) return static_cast<T*>(::operator new(n * sizeof(T)));
        return static_cast<T*>(Blocks().Take());
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (n != 1) {
            ::operator delete(p);
            return;
        }
        Blocks().Give(p);
    }

    /// The blocks of this type (for tests and benchmarks).
    static BlockFreeList& Blocks() {
        static constinit BlockFreeList blocks(sizeof(T), "RecyclingAllocator blocks");
        return blocks;
    }

    template <class U>
    bool operator==(const RecyclingAllocator<U>&) const noexcept {
        return true;
    }
};
