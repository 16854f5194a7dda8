#pragma once
#include "battle/screens/hud/BattleUiElement.h"

class Image;

namespace Vantu::UI {

class CompasZone;

/// A badge that hangs over its owner but never leaves its zone: an owner
/// off the zone pins it to the zone's edge, and its arrow turns up or down
/// toward the owner.
class CompasItem : public BattleUiElement {
public:
    Vector3 GetTrackPosition() override;
    /// The camera's point clamped into the zone's anchors; moves the arrow.
    Vector3 GetVieportPosition() override;

    void LateUpdate() override;

    VANTU_DECLARE_FIELDS()

    Ref<::Image> _arrowImage;
    Vector3 _hostOffset{0.0f, 5.0f, 0.0f};
    float _arrowRadius = 65.0f;
    float _arrowLerpSpeed = 0.06f;

protected:
    void Awake() override;

    Ref<CompasZone> _parentZone;
};

}  // namespace Vantu::UI
