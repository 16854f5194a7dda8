#pragma once
#include <string>
#include <vector>

#include "core/storage/Storage.h"
#include "core/types/EntityTypes.h"

namespace Vantu {

/// What the analytics component has already reported, so each milestone is
/// reported once: the inventory opening, unit descriptions, castle progress.
class AnalyticsStorage : public Storage {
public:
    /// Which building milestones of one castle have been reported.
    struct CastleProgressionSave {
        int CastleIndex = 0;
        bool Percent20Reached = false;
        bool Percent40Reached = false;
        bool Percent60Reached = false;
        bool Percent80Reached = false;
        bool Percent100Reached = false;

        CastleProgressionSave() = default;
        explicit CastleProgressionSave(int castleIndex) : CastleIndex(castleIndex) {}

        VANTU_RECORD(CastleIndex, Percent20Reached, Percent40Reached, Percent60Reached, Percent80Reached,
                     Percent100Reached)
    };

    struct AnalyticsStorageData {
        int LastShopOpenTrackLevel = 0;
        std::vector<MortalEntityType> UnitDescriptionOpened;
        std::vector<CastleProgressionSave> CastleProgressionSaves;

        /// The entry of the current castle, appended when there is none.
        CastleProgressionSave& GetCurrentCastleSave();

        VANTU_RECORD(LastShopOpenTrackLevel, UnitDescriptionOpened, CastleProgressionSaves)
    };

    AnalyticsStorageData data;

    static AnalyticsStorageData& Data();

    bool FromJson(const std::string& json, std::vector<std::string>* errors = nullptr) override {
        return ReadStorageData(json, data, errors);
    }
    std::string ToJson() override { return WriteStorageData(data); }
};

}  // namespace Vantu
