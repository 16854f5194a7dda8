#include <engine/ui/layout/LayoutRebuilder.h>

#include <engine/core/Behaviour.h>
#include <engine/core/GameObject.h>
#include <engine/core/Ref.h>
#include <engine/core/StaticSlot.h>
#include <engine/loop/Lifecycle.h>
#include <engine/loop/World.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/layout/ILayoutElement.h>
#include <engine/ui/layout/LayoutComponents.h>
#include <engine/ui/layout/LayoutGroup.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

// A pass that keeps re-marking other roots is stopped after this many
// rounds in one frame; what is left waits for the next frame.
constexpr int MAX_ROUNDS_PER_FRAME = 8;

struct RebuilderState {
    std::map<InstanceId, Ref<RectTransform>> dirty;
    std::map<InstanceId, Ref<LayoutGroup>> groups;
    // The roots whose pass is running: marks that lead back to one of them
    // come from the pass itself.
    std::vector<InstanceId> rebuilding;
    bool installed = false;
};

RebuilderState& State() {
    static StaticSlot<RebuilderState> state("LayoutRebuilder", [](RebuilderState&) { LayoutComponentCache::Reset(); });
    return *state;
}

bool HasActiveLayoutGroup(const Transform* transform) {
    return transform != nullptr && LayoutComponentCache::Of(transform->gameObject()).HasActiveGroup();
}

// The rectangle whose pass lays out `rect`: the topmost of the unbroken
// chain of enabled layout groups above it; null when nothing controls it.
RectTransform* FindLayoutRoot(RectTransform* rect) {
    RectTransform* root = rect;
    while (true) {
        auto* parent = dynamic_cast<RectTransform*>(root->parent());
        if (parent == nullptr || !HasActiveLayoutGroup(parent)) break;
        root = parent;
    }
    if (root == rect && !LayoutComponentCache::Of(rect->gameObject()).HasActiveController()) return nullptr;
    return root;
}

// Children before parents: a parent's totals are built from its children's.
void CalculateInputs(RectTransform* rect, bool horizontal) {
    if (rect == nullptr) return;
    // Kept by the pass's cache, so the reference outlives the recursion.
    const LayoutComponents& components = LayoutComponentCache::Of(rect->gameObject());
    bool anyActive = false;
    for (const LayoutComponents::Element& e : components.elements) anyActive |= LayoutComponents::IsActive(e.behaviour);
    // An object without layout components ends the walk; a block under it
    // is a root of its own.
    if (!anyActive && !components.HasActiveGroup()) return;
    for (int i = 0; i < rect->childCount(); ++i) {
        CalculateInputs(dynamic_cast<RectTransform*>(rect->GetChild(i)), horizontal);
    }
    for (const LayoutComponents::Element& e : components.elements) {
        if (!LayoutComponents::IsActive(e.behaviour)) continue;
        // A callback that throws is logged with its component; the pass goes on.
        Lifecycle::SafeCall(e.behaviour, [&] {
            if (horizontal) {
                e.element->CalculateLayoutInputHorizontal();
            } else {
                e.element->CalculateLayoutInputVertical();
            }
        });
    }
}

// Parents before children: a child is sized by its parent first. On one
// object a self controller (a fitter) sizes the rectangle before a group
// arranges what is inside it.
void ApplyControllers(RectTransform* rect, bool horizontal) {
    if (rect == nullptr) return;
    const LayoutComponents& components = LayoutComponentCache::Of(rect->gameObject());
    if (!components.HasActiveController()) return;
    auto run = [horizontal](const LayoutComponents::Controller& c) {
        if (!LayoutComponents::IsActive(c.behaviour)) return;
        Lifecycle::SafeCall(c.behaviour, [&] {
            if (horizontal) {
                c.controller->SetLayoutHorizontal();
            } else {
                c.controller->SetLayoutVertical();
            }
        });
    };
    for (const LayoutComponents::Controller& c : components.controllers) {
        if (c.self) run(c);
    }
    for (const LayoutComponents::Controller& c : components.controllers) {
        if (!c.self) run(c);
    }
    for (int i = 0; i < rect->childCount(); ++i) {
        ApplyControllers(dynamic_cast<RectTransform*>(rect->GetChild(i)), horizontal);
    }
}

int Depth(const Transform* transform) {
    int depth = 0;
    for (const Transform* t = transform->parent(); t != nullptr; t = t->parent()) ++depth;
    return depth;
}

void WatchGroups() {
    // Copy: a group reacting to the mark must not disturb the walk.
    std::vector<Ref<LayoutGroup>> groups;
    groups.reserve(State().groups.size());
    for (const auto& [id, group] : State().groups) groups.push_back(group);
    for (const Ref<LayoutGroup>& ref : groups) {
        LayoutGroup* group = ref.Get();
        if (group != nullptr && group->isActiveAndEnabled() && group->ChildrenChanged()) group->SetDirty();
    }
}

}  // namespace

void LayoutRebuilder::EnsureInstalled() {
    RebuilderState& state = State();
    if (state.installed) return;
    state.installed = true;
    World::AddSystem(FramePhase::Layout, 0, &LayoutRebuilder::RebuildDirtyLayouts, "LayoutRebuilder");
    RectTransform::onLayoutDirty = [](RectTransform* rect) { MarkLayoutForRebuild(rect); };
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (rect == nullptr || rect->gameObject() == nullptr) return;
    if (!rect->gameObject()->activeInHierarchy()) return;
    LayoutComponentCache::Scope scope;
    RectTransform* root = FindLayoutRoot(rect);
    if (root == nullptr) return;
    RebuilderState& state = State();
    const InstanceId id = root->GetInstanceID();
    if (std::find(state.rebuilding.begin(), state.rebuilding.end(), id) != state.rebuilding.end()) return;
    EnsureInstalled();
    state.dirty[id] = root;
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (rect == nullptr || rect->gameObject() == nullptr) return;
    RebuilderState& state = State();
    state.rebuilding.push_back(rect->GetInstanceID());
    {
        LayoutComponentCache::Scope pass;
        CalculateInputs(rect, true);
        ApplyControllers(rect, true);
        CalculateInputs(rect, false);
        ApplyControllers(rect, false);
    }
    state.rebuilding.pop_back();
    // Whatever this pass computed is up to date now.
    state.dirty.erase(rect->GetInstanceID());
}

void LayoutRebuilder::RebuildDirtyLayouts() {
    WatchGroups();
    RebuilderState& state = State();
    for (int round = 0; round < MAX_ROUNDS_PER_FRAME && !state.dirty.empty(); ++round) {
        std::vector<std::pair<int, RectTransform*>> roots;
        for (const auto& [id, ref] : state.dirty) {
            RectTransform* rect = ref.Get();
            if (rect != nullptr && rect->gameObject()->activeInHierarchy()) roots.emplace_back(Depth(rect), rect);
        }
        state.dirty.clear();
        // Shallowest first, then by id (the map's order, kept by a stable sort).
        std::stable_sort(roots.begin(), roots.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [depth, rect] : roots) {
            // An earlier root's pass may have destroyed or hidden this one.
            if (Object::IsAlive(rect->GetInstanceID()) && rect->gameObject()->activeInHierarchy()) {
                ForceRebuildLayoutImmediate(rect);
            }
        }
    }
}

int LayoutRebuilder::pendingCount() { return static_cast<int>(State().dirty.size()); }

bool LayoutRebuilder::IsPending(const RectTransform* rect) {
    return rect != nullptr && State().dirty.count(rect->GetInstanceID()) != 0;
}

void LayoutRebuilder::RegisterGroup(LayoutGroup* group) {
    if (group == nullptr) return;
    State().groups[group->GetInstanceID()] = group;
}

void LayoutRebuilder::UnregisterGroup(LayoutGroup* group) {
    if (group == nullptr) return;
    State().groups.erase(group->GetInstanceID());
}
