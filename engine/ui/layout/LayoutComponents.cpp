/*
 * Sorts an object's components by layout interface into three lists and hands the result out by
 * reference. Outside a scope, each lookup refills one shared scratch entry, overwriting the
 * previous answer; inside, the first lookup fills a map entry that later ones reuse. Activity is
 * not cached: the Has queries test the behaviours when asked.
 */
#include <engine/ui/layout/LayoutComponents.h>

#include <engine/core/Behaviour.h>
#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/ui/layout/ILayoutElement.h>

#include <unordered_map>

namespace {

struct CacheState {
    // Looked up by id, never iterated.
    std::unordered_map<InstanceId, LayoutComponents> byObject;
    LayoutComponents scratch;
    int depth = 0;
};

CacheState& Cache() {
    static CacheState state;
    return state;
}

void Collect(const GameObject* go, LayoutComponents& out) {
    out.elements.clear();
    out.controllers.clear();
    out.ignorers.clear();
    if (go == nullptr) return;
    for (int i = 0; i < go->componentCount(); ++i) {
        Component* component = go->GetComponentAt(i);
        // The transform is never a layout component; failed casts are the dear ones.
        if (component == go->transform()) continue;
        const auto* behaviour = dynamic_cast<const Behaviour*>(component);
        // The casts are independent, so one component can enter several lists; a layout group
        // lands in both elements and controllers.
        if (auto* element = dynamic_cast<ILayoutElement*>(component)) out.elements.push_back({element, behaviour});
        if (auto* controller = dynamic_cast<ILayoutController*>(component)) {
            const bool self = dynamic_cast<ILayoutSelfController*>(controller) != nullptr;
            const bool group = dynamic_cast<ILayoutGroup*>(controller) != nullptr;
            out.controllers.push_back({controller, behaviour, self, group});
        }
        if (auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(component)) out.ignorers.push_back({ignorer, behaviour});
    }
}

}  // namespace

// A null behaviour has no enabled state to test, so it counts as active.
bool LayoutComponents::IsActive(const Behaviour* behaviour) {
    return behaviour == nullptr || behaviour->isActiveAndEnabled();
}

bool LayoutComponents::HasActiveGroup() const {
    for (const Controller& c : controllers) {
        if (c.group && IsActive(c.behaviour)) return true;
    }
    return false;
}

bool LayoutComponents::HasActiveController() const {
    for (const Controller& c : controllers) {
        if (IsActive(c.behaviour)) return true;
    }
    return false;
}

const LayoutComponents& LayoutComponentCache::Of(const GameObject* gameObject) {
    CacheState& cache = Cache();
    // Null uses scratch even inside a scope and yields empty lists.
    if (cache.depth == 0 || gameObject == nullptr) {
        Collect(gameObject, cache.scratch);
        return cache.scratch;
    }
    // References into the map survive rehashing, so a caller's entry stays valid while nested
    // lookups add other objects.
    auto [it, added] = cache.byObject.try_emplace(gameObject->GetInstanceID());
    if (added) Collect(gameObject, it->second);
    return it->second;
}

void LayoutComponentCache::Reset() { Cache() = CacheState{}; }

LayoutComponentCache::Scope::Scope() { ++Cache().depth; }

LayoutComponentCache::Scope::~Scope() {
    CacheState& cache = Cache();
    // With two nested scopes the depth falls 2, 1, 0; clearing at 1 would leave the outer pass
    // with dangling references.
    if (--cache.depth == 0) cache.byObject.clear();
}
