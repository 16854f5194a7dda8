#pragma once
#include <engine/core/Delegate.h>

#include <string>

namespace Vantu {

/// Base of every event object: an ordered list of subscribers (held by the
/// typed subclasses) behind one untyped face. The registry hands events out
/// as VEventBase, and data-driven listeners subscribe parameterless actions
/// through it, whatever the event's arguments.
class VEventBase {
public:
    virtual ~VEventBase() = default;
    VEventBase(const VEventBase&) = delete;
    VEventBase& operator=(const VEventBase&) = delete;

    /// The event's type text, "VEvent" or "VEvent<int>" and so on.
    virtual std::string ToString() const = 0;
    virtual int subscriberCount() const = 0;

    /// Appends a parameterless action; throws VEventException, changing
    /// nothing, when the same action is already subscribed.
    void Subscribe(const Handler<>& action) { SubscribeAction(action); }
    /// Removes the first entry that is the same action; nothing if none.
    void Unsubscribe(const Handler<>& action) { UnsubscribeAction(action); }

protected:
    VEventBase() = default;

    virtual void SubscribeAction(const Handler<>& action) = 0;
    virtual void UnsubscribeAction(const Handler<>& action) = 0;

    /// Throws the double-subscription fault, naming this event and the handler.
    [[noreturn]] void ThrowAlreadySubscribed(const std::string& handlerText) const;
};

}  // namespace Vantu
