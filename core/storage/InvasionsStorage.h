#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/storage/Storage.h"
#include "core/storage/Storages.h"

namespace Vantu::Managers {

enum class InvadeResult : int {
    None = 0,
    Succeeded = 1,
    Failed = 2,
    ShieldBroke = 3,
};

enum class InvasionState : int {
    None = 0,
    Ready = 1,
    Presented = 2,
    Showed = 3,
    RevengedNew = 4,
    Revenged = 5,
    RevengedCollected = 6,
};

/// One raid on the player's castle, as stored; the invasions manager names
/// it as its nested `InvasionData`.
struct InvasionData {
    int InvaderAvatarSeed = 0;
    Managers::InvadeResult InvadeResult = Managers::InvadeResult::None;
    int StealAmount = 0;
    Managers::InvasionState InvasionState = Managers::InvasionState::None;
    bool IsPayed = false;

    VANTU_RECORD(InvaderAvatarSeed, InvadeResult, StealAmount, InvasionState, IsPayed)
};

}  // namespace Vantu::Managers

namespace Vantu {

/// The raids on the player's castle, the shields and the raid reward bar.
class InvasionsStorage : public Storage {
public:
    struct InvasionsData {
        std::int64_t LastUpdateTime = 0;
        int ShildsCount = 0;
        bool InvasionsStarted = false;
        int ReceivedPoints = 0;
        std::int64_t LastBarCreateTime = 0;
        /// -1: no step collected.
        int CollectedRewardIndex = -1;
        std::vector<Managers::InvasionData> Invasions;

        VANTU_RECORD(LastUpdateTime, ShildsCount, InvasionsStarted, ReceivedPoints, LastBarCreateTime,
                     CollectedRewardIndex, Invasions)
    };

    InvasionsData data;

    static InvasionsData& Data() { return Storages::Get<InvasionsStorage>().data; }

    bool FromJson(const std::string& json, std::vector<std::string>* errors = nullptr) override {
        return ReadStorageData(json, data, errors);
    }
    std::string ToJson() override { return WriteStorageData(data); }
};

}  // namespace Vantu
