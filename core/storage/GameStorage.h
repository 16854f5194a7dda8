#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/types/BattleTypes.h"
#include "core/app/EngineConstants.h"
#include "core/storage/LanguageType.h"
#include "core/storage/Storage.h"
#include "core/storage/TipType.h"

namespace Vantu {

/// The main save record: level, currencies, settings, tutorial progress,
/// the day's rewarded-advertisement counts, the debug time skip and the
/// debug switches. Nearly every subsystem reads it; each writer changes the
/// cached data in place and then calls Storages::Save<GameStorage>().
class GameStorage : public Storage {
public:
    struct GameStorageData {
        int Level = EngineConstants::LEVEL_INDEXING_STARTS_FROM;
        int LevelIndexInLocation = 0;
        int StoryCurrentDifficultyIndex = 0;
        int PvPCurrentDifficultyIndex = 0;
        /// Unused, but part of the file.
        bool EnableGreenScreen = false;
        bool EnableFinger = false;
        bool HideInfo = false;
        bool HideInGameDebugUI = false;
        bool HideUI = false;
        bool HapticEnabled = true;
        bool MusicEnabled = true;
        bool SoundEnabled = true;
        bool DeepDebugEnabled = false;
        /// 0 or more replaces the remote config version.
        int OverrideConfigVersion = -1;
        /// The layout version of this save; -1 until the migration has run.
        int CurrentVersionIndex = -1;
        LanguageType OverrideLanguage = LanguageType::Unknown;
        LocationType OverrideLocation = LocationType::None;
        std::vector<int> CompletedTutorialsIndexes;
        std::vector<TipType> ShowedTips;
        int CurrentLootingDataId = 0;
        int Coins = 0;
        int Stars = 0;
        int Bricks = 0;
        int Skipits = 0;
        int Gems = 0;
        /// -1 until the tickets are first filled to the maximum.
        int PvpTickets = -1;
        std::int64_t PvpLastReloadTime = 0;
        /// Today's rewarded advertisements, one entry per advertisement limit group.
        std::vector<int> RewardShowsCounts;
        /// Seconds added to the device clock.
        std::int64_t LocalTimeSkip = 0;
        bool RateUsShown = false;

        /// RewardShowsCounts, first reset when its length is not the number of limit groups.
        std::vector<int>& GetRewardShowsCounts();
        /// One 0 per limit group, and the record queued for saving.
        void ResetRewardShowsCounts();

        VANTU_RECORD(Level, LevelIndexInLocation, StoryCurrentDifficultyIndex, PvPCurrentDifficultyIndex,
                     EnableGreenScreen, EnableFinger, HideInfo, HideInGameDebugUI, HideUI, HapticEnabled,
                     MusicEnabled, SoundEnabled, DeepDebugEnabled, OverrideConfigVersion, CurrentVersionIndex,
                     OverrideLanguage, OverrideLocation, CompletedTutorialsIndexes, ShowedTips,
                     CurrentLootingDataId, Coins, Stars, Bricks, Skipits, Gems, PvpTickets, PvpLastReloadTime,
                     RewardShowsCounts, LocalTimeSkip, RateUsShown)
    };

    GameStorageData data;

    /// The cached record's data (Storages::Get<GameStorage>().data).
    static GameStorageData& Data();

    bool FromJson(const std::string& json, std::vector<std::string>* errors = nullptr) override {
        return ReadStorageData(json, data, errors);
    }
    std::string ToJson() override { return WriteStorageData(data); }
};

}  // namespace Vantu
