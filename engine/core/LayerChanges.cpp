/*
 * Counts layer changes and passes each to one optional listener; the count rises first, so the
 * listener reads the new value.
 */
#include <engine/core/LayerChanges.h>

namespace LayerChanges {
namespace {
std::uint64_t g_count = 0;
void (*g_listener)(GameObject*) = nullptr;
}  // namespace

std::uint64_t Count() { return g_count; }

void Note(GameObject* gameObject) {
    ++g_count;
    if (g_listener != nullptr) g_listener(gameObject);
}

void SetListener(void (*listener)(GameObject*)) { g_listener = listener; }
}  // namespace LayerChanges
