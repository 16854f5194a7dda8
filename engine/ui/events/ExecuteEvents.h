#pragma once
#include <engine/core/Behaviour.h>
#include <engine/core/GameObject.h>
#include <engine/core/Log.h>
#include <engine/core/Transform.h>

#include <exception>
#include <vector>

/// Sends one UI event to the handlers on an object, or to the first object up
/// the hierarchy that has one. A handler is a component implementing the
/// interface H whose behaviour is active and enabled (a component that is not
/// a behaviour counts when its object is active). The handlers are collected
/// before the first call, so a handler adding or removing components changes
/// nothing for this event; each call is guarded: an exception is logged with
/// the handler as context and the others still run.
class ExecuteEvents {
public:
    template <class H>
    static bool IsHandler(Component* component) {
        if (dynamic_cast<H*>(component) == nullptr) return false;
        if (auto* behaviour = dynamic_cast<Behaviour*>(component)) return behaviour->isActiveAndEnabled();
        return component->gameObject()->activeInHierarchy();
    }

    template <class H>
    static bool CanHandle(const GameObject* target) {
        if (target == nullptr) return false;
        for (int i = 0; i < target->componentCount(); ++i) {
            if (IsHandler<H>(target->GetComponentAt(i))) return true;
        }
        return false;
    }

    /// Calls `call(handler)` on every handler of H on `target`; true when there was one.
    template <class H, class F>
    static bool Execute(GameObject* target, F&& call) {
        if (target == nullptr) return false;
        std::vector<Ref<Component>> handlers;
        for (int i = 0; i < target->componentCount(); ++i) {
            Component* component = target->GetComponentAt(i);
            if (IsHandler<H>(component)) handlers.emplace_back(component);
        }
        for (const Ref<Component>& ref : handlers) {
            Component* component = ref.Get();
            if (component == nullptr) continue;  // destroyed by an earlier handler
            try {
                call(*dynamic_cast<H*>(component));
            } catch (...) {
                Logger::LogException(std::current_exception(), component);
            }
        }
        return !handlers.empty();
    }

    /// The first object from `root` upwards (itself included) with a handler of H.
    template <class H>
    static GameObject* GetEventHandler(GameObject* root) {
        for (GameObject* go = root; go != nullptr;) {
            if (CanHandle<H>(go)) return go;
            Transform* parent = go->transform()->parent();
            go = parent != nullptr ? parent->gameObject() : nullptr;
        }
        return nullptr;
    }

    /// Executes on the first object up the hierarchy that handles H; answers it.
    template <class H, class F>
    static GameObject* ExecuteHierarchy(GameObject* root, F&& call) {
        GameObject* handler = GetEventHandler<H>(root);
        if (handler != nullptr) Execute<H>(handler, call);
        return handler;
    }
};
