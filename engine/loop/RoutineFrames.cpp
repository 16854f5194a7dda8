#include <engine/loop/Routine.h>

#include <array>
#include <cstddef>
#include <new>

// Coroutine frames of routines come from free lists by size class: timers
// and tweens restart all the time, and a frame of a given routine always has
// the same size. The lists only grow; frames above the largest class go to
// the global heap. The classes are as fine as the heap's own steps, so a
// frame takes what a plain allocation would: thousands of units each keep
// a routine or two parked. Single-threaded, like the frame loop.
namespace {
constexpr std::size_t CLASS_SIZE = 16;
constexpr std::size_t CLASS_COUNT = 128;  // frames up to 2 KiB

struct FrameLink {
    FrameLink* next;
};

// Trivially destructible, so frames freed during static destruction still
// find their list.
std::array<FrameLink*, CLASS_COUNT> g_freeLists{};

std::size_t ClassOf(std::size_t size) { return (size + CLASS_SIZE - 1) / CLASS_SIZE - 1; }
}  // namespace

namespace routine_detail {
void* AllocateFrame(std::size_t size) {
    std::size_t sizeClass = ClassOf(size);
    if (size == 0 || sizeClass >= CLASS_COUNT) return ::operator new(size);
    if (FrameLink* frame = g_freeLists[sizeClass]) {
        g_freeLists[sizeClass] = frame->next;
        return frame;
    }
    return ::operator new((sizeClass + 1) * CLASS_SIZE);
}

void FreeFrame(void* frame, std::size_t size) noexcept {
    if (frame == nullptr) return;
    std::size_t sizeClass = ClassOf(size);
    if (size == 0 || sizeClass >= CLASS_COUNT) {
        ::operator delete(frame);
        return;
    }
    auto* entry = static_cast<FrameLink*>(frame);
    entry->next = g_freeLists[sizeClass];
    g_freeLists[sizeClass] = entry;
}
}  // namespace routine_detail
