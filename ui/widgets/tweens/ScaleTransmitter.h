#pragma once
#include "ui/framework/panels/UIElement.h"

#include <engine/core/Ref.h>
#include <engine/math/Vector3.h>
#include <engine/serialization/FieldMacros.h>

#include <optional>
#include <vector>

class RectTransform;

namespace Vantu::UI {

/// Passes its own object's relative change of scale on to other elements
/// that are not its children: each frame every target's scale is its scale
/// at creation times (own scale length / own scale length at creation). The
/// recorded scales are never refreshed. An object created at scale zero has
/// no relative change to pass on, so it leaves its targets alone.
class ScaleTransmitter : public UIElement {
public:
    std::vector<Ref<::RectTransform>> targets;

    VANTU_DECLARE_FIELDS()

protected:
    void Awake() override;
    // After the frame's tweens and animations have set this object's scale.
    void LateUpdate() override;

private:
    Vector3 _myInitialScale;
    /// One per target, in order; empty for a target missing at creation.
    std::vector<std::optional<Vector3>> _initialScales;
};

}  // namespace Vantu::UI
