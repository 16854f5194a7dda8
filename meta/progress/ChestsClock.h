#pragma once
// The clock and the save of the chests, shared by the manager's files.

#include <cstdint>

class ChestsConfig;

namespace Vantu::Managers::ChestsClock {

/// The chests config; null in a run without one.
const ChestsConfig* Config();
/// The game clock for the chests: never behind the latest second they have
/// seen, so a clock set back does not stretch a timer before the updater has
/// moved the timers back with it.
std::int64_t Now();
/// When the game clock is behind the latest second seen, moves every started
/// timer (chests, charge counters, the tip clock) back by the difference;
/// then remembers now. Saves when anything moved, and now and then so that a
/// clock set back while the game was closed is found at the next start.
void FollowClock();
/// Queues the chests save for writing.
void Save();
/// Forgets the run state of the clock.
void ResetForTests();

}  // namespace Vantu::Managers::ChestsClock
