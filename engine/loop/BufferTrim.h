#pragma once
#include <cstddef>
#include <vector>

/// Engine use only. The frame loop's queues keep their buffers from frame
/// to frame, so that a steady frame allocates nothing; but a burst (a wave
/// of thousands of objects made in one frame) would leave them that large
/// for good. A buffer far above what its queue now needs is given back.
namespace BufferTrim {

/// Room worth keeping beyond any need: below it a buffer is never trimmed.
constexpr std::size_t KEPT = 256;

/// Cuts `buffer`'s room to a quarter above `need` when it holds more than
/// four times `need` (and more than KEPT): a queue that settles allocates
/// once more at most (growing again doubles its room, out of reach of the
/// next trim), and one that swings by less than four times never does.
template <class T>
void Trim(std::vector<T>& buffer, std::size_t need) {
    if (buffer.capacity() <= KEPT || buffer.capacity() <= 4 * need) return;
    const std::size_t room = need + need / 4;
    std::vector<T> smaller;
    smaller.reserve(room > KEPT ? room : KEPT);
    smaller.assign(buffer.begin(), buffer.end());
    buffer.swap(smaller);
}

}  // namespace BufferTrim
