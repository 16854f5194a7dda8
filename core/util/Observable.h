#pragma once
#include <utility>

#include <engine/core/Delegate.h>

namespace Vantu::Utils {

/// A value that announces its changes: first the new value, then the new
/// and the old one. Writing an equal value announces nothing.
template <typename T>
class Observable {
public:
    /// Raised with the new value.
    Delegate<T> OnUpdatedEvent;
    /// Raised with the new value first and the old value second.
    Delegate<T, T> OnChangedEvent;

    explicit Observable(T defaultValue = T{}) : _value(std::move(defaultValue)) {}
    virtual ~Observable() = default;

    virtual const T& Value() const { return _value; }
    virtual void SetValue(T value) {
        if (_value == value) return;
        T old = std::move(_value);
        _value = std::move(value);
        OnUpdatedEvent.Invoke(_value);
        OnChangedEvent.Invoke(_value, old);
    }

    /// Sets the value without announcing it.
    void SetSilent(T value) { _value = std::move(value); }

    operator const T&() const { return Value(); }

protected:
    T _value;
};

}  // namespace Vantu::Utils
