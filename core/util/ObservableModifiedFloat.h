#pragma once
#include <memory>

#include <engine/core/Delegate.h>
#include <engine/math/AnimationCurve.h>

#include "core/util/FloatModifiers.h"

namespace Vantu::Utils {

/// A float with a default value and at most one time-limited modifier in
/// force: while the game time is below the modifier's stop time the value is
/// the modifier's sample of the default value.
class ObservableModifiedFloat {
public:
    /// Raised with the new default value.
    Delegate<float> OnUpdatedEvent;

    ObservableModifiedFloat();
    explicit ObservableModifiedFloat(float defaultValue);
    virtual ~ObservableModifiedFloat() = default;

    virtual float Value() const;
    virtual float DefaultValue() const { return _value; }
    /// Stores a different value and announces it; an equal one changes nothing.
    virtual void SetDefaultValue(float value);

    /// Replaces the modifier by `value` + input until currentTime + duration.
    void IncrementModifier(float value, float duration, float currentTime);
    /// Replaces the modifier by `value` × input until currentTime + duration.
    void MultiplyModifier(float value, float duration, float currentTime);
    /// Replaces the modifier by a curved multiplier that stops `duration`
    /// seconds after the current game time.
    void CurvedMultiplyModifier(float multiplier, float duration, const AnimationCurve& curve);

    const FloatModifier& modifier() const { return *_modifier; }

private:
    std::unique_ptr<FloatModifier> _modifier;
    float _value = 0.0f;
};

}  // namespace Vantu::Utils
