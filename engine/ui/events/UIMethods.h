#pragma once
#include <engine/core/Object.h>

#include <cstddef>
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

/// Methods that template listeners of UI events may call, by name. A class
/// registers them once, from its folder's registration function:
///     UIMethods::Register<HapticUI>("Haptic", &HapticUI::Haptic);
/// A listener read from data names its target object and the method; when
/// the event is raised the registry finds, among the entries of that name,
/// one whose class the target is (or derives from) and whose parameters are
/// the event's (after decay) or none at all: a parameterless method serves
/// an event of any arguments. The registry describes code, so a world reset
/// keeps it; registering the same class and name again replaces the entry.
class UIMethods {
public:
    /// A result the method answers is dropped.
    template <class T, class R, class... P>
    static void Register(const std::string& name, R (T::*method)(P...)) {
        static_assert(std::is_base_of_v<Object, T>, "UI methods are members of objects");
        Entry entry;
        entry.name = name;
        entry.owner = &typeid(T);
        entry.isInstance = [](Object* o) { return dynamic_cast<T*>(o) != nullptr; };
        entry.signature = &typeid(void(std::decay_t<P>...));
        entry.parameterless = sizeof...(P) == 0;
        entry.call = [method](Object* o, void* packed) {
            auto* args = static_cast<std::tuple<std::decay_t<P>*...>*>(packed);
            std::apply([&](auto*... a) { (dynamic_cast<T*>(o)->*method)(*a...); }, *args);
        };
        Add(std::move(entry));
    }

    /// True when some class registered a method of that name.
    static bool Exists(const std::string& name);

    /// Calls the method on `target`; false (and an error log) when the target
    /// is gone or has no such method. Exceptions pass to the caller.
    template <class... Args>
    static bool Call(Object* target, const std::string& name, Args&... args) {
        using Packed = std::tuple<std::decay_t<Args>*...>;
        const Entry* entry = target != nullptr ? Find(target, name, typeid(void(std::decay_t<Args>...))) : nullptr;
        if (entry == nullptr) {
            ReportMissing(target, name);
            return false;
        }
        Packed packed{const_cast<std::decay_t<Args>*>(std::addressof(args))...};
        entry->call(target, &packed);
        return true;
    }

private:
    struct Entry {
        std::string name;
        const std::type_info* owner = nullptr;
        bool (*isInstance)(Object*) = nullptr;
        const std::type_info* signature = nullptr;
        bool parameterless = false;
        std::function<void(Object*, void*)> call;
    };
    static void Add(Entry entry);
    /// A method with exactly these parameters first, else a parameterless one.
    static const Entry* Find(Object* target, const std::string& name, const std::type_info& signature);
    static void ReportMissing(Object* target, const std::string& name);
};
