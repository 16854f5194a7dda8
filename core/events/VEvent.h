#pragma once
#include "core/events/EventTypeText.h"
#include "core/events/VEventBase.h"
#include <engine/core/Delegate.h>
#include <engine/platform/Application.h>

#include <type_traits>

namespace Vantu {

/// An event object: `VEvent<>` (the plain event, no argument) and
/// `VEvent<T1>`, `VEvent<T1, T2>`, `VEvent<T1, T2, T3>`. Subscribers are
/// handlers of the event's argument types or parameterless actions; they run
/// in subscription order. Raising walks the list by index and reads its
/// length again before every call, so a subscriber added during a raise runs
/// in it and one removed at or before the current place makes the next one
/// skip it. Only the plain event asks whether the application is playing.
///
/// Callers go through the hub's field and store the result back:
/// `GameEvents::OnTowerCaptured = GameEvents::OnTowerCaptured + HANDLER(this, Foo::OnCaptured);`
template <class... Args>
class VEvent : public VEventBase {
    static_assert(sizeof...(Args) <= 3, "events carry at most three arguments");

public:
    using HandlerType = Handler<Args...>;

    VEvent() = default;

    using VEventBase::Subscribe;
    using VEventBase::Unsubscribe;

    void Subscribe(const HandlerType& handler) {
        if (DoubleSubscribeCheck(handler)) ThrowAlreadySubscribed(handler.text());
        _subscribers.Add(handler);
    }

    void Unsubscribe(const HandlerType& handler) { _subscribers.Remove(handler); }

    void Invoke(const Args&... args) const {
        if constexpr (sizeof...(Args) == 0) {
            if (!Application::isPlaying()) return;
        }
        _subscribers.Invoke(args...);
    }

    std::string ToString() const override { return EventTypeText<Args...>(); }
    int subscriberCount() const override { return _subscribers.count(); }

protected:
    bool DoubleSubscribeCheck(const HandlerType& handler) const { return _subscribers.Contains(handler); }

    Delegate<Args...> _subscribers;

private:
    void SubscribeAction(const Handler<>& action) override { Subscribe(HandlerType::FromParameterless(action)); }
    void UnsubscribeAction(const Handler<>& action) override {
        Unsubscribe(HandlerType::FromParameterless(action));
    }
};

/// Raises `event` with `args`, unless the hub field is still null because the
/// events registry has not stored its object yet.
template <class... Args>
void Raise(const VEvent<Args...>* event, const std::type_identity_t<Args>&... args) {
    if (event != nullptr) event->Invoke(args...);
}

/// `event + action` on the plain event: null (and nothing subscribed) while
/// the application is not playing, else the same event. Null stays null.
inline VEvent<>* operator+(VEvent<>* event, const Handler<>& action) {
    if (event == nullptr || !Application::isPlaying()) return nullptr;
    event->Subscribe(action);
    return event;
}

inline VEvent<>* operator-(VEvent<>* event, const Handler<>& action) {
    if (event == nullptr || !Application::isPlaying()) return nullptr;
    event->Unsubscribe(action);
    return event;
}

/// `event + handler` on an event with arguments: subscribes and returns the
/// same event. Null stays null.
template <class T1, class... Rest>
VEvent<T1, Rest...>* operator+(VEvent<T1, Rest...>* event, const std::type_identity_t<Handler<T1, Rest...>>& handler) {
    if (event != nullptr) event->Subscribe(handler);
    return event;
}

/// `event + action`: a parameterless action on an event with arguments.
template <class T1, class... Rest>
VEvent<T1, Rest...>* operator+(VEvent<T1, Rest...>* event, const Handler<>& action) {
    if (event != nullptr) event->Subscribe(action);
    return event;
}

template <class T1, class... Rest>
VEvent<T1, Rest...>* operator-(VEvent<T1, Rest...>* event, const std::type_identity_t<Handler<T1, Rest...>>& handler) {
    if (event != nullptr) event->Unsubscribe(handler);
    return event;
}

template <class T1, class... Rest>
VEvent<T1, Rest...>* operator-(VEvent<T1, Rest...>* event, const Handler<>& action) {
    if (event != nullptr) event->Unsubscribe(action);
    return event;
}

/// Subscribes `handler` so that it is on `event` once however often this
/// runs (a manager's Init may run again in the same run): taken off first.
template <class Event, class H>
void SubscribeOnce(Event*& event, const H& handler) {
    event = event - handler;
    event = event + handler;
}

}  // namespace Vantu
