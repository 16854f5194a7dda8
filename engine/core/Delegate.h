#pragma once
#include <engine/core/Object.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

/// The engine's one multicast callback. A `Handler<Args...>` is a callable
/// with an identity and a text; a `Delegate<Args...>` is an ordered list of
/// them. Identity decides "the same handler" for Add/Remove/Contains:
///  - Member: the owner's instance id plus the member function (never the
///    address); the owner must derive from Object, and once the owner is gone
///    the handler is skipped (never removed) by Invoke. The member is compared
///    as named: `Base::OnX` and an override's `Derived::OnX` are different
///    handlers, so subscribe and unsubscribe with the same spelling.
///  - Static: the function pointer.
///  - Closure: a token the caller chooses plus an optional owner id, which
///    also gives the closure the owner's liveness.
/// The text ("Class::Method") names the handler in messages; it is not part
/// of the identity. A parameterless `Handler<>` can be adapted into any
/// `Handler<Args...>` (`FromParameterless`): it ignores the arguments and
/// keeps the identity of the parameterless handler.
///
/// Binding: `HANDLER(this, Class::Method)` and `STATIC_HANDLER(Class::Fn)`
/// make bindings that convert to the `Handler<Args...>` whose arity matches,
/// with the text taken from the macro argument; `Handler<Args...>::Member`,
/// `::Static` and `::Closure` do the same explicitly.

enum class HandlerKind : std::uint8_t { None, Member, Static, Closure };

namespace delegate_detail {

/// A copy of `text` that lives for the run, one per distinct text.
const char* InternText(std::string_view text);

/// What a call needs, copied out of the handler before every call: a handler
/// may add or remove handlers of its own delegate while it runs, which can
/// move or destroy the handler object itself.
struct Target {
    void* object = nullptr;
    unsigned char code[16] = {};  // member or function pointer, by bytes
    void (*inner)() = nullptr;    // the parameterless call of an adapted handler
};

template <class M>
struct MethodTraits;
template <class R, class B, class... P>
struct MethodTraits<R (B::*)(P...)> {
    using Class = B;
    static constexpr std::size_t arity = sizeof...(P);
};
template <class R, class B, class... P>
struct MethodTraits<R (B::*)(P...) const> : MethodTraits<R (B::*)(P...)> {};
template <class R, class B, class... P>
struct MethodTraits<R (B::*)(P...) noexcept> : MethodTraits<R (B::*)(P...)> {};
template <class R, class B, class... P>
struct MethodTraits<R (B::*)(P...) const noexcept> : MethodTraits<R (B::*)(P...)> {};

template <class F>
struct FunctionTraits;
template <class R, class... P>
struct FunctionTraits<R (*)(P...)> {
    static constexpr std::size_t arity = sizeof...(P);
};
template <class R, class... P>
struct FunctionTraits<R (*)(P...) noexcept> : FunctionTraits<R (*)(P...)> {};

template <class C, class M, class... Args>
concept MemberOf = std::is_member_function_pointer_v<M> &&
                   std::is_base_of_v<typename MethodTraits<M>::Class, C> &&
                   MethodTraits<M>::arity == sizeof...(Args) &&
                   std::is_invocable_v<M, C*, const Args&...>;

template <class F, class... Args>
concept FunctionOf = std::is_pointer_v<F> && std::is_function_v<std::remove_pointer_t<F>> &&
                     FunctionTraits<F>::arity == sizeof...(Args) &&
                     std::is_invocable_v<F, const Args&...>;

}  // namespace delegate_detail

/// A member function bound to its owner, before the arity picks a Handler.
template <class C, class M>
struct MemberBinding {
    C* owner;
    M method;
    const char* text;
};

/// A static or free function, before the arity picks a Handler.
template <class F>
struct StaticBinding {
    F function;
    const char* text;
};

template <class C, class M>
MemberBinding<C, M> BindMember(C* owner, M method, const char* text) {
    return MemberBinding<C, M>{owner, method, text};
}

template <class F>
StaticBinding<F> BindStatic(F function, const char* text) {
    return StaticBinding<F>{function, text};
}

/// `HANDLER(this, MyClass::OnEvent)`: a member handler named "MyClass::OnEvent".
#define HANDLER(owner, Method) ::BindMember((owner), &Method, #Method)
/// `STATIC_HANDLER(MyClass::OnEvent)`: a static handler named "MyClass::OnEvent".
#define STATIC_HANDLER(Function) ::BindStatic(&Function, #Function)

template <class... Args>
class Handler {
    using Target = delegate_detail::Target;
    using Thunk = void (*)(const Target&, const void* closure, const Args&...);

public:
    using Function = std::function<void(Args...)>;

    /// An empty handler: calls nothing, equal only to other empty handlers.
    Handler() = default;

    template <class C, class M>
        requires delegate_detail::MemberOf<C, M, Args...>
    static Handler Member(C* owner, M method, std::string_view text) {
        return MakeMember(owner, method, delegate_detail::InternText(text));
    }

    template <class F>
        requires delegate_detail::FunctionOf<F, Args...>
    static Handler Static(F function, std::string_view text) {
        return MakeStatic(function, delegate_detail::InternText(text));
    }

    static Handler Closure(std::uintptr_t token, Function function, std::string text) {
        return Closure(nullptr, token, std::move(function), std::move(text));
    }

    /// A closure whose identity is the owner's id plus the token; it is
    /// skipped once the owner is gone.
    static Handler Closure(const Object* owner, std::uintptr_t token, Function function, std::string text) {
        Handler h;
        h._kind = HandlerKind::Closure;
        h._signature = &typeid(void(Args...));
        h._ownerId = owner != nullptr ? owner->GetInstanceID() : 0;
        h._token = token;
        h._closure = std::make_shared<const Function>(std::move(function));
        h._thunk = &CallClosure;
        h._text = delegate_detail::InternText(text);
        return h;
    }

    /// The parameterless handler as a handler of these arguments: it ignores
    /// them and keeps the parameterless handler's identity and text.
    static Handler FromParameterless(const Handler<>& action) {
        if constexpr (sizeof...(Args) == 0) {
            return action;
        } else {
            Handler h;
            h._kind = action._kind;
            h._signature = action._signature;
            h._ownerId = action._ownerId;
            h._token = action._token;
            h._target = action._target;
            h._target.inner = reinterpret_cast<void (*)()>(action._thunk);
            h._closure = action._closure;
            h._thunk = action._thunk != nullptr ? &CallParameterless : nullptr;
            h._text = action._text;
            return h;
        }
    }

    template <class C, class M>
        requires delegate_detail::MemberOf<C, M, Args...>
    Handler(const MemberBinding<C, M>& binding) : Handler(MakeMember(binding.owner, binding.method, binding.text)) {}

    template <class F>
        requires delegate_detail::FunctionOf<F, Args...>
    Handler(const StaticBinding<F>& binding) : Handler(MakeStatic(binding.function, binding.text)) {}

    HandlerKind kind() const { return _kind; }
    std::string text() const { return _text; }
    /// The owner's instance id, 0 when the handler has none.
    InstanceId ownerId() const { return _ownerId; }
    explicit operator bool() const { return _kind != HandlerKind::None; }

    /// False once the owner's destruction has taken effect.
    bool IsLive() const { return _ownerId == 0 || Object::IsAlive(_ownerId); }

    /// Calls the handler unless it is empty or its owner is gone.
    void operator()(const Args&... args) const {
        if (_thunk == nullptr || !IsLive()) return;
        const Target target = _target;
        if (_closure) {
            // Keeps the closure alive should the call remove this handler.
            const std::shared_ptr<const void> keep = _closure;
            _thunk(target, keep.get(), args...);
            return;
        }
        _thunk(target, nullptr, args...);
    }

    friend bool operator==(const Handler& a, const Handler& b) {
        if (a._kind != b._kind || a._ownerId != b._ownerId || a._token != b._token) return false;
        if ((a._signature == nullptr) != (b._signature == nullptr)) return false;
        if (a._signature != nullptr && *a._signature != *b._signature) return false;
        return std::memcmp(a._target.code, b._target.code, sizeof(a._target.code)) == 0;
    }

private:
    template <class...>
    friend class Handler;

    // `text` lives for the run: a literal of the binding macros or an interned copy.
    template <class C, class M>
    static Handler MakeMember(C* owner, M method, const char* text) {
        static_assert(std::is_base_of_v<Object, C>, "a member handler's owner must be an Object");
        static_assert(sizeof(M) <= sizeof(Target::code), "member pointer too large");
        Handler h;
        if (owner == nullptr) return h;  // nothing to call: an empty handler, which Add refuses
        h._kind = HandlerKind::Member;
        h._signature = &typeid(M);
        h._ownerId = owner->GetInstanceID();
        h._target.object = const_cast<void*>(static_cast<const void*>(owner));
        std::memcpy(h._target.code, &method, sizeof(M));
        h._thunk = &CallMember<C, M>;
        h._text = text;
        return h;
    }

    template <class F>
    static Handler MakeStatic(F function, const char* text) {
        static_assert(sizeof(F) <= sizeof(Target::code), "function pointer too large");
        Handler h;
        h._kind = HandlerKind::Static;
        h._signature = &typeid(F);
        std::memcpy(h._target.code, &function, sizeof(F));
        h._thunk = &CallStatic<F>;
        h._text = text;
        return h;
    }

    template <class C, class M>
    static void CallMember(const Target& target, const void*, const Args&... args) {
        M method;
        std::memcpy(&method, target.code, sizeof(M));
        std::invoke(method, static_cast<C*>(target.object), args...);
    }

    template <class F>
    static void CallStatic(const Target& target, const void*, const Args&... args) {
        F function;
        std::memcpy(&function, target.code, sizeof(F));
        function(args...);
    }

    static void CallClosure(const Target&, const void* closure, const Args&... args) {
        (*static_cast<const Function*>(closure))(args...);
    }

    static void CallParameterless(const Target& target, const void* closure, const Args&...) {
        using Inner = void (*)(const Target&, const void*);
        reinterpret_cast<Inner>(target.inner)(target, closure);
    }

    HandlerKind _kind = HandlerKind::None;
    const std::type_info* _signature = nullptr;
    InstanceId _ownerId = 0;
    std::uintptr_t _token = 0;
    Target _target;
    Thunk _thunk = nullptr;
    std::shared_ptr<const void> _closure;
    // A literal (the binding macros) or an interned copy: never freed, so a
    // handler is copied without copying its text, and thousands of entities
    // subscribing the same member share one.
    const char* _text = "";
};

/// An ordered list of handlers. Invoke walks it by index and reads the size
/// again before every call, without copying it: a handler added during a
/// raise is called in the same raise, and removing a handler at or before
/// the current place makes the one after it skip this raise. Raising
/// allocates nothing. Handlers whose owner is gone are skipped, not removed.
template <class... Args>
class Delegate {
public:
    using HandlerType = Handler<Args...>;
    static constexpr bool HAS_ARGUMENTS = sizeof...(Args) > 0;

    Delegate() = default;
    Delegate(const Delegate& other)
        : _handlers(other._handlers != nullptr ? std::make_unique<std::vector<HandlerType>>(*other._handlers) : nullptr) {}
    Delegate(Delegate&&) noexcept = default;
    Delegate& operator=(const Delegate& other) {
        if (this != &other) *this = Delegate(other);
        return *this;
    }
    Delegate& operator=(Delegate&&) noexcept = default;

    /// Appends the handler; false (and nothing added) when an equal one is present.
    bool Add(HandlerType handler) {
        if (!handler || Contains(handler)) return false;
        if (_handlers == nullptr) _handlers = std::make_unique<std::vector<HandlerType>>();
        _handlers->push_back(std::move(handler));
        return true;
    }
    bool Add(const Handler<>& action)
        requires HAS_ARGUMENTS
    {
        return Add(HandlerType::FromParameterless(action));
    }

    /// Removes the first equal handler; false when there is none.
    bool Remove(const HandlerType& handler) {
        if (_handlers == nullptr) return false;
        std::vector<HandlerType>& list = *_handlers;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i] == handler) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        }
        return false;
    }
    bool Remove(const Handler<>& action)
        requires HAS_ARGUMENTS
    {
        return Remove(HandlerType::FromParameterless(action));
    }

    bool Contains(const HandlerType& handler) const {
        for (const HandlerType& h : handlers()) {
            if (h == handler) return true;
        }
        return false;
    }
    bool Contains(const Handler<>& action) const
        requires HAS_ARGUMENTS
    {
        return Contains(HandlerType::FromParameterless(action));
    }

    void Invoke(const Args&... args) const {
        // The list stays where it is while handlers add or remove handlers;
        // its size is read again after every call.
        for (std::size_t i = 0; _handlers != nullptr && i < _handlers->size(); ++i) {
            (*_handlers)[i](args...);
        }
    }

    void Clear() {
        if (_handlers != nullptr) _handlers->clear();
    }
    int count() const { return _handlers != nullptr ? static_cast<int>(_handlers->size()) : 0; }
    const std::vector<HandlerType>& handlers() const { return _handlers != nullptr ? *_handlers : Empty(); }

    Delegate& operator+=(HandlerType handler) {
        Add(std::move(handler));
        return *this;
    }
    Delegate& operator+=(const Handler<>& action)
        requires HAS_ARGUMENTS
    {
        Add(action);
        return *this;
    }
    Delegate& operator-=(const HandlerType& handler) {
        Remove(handler);
        return *this;
    }
    Delegate& operator-=(const Handler<>& action)
        requires HAS_ARGUMENTS
    {
        Remove(action);
        return *this;
    }

private:
    static const std::vector<HandlerType>& Empty() {
        static const std::vector<HandlerType> empty;
        return empty;
    }

    // Made with the first handler: most delegates (an entity's dozen
    // notifications) never get one, and then take one pointer.
    std::unique_ptr<std::vector<HandlerType>> _handlers;
};
