#pragma once
#include "core/services/haptics/FeedbackHapticTypes.h"

#include <engine/core/Behaviour.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::UI {

/// Plays one fixed haptic pattern when asked; templates wire Haptic to
/// any UI event.
class HapticUI : public Behaviour {
public:
    void Haptic();

    VANTU_FIELDS(Behaviour, _type)
    const char* TypeName() const override { return "HapticUI"; }

protected:
    FeedbackHapticTypes _type = FeedbackHapticTypes::LightImpact;
};

/// Gives a plain toolkit button on the same object a haptic pulse on click.
class UIButtonHaptic : public HapticUI {
public:
    const char* TypeName() const override { return "UIButtonHaptic"; }

protected:
    void Awake() override;
};

}  // namespace Vantu::UI
