#pragma once
#include "core/storage/ChestData.h"
#include "core/storage/ChestsStorage.h"
#include "core/storage/GlobalRewardData.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Vantu::Managers {

/// The player's chests: at most three in slots, earned by a win streak on
/// story and revenge levels, their kind drawn from the league's chest queue,
/// opened by waiting out a timer on the game clock (one at a time, two with
/// VIP) that ads and skip tokens shorten. Also the three rewarded-ad charge
/// counters around chests. Static; the slots, streak, queue position and
/// counters live in ChestsStorage, the last streak and the updater for the
/// run. The chest settings and contents as config records are in
/// meta/progress/ChestContents.h.
class ChestsManager {
public:
    using ChestData = Managers::ChestData;
    using ChestState = Managers::ChestState;

    /// A rewarded-ad allowance of up to MaxRvStreak charges that recharge one
    /// by one, RvReloadTime seconds apart, counted from the moment a full
    /// counter was first spent. Writes straight into its save record.
    class RvTimer {
    public:
        RvTimer(ChestsStorage::RvTimerSave* save, int maxRvStreak, int rvReloadTime);

        /// A charge is spent; saves.
        void RvShowed();
        /// Gives back at most one due charge; saves when it does.
        void UpdateTimer();
        /// Seconds until the next charge; -1 when full.
        std::int64_t GetRvTimer() const;
        int GetMaxRvCount() const { return _maxRvStreak; }
        int GetRvReloadTime() const { return _rvReloadTime; }
        int GetAvailableRvCount() const;
        std::int64_t GetLastRvShowTime() const;
        /// The names the finish screen reads.
        int AvailableRvCount() const { return GetAvailableRvCount(); }
        int MaxRvStreak() const { return GetMaxRvCount(); }

    private:
        ChestsStorage::RvTimerSave* _timerSave;
        int _maxRvStreak;
        int _rvReloadTime;
    };

    /// Subscribes game over, the game's start and league changes, writes the
    /// calculator's tables to the log and makes the three counters (a counter
    /// never filled starts full). Once however often it runs.
    static void Init();

    /// Adds a chest to the slots and returns it; a negative index draws the
    /// kind from the league's chest queue. Nothing, changing nothing, when
    /// all slots are taken. The pointer holds until the slots change.
    static ChestData* AddNewChest(int settingsIndex);
    /// Streak to 0 and announces it; does not save.
    static void ResetWinStreak();
    /// Puts back the streak that stood before the last game over; saves.
    static void SaveStreak();

    static int GetCupsWinStreak();
    static int GetLastCupsWinStreak();
    static constexpr int GetWinStreakToChest() { return 2; }
    static int GetCurrentChestGachaIndex();
    static std::int64_t GetLastSpeedUpTipShownAt();

    static bool IsChestsEnabled();
    static bool IsAllSlotsReserved();
    static constexpr int GetMaxChestsCount() { return 3; }
    static constexpr bool ResetStreakOnLose() { return false; }
    /// Timers that may run at once: 1, or 2 while VIP is active.
    static int GetMaxInProgressChests();

    /// The saved slots themselves, in slot order.
    static std::vector<ChestData>& GetChestDatas();
    /// Fewer chests are opening than may run at once.
    static bool IsChestReadyToStart();
    /// The time left of every opening chest, summed: where a new timer starts.
    static std::int64_t GetTotalChestTimeLeft();
    /// The tip is due SpeedUpTipDelay after this; a chest start moves it
    /// half the delay back. Saves.
    static void UpdateLastSpeedUpTipShownAt(bool firstTime);
    /// Marks every opening chest without time left ready, then ticks the
    /// three counters. The updater runs it every second of real time.
    static void UpdateChests();

    /// A new, unsaved chest of the first settings with that pack code
    /// (settings 0 when none has it).
    static ChestData GetChestData(int packCode);
    static std::vector<GlobalRewardData> GetChestRewards(int packCode);
    /// The chest's coins, cards and boosters as queue entries with its pack
    /// code, amounts of the player's league now.
    static std::vector<GlobalRewardData> GetChestRewards(const ChestData& chest);
    /// `count` boosters drawn by the weights (meteor, arrows, rage), each kind
    /// at most once in order of first draw; kinds whose spell is not yet
    /// available fall back to meteor, or to arrows.
    static std::vector<GlobalRewardData> GetRandomBoosters(int count, const std::vector<float>& chances);
    static std::vector<GlobalRewardData> GetRandomBoosters(int count);
    /// Hands the lose-bonus chest (pack code 1) to the rewards queue, then
    /// spends a charge of its counter.
    static void AddLoseBonusChest(const std::function<void()>& onComplete);
    static int GetCardsRewardByWin();
    static int GetCardsRewardByLose();

    static RvTimer* ChestSpeedUpRvTimer();
    static RvTimer* LoseBonusRvTimer();
    static RvTimer* SpellsOfferRvTimer();

    // The operations of one chest.

    /// Seconds left. Not started: open time less the reductions, even when
    /// negative. Started: never below 0; more than the open time while it
    /// waits behind another chest's timer.
    static int GetOpenTime(const ChestData& chest);
    /// Starts the chest's timer `timeOffset` seconds from now; saves.
    static void StartOpen(ChestData& chest, std::int64_t timeOffset);
    /// Takes `customReduceTime` seconds off, or GetTimeReduceAmount when it
    /// is 0 or less; saves.
    static void ReduceTime(ChestData& chest, std::int64_t customReduceTime);
    static constexpr int GetTimeReduceAmount() { return 1800; }
    static int GetOpenNowSkipitsCost(const ChestData& chest);
    /// The timer ended; saves.
    static void Ready(ChestData& chest);
    /// Takes the chest out of the slots and writes the save at once, before
    /// it returns the chest's contents to hand to the rewards queue. A chest no longer in the slots (opened
    /// before, by another path or before a restart) returns none, so a chest
    /// pays once. `chest` may be invalid afterwards.
    static std::vector<GlobalRewardData> OpenChest(ChestData& chest);

    /// For tests: forgets the run state (last streak, counters, the updater,
    /// the subscriptions).
    static void ResetForTests();
};

}  // namespace Vantu::Managers
