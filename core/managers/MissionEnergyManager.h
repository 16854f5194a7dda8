#pragma once
#include <cstdint>

namespace Vantu::Managers {

/// The journey missions' energy: one unit comes back every half hour up to
/// ten. Static; the amount changes through the wallet, the stamp lives in the
/// missions record in seconds of the game clock. Energy refills only when
/// `UpdateMissionEnergy` runs (at game start, from the journey screens and
/// from the counter through `NextEnergyUpdateSeconds(true)`).
class MissionEnergyManager {
public:
    static constexpr int ENERGY_MAX_VALUE = 10;
    static constexpr int ENERGY_REFILL_VALUE = 1;
    static constexpr int64_t ENERGY_REFILL_TIME_IN_S = 1800;

    /// The managers' bootstrap calls it at every game start: a refill.
    static void Init();

    /// Adds one unit per whole interval since the stamp (not above the
    /// maximum) and moves the stamp on by those intervals, keeping the part
    /// of an interval that has already run. Nothing while full.
    static void UpdateMissionEnergy();
    /// The stamp becomes now + `offset`; the missions record is saved.
    static void StampMissionEnergyTime(int64_t offset);
    /// Seconds until the next unit, -1 while full. With `update`, a unit that
    /// is due is added first (and the answer is for the one after).
    static int64_t NextEnergyUpdateSeconds(bool update);
    /// Whether the wallet holds `cost` units.
    static bool CanBuy(int cost);
    /// Spends nothing and answers false: a journey mission whose energy is
    /// there starts through the rewarded advertisement instead.
    static bool TryBuy(int cost);
};

}  // namespace Vantu::Managers
