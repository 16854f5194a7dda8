#pragma once
#include "core/config/remote/RemoteConfigVersion.h"
#include "core/types/EntityTypes.h"
#include "entities/units/MortalEntitySettings.h"

#include <engine/resources/AssetRef.h>

#include <vector>

namespace Vantu::Remote {

/// The registry of unit, building and spell settings that replace the plain
/// ones in a remote config version. The stats registry asks it per kind.
class RemoteStatsConfig : public RemoteConfigVersion {
public:
    struct EntityStats {
        MortalEntityType Type = MortalEntityType::None;
        /// The settings asset path ("Remote/V2/KnightSettings").
        AssetRef<MortalEntitySettings> Stats;
        VANTU_RECORD(Type, Stats)
    };
    struct StatsVersion : RemoteVersion {
        std::vector<EntityStats> EntitiesStats;
        VANTU_RECORD(Version, EntitiesStats)
    };

    std::vector<StatsVersion> StatsVersions;

    /// The settings of the first entry for `entityType` in the active version.
    bool TryGetRemoteStats(MortalEntityType entityType, MortalEntitySettings*& stats);

    VANTU_FIELDS(RemoteConfigVersion, StatsVersions)

protected:
    void ForceUpdate() override {}
};

}  // namespace Vantu::Remote
