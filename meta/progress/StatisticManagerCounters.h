#pragma once

namespace Vantu::Managers::StatisticCounters {

/// The statistics' counts of this run only; they start at 0 with every run.
struct SessionCounters {
    int wins = 0;
    int loses = 0;
    int battles = 0;
    /// Battles since the shield streak was last reset.
    int shieldStreak = 0;
    int storyLosesStreak = 0;
};

SessionCounters& Session();

/// The handlers of battle results and of the counted game events.
void Subscribe();
void Unsubscribe();

}  // namespace Vantu::Managers::StatisticCounters
