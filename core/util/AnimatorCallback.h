#pragma once
#include <engine/core/Behaviour.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/ui/events/UIEvent.h>

/// Relays an animation event to the listeners wired in the template: a
/// clip's event calls `Callback` (registered as a method by that name),
/// which raises `OnCallback`.
class AnimatorCallback : public Behaviour {
public:
    UIEvent<> OnCallback;

    /// Raises OnCallback when anything listens.
    void Callback();

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "AnimatorCallback"; }
};
