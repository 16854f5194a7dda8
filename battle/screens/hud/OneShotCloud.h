#pragma once
#include "battle/screens/hud/BattleUiElement.h"

namespace Vantu::UI {

/// A critical shot: a short mark over the unit it hit, following it.
class OneShotCloud : public BattleCloud {
public:
    void Init(Entities::MortalEntity* mortalEntity) override;

    void LateUpdate() override;

    VANTU_DECLARE_FIELDS()

    float idleTime = 0.5f;
    float hideTime = 0.1f;
};

}  // namespace Vantu::UI
