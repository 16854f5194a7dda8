#pragma once
#include <engine/core/Delegate.h>
#include <engine/core/Log.h>
#include <engine/core/Ref.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/events/UIMethods.h>

#include <exception>
#include <string>
#include <utility>
#include <vector>

/// A listener kept with the object it belongs to: written in its template or
/// scene as {"target": {"ref": "Path", "type": "Class"}, "method": "Name"},
/// copied (and its target remapped into the copy) by Instantiate.
struct PersistentListener {
    Ref<Object> target;
    std::string method;
    VANTU_RECORD(target, method)
};

/// An event field of a UI component (`Button::onClick`, `Toggle::onValueChanged`).
/// It holds two lists: template listeners, read from data and called by method
/// name through `UIMethods`, and run-time listeners added in code as handlers
/// with identity (engine/core/Delegate.h). Invoke calls the template listeners
/// first, then the run-time ones, each guarded: an exception is logged with
/// the listener's object as context and the next listener still runs.
/// RemoveAllListeners drops only the run-time listeners, so what a template
/// wires up survives code that resets its own subscriptions.
template <class... Args>
class UIEvent {
public:
    using HandlerType = Handler<Args...>;

    /// False (nothing added) for an empty handler or one already listening.
    bool AddListener(HandlerType handler) { return _runtime.Add(std::move(handler)); }
    bool AddListener(const Handler<>& action)
        requires(sizeof...(Args) > 0)
    {
        return _runtime.Add(action);
    }
    bool RemoveListener(const HandlerType& handler) { return _runtime.Remove(handler); }
    bool RemoveListener(const Handler<>& action)
        requires(sizeof...(Args) > 0)
    {
        return _runtime.Remove(action);
    }
    /// The run-time listeners only.
    void RemoveAllListeners() { _runtime.Clear(); }
    int listenerCount() const { return _runtime.count(); }

    /// A template listener set up in code (a template being built, a test).
    void AddPersistentListener(Object* target, std::string method) {
        _persistent.push_back(PersistentListener{Ref<Object>(target), std::move(method)});
    }
    void RemovePersistentListeners() { _persistent.clear(); }
    int GetPersistentEventCount() const { return static_cast<int>(_persistent.size()); }

    void Invoke(Args... args) const {
        // By index and size read again: a listener may change the lists.
        for (std::size_t i = 0; i < _persistent.size(); ++i) {
            PersistentListener listener = _persistent[i];
            Object* target = listener.target.Get();
            if (target == nullptr) continue;  // its object is gone: skipped like a dead handler
            Guard(target, [&] { UIMethods::Call<Args...>(target, listener.method, args...); });
        }
        for (std::size_t i = 0; i < _runtime.handlers().size(); ++i) {
            HandlerType handler = _runtime.handlers()[i];
            Guard(handler.ownerId() != 0 ? Object::Find(handler.ownerId()) : nullptr, [&] { handler(args...); });
        }
    }

    void VisitAsField(FieldVisitor& v, const char* name, FieldFlags flags) {
        ::Visit(v, name, _persistent, flags);
        if (!v.reading()) return;
        for (const PersistentListener& listener : _persistent) {
            if (!UIMethods::Exists(listener.method)) {
                v.ReportError("no UI method \"" + listener.method + "\" is registered");
            }
        }
    }

private:
    template <class F>
    static void Guard(const Object* context, F&& call) {
        try {
            call();
        } catch (...) {
            Logger::LogException(std::current_exception(), context);
        }
    }

    std::vector<PersistentListener> _persistent;
    Delegate<Args...> _runtime;
};
