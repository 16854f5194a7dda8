#pragma once
#include "core/storage/GlobalRewardData.h"

#include <functional>
#include <vector>

namespace Vantu::Managers {

/// The chests, as far as the finish screen asks: whether chests are on, the
/// slots, the win streak, the defeat's bonus chest and random boosters.
/// Until the chests exist they are off and hold no slot, so the finish
/// screen offers no streak or bonus chest; boosters all come as meteors.
// STAND-IN: chests
class ChestsManager {
public:
    /// A rewarded-ad allowance that recharges over time.
    class RvTimer {
    public:
        int AvailableRvCount() const { return 0; }
        int MaxRvStreak() const { return 0; }
    };

    static bool IsChestsEnabled() { return false; }
    static bool IsAllSlotsReserved() { return false; }
    /// The allowance of the defeat's bonus chest.
    static RvTimer* LoseBonusRvTimer() {
        static RvTimer timer;  // holds no state
        return &timer;
    }
    static void SaveStreak() {}
    /// Hands the bonus chest's rewards out, then runs `onComplete`.
    static void AddLoseBonusChest(const std::function<void()>& onComplete) {
        if (onComplete) onComplete();
    }
    /// `count` boosters as queue entries, each kind at most once.
    static std::vector<GlobalRewardData> GetRandomBoosters(int count) {
        std::vector<GlobalRewardData> boosters;
        if (count <= 0) return boosters;
        GlobalRewardData meteor;
        meteor.RewardType = RewardType::BoosterMeteor;
        meteor.FlowReason = CurrencyFlowReason::Other;
        meteor.FlowPlace = CurrencyFlowPlace::Other;
        meteor.Count = count;
        boosters.push_back(meteor);
        return boosters;
    }
};

}  // namespace Vantu::Managers
