#pragma once
// The raids on the player's castle: the daily batch of simulated raiders, the
// revenge battles against them, the raid-points bar and its rewards, the
// shields that absorb a raid, and whether the current opponent's castle
// carries a shield. Static; the batch, the bar and the shields are saved in
// InvasionsStorage, the revenge and the opponent's shield last for a run.

#include <cstdint>
#include <vector>

#include "core/storage/InvasionsStorage.h"
#include "core/types/MetaTypes.h"

namespace Vantu::Managers {

/// One step of the raid-points bar (meta/castle/InvasionsBarReward.h).
struct InvasionsBarReward;

class InvasionsManager {
public:
    using InvasionData = Managers::InvasionData;
    using InvadeResult = Managers::InvadeResult;
    using InvasionState = Managers::InvasionState;

    static constexpr int MAX_SHIELDS_COUNT = 3;
    static constexpr int UPDATE_CYCLE_TIME = 86400;

    /// Answers from managers above this one (the app wires them); an unset
    /// one answers false.
    struct Queries {
        bool (*ManagersInitCompleted)() = nullptr;
    };
    static Queries& GetQueries();

    /// Subscribes to the event hubs (once) and runs the game-start update.
    static void Init();

    // Raids and their lists.
    static void UpdateInvasions(bool force);
    static bool IsInvasionsStarted();
    static std::vector<InvasionData>& GetInvasions();
    static std::vector<InvasionData> GetShowedInvasions();
    static std::vector<InvasionData> GetNotShowedInvasions();
    static std::vector<InvasionData> GetNotRevengedInvasions();
    static std::vector<InvasionData> GetRevengedInvasions();
    static std::vector<InvasionData> GetRevengedNowInvasions();
    static std::vector<InvasionData> GetNotCollectedInvasions();
    static bool HasShowedInvasions();
    static bool HasNotShowedInvasions();
    static bool HasRevengedNowInvasion();
    static bool HasNotCollectedInvasion();
    static void NewInvasionsPresented();
    static void RevengedNowPresented();
    /// Opens the raids screen when there are new raids or a won revenge to
    /// show; false otherwise.
    static bool TryShowInvasionsScreen();
    static int GetTimePassedFromLastInvasions();
    static int GetUpdateCycleTime() { return UPDATE_CYCLE_TIME; }
    /// Seconds to the next batch, within 0..a day.
    static int GetCycleUpdateTimer();
    static int GetPointsRewardCount(const InvasionData& invasion);

    /// Makes a presented raid take effect, once: a succeeded raid breaks a
    /// held shield (its result becomes ShieldBroke) or takes its bricks out
    /// of the current castle, never below the castle's floor of 1 spent
    /// brick, and marks the castle damaged. The wallet is not touched: the
    /// loss ends up in the castle. Whether the bricks were taken is written
    /// with the castle's own save, so a raid shown again after a restart
    /// takes nothing more. Returns the bricks taken.
    static int ApplyInvasion(InvasionData& invasion);

    // Revenge.
    static void StartRevenge(const InvasionData& invasionData, bool free);
    static int GetRevengeCost(const InvasionData& invasion);
    static int GetCurrentRevengeCost();
    static float GetCurrentRevengeRewardFactor();
    static bool IsRewardShouldBeMultiplied(RewardType rewardType) { return rewardType == RewardType::Bricks; }
    static bool IsRevengeInProgress();
    /// The raid being revenged, or null.
    static const InvasionData* GetCurrentRevenge();
    static void FinishRevenge();

    // Raid-points bar.
    static void AddInvasionPoints(int points);
    static int GetCollectedPointsCount();
    static int GetBarPointsLength();
    static const std::vector<InvasionsBarReward>& GetBarRewardsData();
    static float GetBarPassProgress();
    static std::int64_t GetBarRemainingTime();
    static void UpdatePoints();
    static void ResetRewards();
    static bool IsRewardCollected(const InvasionsBarReward& barReward);
    static bool IsRewardReadyToCollect(const InvasionsBarReward& barReward);
    static std::vector<InvasionsBarReward> GetUncollectedRewards();
    static void RewardCollected(const InvasionsBarReward& barReward);
    static bool IsRewardsShowPredicted();
    /// The current castle's big coin bunch times the step's count.
    static int GetRewardCount(const InvasionsBarReward& barReward);

    // Shields.
    static int GetCurrentShieldsCount();
    static bool HasShields();
    static bool IsMaxShieldsCount();
    static void AddShield();
    /// Lowers the count without saving: the raid presentation saves it.
    static void RemoveShield();
    static int GetNewShieldsCount();
    static bool HasNewShields();
    static bool TryShowNewShieldsPopup();
    static void AllShieldsShowed();
    static void ShowShieldBrokenPopup();
    /// Broken-shield popups asked for this run (the popup does not exist yet).
    static int ShieldBrokenPopupsShown();
    /// The current battle's enemy castle has a shield.
    static bool IsBotHasShield();
    static bool BotHasShield() { return IsBotHasShield(); }
    /// Decides the enemy castle's shield of the battle starting now.
    static void OnInitShields();

    /// Test hooks for the battle flow's tests: state a real revenge or shield roll reaches.
    static void SetRevengeInProgress(bool inProgress);
    static void SetBotHasShield(bool hasShield);

    /// The next batch comes at the next update; the bar starts over.
    static void DebugResetTimer();

    // Event handlers.
    static void OnInit();
    static void OnNextLevelLoaded();
};

}  // namespace Vantu::Managers
