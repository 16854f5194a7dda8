#pragma once
#include "core/util/Attributes.h"

#include <engine/core/Behaviour.h>
#include <engine/serialization/FieldMacros.h>

/// Sets the app's target frame rate once, when the object carrying it is
/// created (the bootstrap scene holds one).
class TargetFramerate : public Behaviour {
public:
    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "TargetFramerate"; }

protected:
    void Awake() override;

private:
    int _frameRate = 60;
    // The inspector keeps the frame rate editable while the game plays.
    static constexpr Vantu::Attributes::ActiveInPlayModeAttribute _frameRateAttribute{true};
};
