#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/storage/Storage.h"
#include "core/storage/Storages.h"

namespace Vantu::Managers {

/// Battles, wins and fails of one kind of level; the statistics manager
/// names it as its nested `WinRateStatistic`.
struct WinRateStatistic {
    int Battles = 0;
    int Wins = 0;
    int Fails = 0;

    VANTU_RECORD(Battles, Wins, Fails)
};

}  // namespace Vantu::Managers

namespace Vantu {

/// The player's statistics: identity, first login, win and loss counts,
/// what was collected and spent.
class StatisticStorage : public Storage {
public:
    struct GameStatisticData {
        /// Random identities are drawn below this bound.
        static constexpr int RANDOM_ID_BOUND = 2147383648;

        /// Drawn once for every new record; a record read from a file takes the stored value.
        int RandomID = -1;
        std::int64_t FirstLoginTime = -1;
        int LastSavedDay = 0;
        int PassedDefaultLevelInLocation = 0;
        /// Stored only.
        int ExtraBotLevelsPassIndex = 0;
        int LastUserWinStreak = 0;
        int PrevCastlePvpWins = 0;
        int CurrentCastlePvpWins = 0;
        int UserWins = 0;
        int UserLoses = 0;
        int UserFights = 0;
        Managers::WinRateStatistic StoryModeStatistic;
        Managers::WinRateStatistic ExtraModeStatistic;
        int UserCollectedCardPacks = 0;
        int UserCollectedCoinsOnDefaultLevels = 0;
        int UserCollectedBricksOnDefaultLevels = 0;
        int UserSpendedCoinsForUpgradeCard = 0;
        int UserKilledEnemyUnits = 0;
        int LastCardUnlockLevel = 1;
        int PassedLevelsWithoutMultiply = 0;
        std::vector<int> ViewedRvAds;
        int UsedSkipits = 0;

        GameStatisticData();

        VANTU_RECORD(RandomID, FirstLoginTime, LastSavedDay, PassedDefaultLevelInLocation, ExtraBotLevelsPassIndex,
                     LastUserWinStreak, PrevCastlePvpWins, CurrentCastlePvpWins, UserWins, UserLoses, UserFights,
                     StoryModeStatistic, ExtraModeStatistic, UserCollectedCardPacks,
                     UserCollectedCoinsOnDefaultLevels, UserCollectedBricksOnDefaultLevels,
                     UserSpendedCoinsForUpgradeCard, UserKilledEnemyUnits, LastCardUnlockLevel,
                     PassedLevelsWithoutMultiply, ViewedRvAds, UsedSkipits)
    };

    GameStatisticData data;

    /// The cached record's data.
    static GameStatisticData& Statistic() { return Storages::Get<StatisticStorage>().data; }

    bool FromJson(const std::string& json, std::vector<std::string>* errors = nullptr) override {
        return ReadStorageData(json, data, errors);
    }
    std::string ToJson() override { return WriteStorageData(data); }
};

}  // namespace Vantu
