#pragma once
#include "battle/flow/BattleSequence.h"

namespace Vantu::Flow {

/// The level sequence of defense levels: a tower battle that the player
/// wins by holding out until the level timer ends; only the player's towers
/// count, and the battle never speeds up.
// STAND-IN: level kinds (no base markers, no defense timer panel)
class DefenseSequence : public BattleSequence {
public:
    /// The player's towers as in a battle; every other side always holds one.
    bool HasTowersAliveByArmy(ArmyType armyType) override;
    /// Only the timer's end counts: 5 and 3 show nothing here.
    void OnLevelTimerTick(int time) override;
    /// Waits one frame and ends.
    Routine BattleTimeCoroutine() override;

protected:
    /// A victory, and every side but the player's killed.
    void LevelTimerEnd() override;
};

}  // namespace Vantu::Flow
