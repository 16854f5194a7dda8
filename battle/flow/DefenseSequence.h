#pragma once
#include "battle/flow/BattleSequence.h"

namespace Vantu::Flow {

/// The level sequence of defense levels: a tower battle that the player
/// wins by holding out until the defense timer runs out; only the player's
/// towers count, and the battle never speeds up. The defense timer is its
/// own, counted from the battle's start and shown on the defense bar; the
/// level timer does not run here.
// STAND-IN: level kinds (no base markers)
class DefenseSequence : public BattleSequence {
public:
    /// The battle's start, then the defense timer.
    void StartGame(bool initial) override;
    /// The player's towers as in a battle; every other side always holds one.
    bool HasTowersAliveByArmy(ArmyType armyType) override;
    /// Nothing: a defense level ends by its own timer.
    void OnLevelTimerTick(int time) override;
    /// Waits one frame and ends.
    Routine BattleTimeCoroutine() override;

protected:
    /// A victory, and every side but the player's killed.
    void LevelTimerEnd() override;

private:
    /// From one frame after the start: the configured seconds counted down
    /// in scaled time on the defense bar, then the victory; it ends without
    /// a result when the battle is over first.
    Routine DefenseTimer();

    RoutineHandle _defenseTimer;
};

}  // namespace Vantu::Flow
