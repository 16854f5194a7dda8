#pragma once
#include <cstddef>

/// A small index per class, handed out in first-use order within one
/// `Family` (a tag type naming what the slots index): lets a cache keep one
/// entry per class in a vector instead of a map keyed by type. Slots are for
/// the run, never reused; they are not state a world reset puts back.
template <class Family>
std::size_t NewTypeSlot() {
    static std::size_t next = 0;
    return next++;
}

template <class Family, class T>
std::size_t TypeSlot() {
    static const std::size_t slot = NewTypeSlot<Family>();
    return slot;
}
