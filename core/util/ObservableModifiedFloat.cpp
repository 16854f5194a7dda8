/*
 * Holds a default float and lays at most one timed modifier over it. Nothing is ticked: each read
 * compares the game time with the modifier's stop time, so an expired modifier simply stops
 * counting. Neither its start nor its end raises OnUpdatedEvent.
 */
#include "core/util/ObservableModifiedFloat.h"

#include <engine/loop/Time.h>

namespace Vantu::Utils {

ObservableModifiedFloat::ObservableModifiedFloat() : ObservableModifiedFloat(0.0f) {}

// Value and modifier() dereference the pointer unchecked, so a modifier object has to exist from
// construction on.
ObservableModifiedFloat::ObservableModifiedFloat(float defaultValue)
    : _modifier(std::make_unique<FloatModifier>(0.0f, 0.0f)), _value(defaultValue) {}

float ObservableModifiedFloat::Value() const {
    // The stop time is exclusive: started at 10 for 2 seconds, a modifier applies at 11.9 but not
    // at 12.
    if (Time::time() < _modifier->TimeToStop) return _modifier->Sample(_value);
    return _value;
}

void ObservableModifiedFloat::SetDefaultValue(float value) {
    if (_value == value) return;
    _value = value;
    OnUpdatedEvent.Invoke(_value);
}

void ObservableModifiedFloat::IncrementModifier(float value, float duration, float currentTime) {
    _modifier = std::make_unique<FloatIncrement>(value, duration);
    _modifier->TimeToStop = currentTime + duration;
}

void ObservableModifiedFloat::MultiplyModifier(float value, float duration, float currentTime) {
    _modifier = std::make_unique<FloatMultiplier>(value, duration);
    _modifier->TimeToStop = currentTime + duration;
}

void ObservableModifiedFloat::CurvedMultiplyModifier(float multiplier, float duration, const AnimationCurve& curve) {
    _modifier = std::make_unique<FloatCurvedMultiplier>(multiplier, duration, curve);
    _modifier->TimeToStop = Time::time() + duration;
}

}  // namespace Vantu::Utils
