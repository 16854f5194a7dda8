#pragma once
#include <string>
#include <vector>

#include "core/storage/Storage.h"
#include "core/storage/Storages.h"

namespace Vantu {

/// One entry per castle begun (its position is its castle index; the last
/// is the current castle) and the journey level reached.
class CastlesStorage : public Storage {
public:
    struct CastleSave {
        int CastleIndex = 0;
        int SpendedBricksCount = 0;
        bool IsDamagedByInvasion = false;
        int BuildAttempts = 0;
        // Seeds of the current raids whose bricks this castle gave up, kept with the bricks.
        std::vector<int> InvasionsTaken;

        CastleSave() = default;
        explicit CastleSave(int castleIndex) : CastleIndex(castleIndex) {}

        VANTU_RECORD(CastleIndex, SpendedBricksCount, IsDamagedByInvasion, BuildAttempts, InvasionsTaken)
    };

    struct CastlesStorageData {
        std::vector<CastleSave> CastleSaves;
        int JourneyLevelIndex = 0;

        VANTU_RECORD(CastleSaves, JourneyLevelIndex)
    };

    CastlesStorageData data;

    static CastlesStorageData& Data() { return Storages::Get<CastlesStorage>().data; }

    bool FromJson(const std::string& json, std::vector<std::string>* errors = nullptr) override {
        return ReadStorageData(json, data, errors);
    }
    std::string ToJson() override { return WriteStorageData(data); }
};

}  // namespace Vantu
