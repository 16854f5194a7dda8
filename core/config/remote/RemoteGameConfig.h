#pragma once
#include "core/config/remote/RemoteConfigVersion.h"

#include <vector>

namespace Vantu::Remote {

/// The registry of the two game switches a remote config version may set.
class RemoteGameConfig : public RemoteConfigVersion {
public:
    struct GameParamsVersion : RemoteVersion {
        bool _averageLevelForNewUnits = false;
        bool _disableTowerLock = false;

        /// Newly unlocked units start at the average level of the collection.
        bool IsAverageLevelForNewUnits() const { return _averageLevelForNewUnits; }
        /// Towers are not locked as targets by default target sorting.
        bool IsDisableTowerLock() const { return _disableTowerLock; }

        VANTU_RECORD(Version, _averageLevelForNewUnits, _disableTowerLock)
    };

    std::vector<GameParamsVersion> GameParamsVersions;

    /// The switches of the active version; false (and null) when it has none.
    bool TryGetRemoteGameParams(const GameParamsVersion*& gameParams);

    VANTU_FIELDS(RemoteConfigVersion, GameParamsVersions)

protected:
    void ForceUpdate() override {}
};

}  // namespace Vantu::Remote
