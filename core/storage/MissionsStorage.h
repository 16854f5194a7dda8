/*
 * Keeps mission progress as plain data that is loaded and saved as one JSON record. Code changes
 * the cached copy in place through Data(), then queues it with Storages::Save; the JSON is built
 * when the queue is written, so edits made in between are included. Loading replaces the whole
 * data record, so references into MissionsStatus do not outlive FromJson.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/storage/Storage.h"
#include "core/storage/Storages.h"

namespace Vantu {

/// The season chapter, its mission counters and states, and the mission energy.
class MissionsStorage : public Storage {
public:
    // Separate from the like-named counters in StatisticStorage: ClearStatistics leaves those
    // untouched.
    struct MissionsStatistic {
        int UserFights = 0;
        int UserCollectedCardPacks = 0;
        int UserCollectedCoinsOnDefaultLevels = 0;
        int UserCollectedBricksOnDefaultLevels = 0;
        int UserKilledEnemyUnits = 0;

        VANTU_RECORD(UserFights, UserCollectedCardPacks, UserCollectedCoinsOnDefaultLevels,
                     UserCollectedBricksOnDefaultLevels, UserKilledEnemyUnits)
    };

    struct MissionSave {
        /// None until given: written as null.
        std::string MissionTitle;
        int MissionId = 0;
        /// The progress last shown.
        float PreviousShowedProgression = 0.0f;
        bool IsPassed = false;
        bool IsRewarded = false;

        // Spelled out so that MissionTitle can carry NullWhenEmpty. The strings are the keys in
        // the file, so after a rename older saves load that field's default.
        void VisitFields(FieldVisitor& v) {
            ::Visit(v, "MissionTitle", MissionTitle, FieldFlags::NullWhenEmpty);
            ::Visit(v, "MissionId", MissionId);
            ::Visit(v, "PreviousShowedProgression", PreviousShowedProgression);
            ::Visit(v, "IsPassed", IsPassed);
            ::Visit(v, "IsRewarded", IsRewarded);
        }
    };

    struct MissionsStorageData {
        static constexpr int DEFAULT_MISSION_ENERGY = 10;

        int CurrentChapterId = 0;
        MissionsStatistic Statistic;
        std::vector<MissionSave> MissionsStatus;
        // A save without this key loads with 10 energy, not 0.
        int MissionEnergy = DEFAULT_MISSION_ENERGY;
        std::int64_t LastMissionEnergyUpdateTime = 0;

        /// A fresh all-zero Statistic.
        void ClearStatistics() { Statistic = MissionsStatistic{}; }

        VANTU_RECORD(CurrentChapterId, Statistic, MissionsStatus, MissionEnergy, LastMissionEnergyUpdateTime)
    };

    MissionsStorageData data;

    static MissionsStorageData& Data() { return Storages::Get<MissionsStorage>().data; }

    bool FromJson(const std::string& json, std::vector<std::string>* errors = nullptr) override {
        return ReadStorageData(json, data, errors);
    }
    std::string ToJson() override { return WriteStorageData(data); }
};

}  // namespace Vantu
