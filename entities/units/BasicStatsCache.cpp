/*
 * Finds an equal stats record in a short list ordered by last use, or adds a new one at the front.
 * The search is linear, which the small limit keeps cheap.
 */
#include "entities/units/BasicStatsCache.h"

#include <engine/core/StaticSlot.h>

#include <vector>

namespace Vantu {

namespace {

using Shared = std::shared_ptr<const MortalEntityStats>;

// Most recently shared first.
std::vector<Shared>& Remembered() {
    static StaticSlot<std::vector<Shared>> remembered("BasicStatsCache");
    return *remembered;
}

}  // namespace

std::shared_ptr<const MortalEntityStats> BasicStatsCache::Share(const MortalEntityStats& stats) {
    MortalEntityStats ownerless = stats;
    // The owner is cleared before comparing, so equal stats of two different owners end up as one
    // record, and the shared copy points to no entity.
    ownerless.Owner = nullptr;
    std::vector<Shared>& remembered = Remembered();
    for (std::size_t i = 0; i < remembered.size(); ++i) {
        if (!(*remembered[i] == ownerless)) continue;
        // Copied out first, because the erase destroys the list's own pointer.
        Shared found = remembered[i];
        remembered.erase(remembered.begin() + static_cast<std::ptrdiff_t>(i));
        remembered.insert(remembered.begin(), found);
        return found;
    }
    Shared made = std::make_shared<const MortalEntityStats>(std::move(ownerless));
    remembered.insert(remembered.begin(), made);
    // With 32 remembered, a 33rd distinct record drops the one shared longest ago.
    if (remembered.size() > static_cast<std::size_t>(REMEMBERED)) remembered.pop_back();
    return made;
}

std::shared_ptr<const MortalEntityStats> BasicStatsCache::Empty() {
    // Never changed, so one for the whole run, like a constant.
    static const Shared empty = std::make_shared<const MortalEntityStats>();
    return empty;
}

}  // namespace Vantu
