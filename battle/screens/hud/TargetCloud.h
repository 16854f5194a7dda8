#pragma once
#include "battle/screens/hud/BattleUiElement.h"

class Image;

namespace Vantu::UI {

/// A unit that switched to a preferred target: the target's card picture
/// over the unit, following it for a short while.
class TargetCloud : public BattleCloud {
public:
    using BattleCloud::Init;
    /// Goes back to its pool at once when the target's card has no picture for its side.
    void Init(Entities::MortalEntity* mortalEntity, Entities::MortalEntity* target);

    void LateUpdate() override;

    VANTU_DECLARE_FIELDS()

    float idleTime = 0.5f;
    float hideTime = 0.1f;
    Ref<::Image> targetImage;
};

}  // namespace Vantu::UI
