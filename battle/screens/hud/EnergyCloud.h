#pragma once
#include "battle/screens/hud/BattleUiElement.h"

class Text;

namespace Vantu::UI {

/// The energy a kill paid the player, shown once over the killed unit: it
/// fades in, stays, fades out and does not follow the unit.
class EnergyCloud : public BattleCloud {
public:
    using BattleCloud::Init;
    /// The gain shown rounded down to a whole number.
    void Init(Entities::MortalEntity* mortalEntity, float energyGain);

    VANTU_DECLARE_FIELDS()

    float showTime = 0.2f;
    float idleTime = 0.3f;
    float hideTime = 0.4f;
    Ref<::Text> energyText;

private:
    Routine Life();
};

}  // namespace Vantu::UI
