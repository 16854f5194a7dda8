#pragma once
#include "battle/bots/BotBrain.h"
#include "battle/bots/SpawnSettings.h"

#include <vector>

namespace Vantu {

/// The opponent of a journey mission, whose army is laid out once: it sends
/// no waves of its own and casts no spells. The journey sequence hands it
/// the mission's prespawn waves, which its drawer places at once, for free,
/// as standalone units.
class JourneyModeBotBrain : public BotBrain {
public:
    /// The drawer with the journey's round of points.
    void InitDrawer() override;
    /// Each wave in order, drawn without energy.
    void Prespawn(const std::vector<WaveSettings>& waves);
    bool HasEnergy() override { return true; }
    /// Never: the largest float.
    float GetSpellDelay() override;
    Vector3 GetSpellSpreading() override { return Vector3::zero(); }

protected:
    /// Waits one frame and ends.
    Routine BattleSequenceCoroutine() override;
};

}  // namespace Vantu
