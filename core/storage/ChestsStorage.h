#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/storage/ChestData.h"
#include "core/storage/Storage.h"
#include "core/storage/Storages.h"

namespace Vantu {

/// The chests the player holds, the chest drop sequence and the
/// rewarded-advertisement allowances around chests.
class ChestsStorage : public Storage {
public:
    struct RvTimerSave {
        /// -1 until first filled.
        int AvailableRvCount = -1;
        std::int64_t LastRvShowTime = 0;

        VANTU_RECORD(AvailableRvCount, LastRvShowTime)
    };

    struct ChestsData {
        int CurrentChestsWinStreak = 0;
        int CurrentChestGachaIndex = 0;
        std::int64_t LastSpeedUpTipShownAt = 0;
        RvTimerSave ChestSpeedUpRvTimer;
        RvTimerSave LoseBonusRvTimer;
        RvTimerSave SpellsOfferRvTimer;
        std::vector<Managers::ChestData> ChestDatas;
        /// The latest game-clock second the chests have seen; 0 = not yet.
        /// A clock found behind it was set back, and the timers follow it
        /// back so the time already waited is kept.
        std::int64_t LastSeenTime = 0;

        VANTU_RECORD(CurrentChestsWinStreak, CurrentChestGachaIndex, LastSpeedUpTipShownAt, ChestSpeedUpRvTimer,
                     LoseBonusRvTimer, SpellsOfferRvTimer, ChestDatas, LastSeenTime)
    };

    ChestsData data;

    static ChestsData& Data() { return Storages::Get<ChestsStorage>().data; }

    bool FromJson(const std::string& json, std::vector<std::string>* errors = nullptr) override {
        return ReadStorageData(json, data, errors);
    }
    std::string ToJson() override { return WriteStorageData(data); }
};

}  // namespace Vantu
