/*
 * Parks freed blocks on a linked list threaded through the blocks themselves, so parking needs no
 * extra memory. Take and Give both work at the head, so the block parked last is reused first.
 */
#include <engine/core/RecyclingAllocator.h>

#include <engine/core/StaticState.h>

void* BlockFreeList::Take() {
    if (_head == nullptr) return ::operator new(_blockSize);
    Node* node = _head;
    _head = node->next;
    --_parked;
    return node;
}

void BlockFreeList::Give(void* block) noexcept {
    if (block == nullptr) return;
    if (_parked >= MAX_PARKED) {
        ::operator delete(block);
        return;
    }
    if (!_registered && _resetName != nullptr) RegisterReset();
    auto* node = static_cast<Node*>(block);
    node->next = _head;
    _head = node;
    ++_parked;
}

void BlockFreeList::Release() noexcept {
    while (_head != nullptr) {
        Node* next = _head->next;
        ::operator delete(_head);
        _head = next;
    }
    _parked = 0;
}

void BlockFreeList::RegisterReset() {
    // Set before Add is tried, so a registration that failed is not attempted again at the next
    // park.
    _registered = true;
    // Registration may allocate; a failure only means the parked blocks wait
    // for the process to end.
    try {
        StaticState::Add(_resetName, [this] { Release(); });
    } catch (...) {
    }
}
