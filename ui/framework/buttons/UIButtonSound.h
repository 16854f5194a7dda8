#pragma once
#include "core/services/audio/AudioServiceData.h"

#include <engine/core/Behaviour.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::UI {

/// Gives a plain toolkit button on the same object a click sound: its own
/// when `_custom` is set, else the common button click.
class UIButtonSound : public Behaviour {
public:
    void PlaySound();

    VANTU_FIELDS(Behaviour, _custom, _customSound)
    const char* TypeName() const override { return "UIButtonSound"; }

protected:
    void Awake() override;

    bool _custom = false;
    AudioServiceData _customSound;
};

/// The same sound for an event trigger on the same object, played when the
/// pointer goes up.
class UITriggerSound : public UIButtonSound {
public:
    const char* TypeName() const override { return "UITriggerSound"; }

protected:
    void Awake() override;
};

}  // namespace Vantu::UI
