#pragma once
#include <engine/core/Object.h>

#include <cstddef>
#include <type_traits>
#include <typeinfo>

namespace RefDetail {
/// Logs a member access through a reference whose object is gone (or that was never set).
void LogDeadAccess(InstanceId id, const std::type_info& type);
}  // namespace RefDetail

/// A weak reference to an object: its instance id plus the address it had.
/// `Get()` reads null once the object's destruction has taken effect, checked
/// through the id, so a reference can be kept across frames where a raw
/// pointer could not. Cheap to copy; compares by id.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _ptr(object), _id(object != nullptr ? object->GetInstanceID() : 0) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : _ptr(other.Raw()), _id(other.id()) {}

    /// The object, or null once its destruction has taken effect.
    T* Get() const { return _id != 0 && Object::IsAlive(_id) ? _ptr : nullptr; }
    /// The object; null, and an error naming the class, when it is gone:
    /// a member reached through a dead reference is a fault in the caller,
    /// which should have asked Get() or bool first.
    T* operator->() const {
        T* object = Get();
        if (object == nullptr) RefDetail::LogDeadAccess(_id, typeid(T));
        return object;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

    /// The id referred to (0 for an empty reference), alive or not.
    InstanceId id() const { return _id; }
    void Reset() {
        _ptr = nullptr;
        _id = 0;
    }

    /// The stored address without the liveness check: for identity only,
    /// never dereference it.
    T* Raw() const { return _ptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.id() == b.id(); }
    friend bool operator!=(const Ref& a, const Ref& b) { return a.id() != b.id(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator!=(const Ref& a, std::nullptr_t) { return a.Get() != nullptr; }
    /// By id, so ordered containers of references iterate in creation order.
    friend bool operator<(const Ref& a, const Ref& b) { return a.id() < b.id(); }

private:
    T* _ptr = nullptr;
    InstanceId _id = 0;
};
