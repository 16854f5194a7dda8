#pragma once
#include <engine/core/Object.h>

#include <vector>

class Behaviour;
class GameObject;
class ILayoutController;
class ILayoutElement;
class ILayoutIgnorer;

/// The layout-related components of one object, with the behaviour each
/// one is (null for a plain component), so that asking whether it is
/// active costs no further cast.
struct LayoutComponents {
    struct Element {
        ILayoutElement* element;
        const Behaviour* behaviour;
    };
    struct Controller {
        ILayoutController* controller;
        const Behaviour* behaviour;
        bool self;   // sizes its own rectangle
        bool group;  // sizes its children
    };
    struct Ignorer {
        const ILayoutIgnorer* ignorer;
        const Behaviour* behaviour;
    };
    std::vector<Element> elements;
    std::vector<Controller> controllers;
    std::vector<Ignorer> ignorers;

    static bool IsActive(const Behaviour* behaviour);
    bool HasActiveGroup() const;
    bool HasActiveController() const;
};

/// Finds an object's layout components. A layout pass asks the same
/// objects many times (every child's sizes, per axis, in both walks), and
/// the components of an object do not change while a pass runs, so inside
/// a Scope each object is looked at once. Every entry point of the layout
/// module opens a Scope, so an answer stays valid while callbacks it makes
/// (an element's size getters) ask again; nothing is kept once the
/// outermost Scope closes.
class LayoutComponentCache {
public:
    /// Valid until the outermost Scope closes (without a Scope: until the
    /// next call).
    static const LayoutComponents& Of(const GameObject* gameObject);

    /// Forgets everything (world resets).
    static void Reset();

    /// Brackets a pass or a query (they may nest); the cache is dropped when
    /// the outermost one ends.
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };
};
