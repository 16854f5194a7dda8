#pragma once
#include <engine/core/Object.h>

#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>

class GameObject;

/// The argument a named method may take: a float, an int and a text, each
/// left at its default when the caller has none.
struct MethodArgument {
    float floatParameter = 0.0f;
    int intParameter = 0;
    std::string stringParameter;
};

/// Methods that data may call by name on the behaviours of an object (clip
/// events name the method they call). A behaviour class registers the names
/// it answers once, from its folder's registration function, with a member
/// that takes nothing or the argument:
///     MethodRegistry::Register<Cannon>("Shoot", &Cannon::Shoot);
/// The registry describes code, so a world reset keeps it; registering the
/// same class and name again replaces the entry.
class MethodRegistry {
public:
    template <class T>
    static void Register(const std::string& name, void (T::*method)()) {
        static_assert(std::is_base_of_v<Object, T>, "named methods are members of objects");
        Add(name, typeid(T), &IsA<T>, [method](Object* o, const MethodArgument&) { (dynamic_cast<T*>(o)->*method)(); });
    }
    template <class T>
    static void Register(const std::string& name, void (T::*method)(const MethodArgument&)) {
        static_assert(std::is_base_of_v<Object, T>, "named methods are members of objects");
        Add(name, typeid(T), &IsA<T>,
            [method](Object* o, const MethodArgument& a) { (dynamic_cast<T*>(o)->*method)(a); });
    }

    /// Whether some class registered a method of that name.
    static bool Exists(const std::string& name);

    /// Calls the named method on every behaviour of `target` that answers it,
    /// in component order, and answers how many did. Behaviours are called
    /// whether enabled or not, as a message to the object. A name that no
    /// behaviour of the object answers is logged as a warning once per name
    /// and object name, never again: data naming a
    /// method that is not there is a fault to see, not a reason to stop.
    /// Exceptions pass to the caller.
    static int Send(GameObject* target, const std::string& name, const MethodArgument& argument = {});

private:
    template <class T> static bool IsA(Object* o) { return dynamic_cast<T*>(o) != nullptr; }
    static void Add(const std::string& name, const std::type_info& owner, bool (*isInstance)(Object*),
                    std::function<void(Object*, const MethodArgument&)> call);
};
