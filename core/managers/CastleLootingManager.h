#pragma once
// Loot of a captured castle: damage to enemy towers turns into bricks, the
// bricks fill loot bars, and each bar carries rewards along it that the
// looting screen hands out as its fill passes them. Static, per battle;
// only the index of the next bar is saved (GameStorage).

#include <string>
#include <vector>

namespace Vantu::Entities {
class MortalEntity;
}
namespace Vantu::Configs {
struct CastleLootBarData;
struct CastleLootRewardInfo;
}

namespace Vantu::Managers {

class CastleLootingManager {
public:
    /// Answers the manager needs from managers it may not include (the app
    /// wires them); an unset one answers false or 0. Tests set them.
    struct Queries {
        /// Wired to the spells manager at start-up.
        bool (*IsSomeSpellAvailable)() = nullptr;
        // The player's tier (0 without an answer).
        int (*GetPlayerTier)() = nullptr;
        // The player's current win streak (0 without an answer).
        int (*GetUserCurrentWinStreak)() = nullptr;
        // Wired to the invasions manager: raids have begun, shields are at their maximum.
        bool (*IsInvasionsStarted)() = nullptr;
        bool (*IsMaxShieldsCount)() = nullptr;
    };
    static Queries& GetQueries();

    /// Subscribes to the event hubs (once) and collects the custom rewards
    /// of the catalogue.
    static void Init();

    static float BricksByHealth();
    static float GetBricksByHealth(float health);
    static void EarnBricks(Entities::MortalEntity* mortalEntity, float bricks);
    /// The bricks one bar holds: the player's league's.
    static float GetCurrentLootingBarBricks();
    static float GetCurrentLootingStageProgress();
    static const Configs::CastleLootBarData& GetCurrentLootBarData();
    static int GetCurrentLootDataId();
    /// Moves the saved bar index on and chooses the next bar; also called
    /// once after each won battle.
    static void IncreaseLootDataId();
    static Configs::CastleLootBarData GetLootData(int index);
    static bool CheckCustomReward(const Configs::CastleLootRewardInfo& customReward);
    static bool TryGetRandomLootData(const std::vector<std::string>& includeRewardsNames,
                                     const std::vector<std::string>& excludeRewardsNames,
                                     Configs::CastleLootBarData& castleLootBarData);
    static float GetEarnedBricks();
    static bool IsCastleLootingInProgress();
    static void SetCastleLootingInProgress(bool inProgress);
    static int GetLastLootingFilledBarsCount();
    static int LastFilledLootbarsCount() { return GetLastLootingFilledBarsCount(); }
    static void SetBricksMultiplier(float multiplier);
    /// Seconds of the looting countdown after a winning capture (3 without a config).
    static float GetVictoryLootingTime();

    // Event handlers; the looting screen calls OnCastleLootingStarted itself when it opens.
    static void OnInit();
    static void OnMortalEntityDamageReceived(Entities::MortalEntity* entity, float damage);
    static void OnCastleLootingStarted();
    static void OnCastleLootingFinished(int filledBars);
};

}  // namespace Vantu::Managers
