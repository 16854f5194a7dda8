/*
 * Finds the replacement settings for one kind in the version entry that TryGetRemoteVersion picks.
 * On every false return `stats` is null.
 */
#include "entities/units/RemoteStatsConfig.h"

#include "core/config/remote/RemoteConfigsUtil.h"

namespace Vantu::Remote {

bool RemoteStatsConfig::TryGetRemoteStats(MortalEntityType entityType, MortalEntitySettings*& stats) {
    stats = nullptr;
    const StatsVersion* entry = TryGetRemoteVersion(StatsVersions);
    if (entry == nullptr) return false;
    for (const EntityStats& entityStats : entry->EntitiesStats) {
        // The first entry of the kind decides: if its asset gives null, the search ends there and
        // a later entry for the same kind is not tried.
        if (entityStats.Type != entityType) continue;
        stats = entityStats.Stats.Get();
        if (stats == nullptr) return false;
        RemoteConfigsUtil::RemoteLog(std::string(ToString(entityType)) + "(" + stats->name() + ") settings loaded!");
        return true;
    }
    return false;
}

}  // namespace Vantu::Remote
