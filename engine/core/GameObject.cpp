/*
 * Creates game objects, edits their layer, tag, active flag and component list, and searches the
 * tree for objects and components. Creation reads the world's build stack to settle dormancy and
 * scene, then leaves construction to Lifecycle. Changes to activity or components call
 * Transform::StructureChanged before handing over to Lifecycle, so that code run from there finds
 * no stale caches. The searches go through the transforms, downwards depth first, and pass over
 * inactive objects unless the caller asks for them.
 */
#include <engine/core/GameObject.h>

#include <engine/core/Behaviour.h>
#include <engine/core/LayerChanges.h>
#include <engine/core/Log.h>
#include <engine/core/Transform.h>
#include <engine/loop/Lifecycle.h>
#include <engine/loop/WorldState.h>
#include <engine/scene/SceneRegistry.h>

#include <set>
#include <string_view>
#include <utility>

namespace {
// Empty parts are dropped: "/Canvas//Button/" gives "Canvas" and "Button", and "/" gives an empty
// list. The parts are views into the caller's string, which must outlive them.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        if (!part.empty()) parts.push_back(part);
        // npos + 1 wraps to 0, so without this exit the last part would be added forever.
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return parts;
}

// A parent wins over its descendants, and an earlier sibling's whole subtree over a later sibling.
// An inactive object ends its branch, since nothing below it can be active in hierarchy.
GameObject* FindActiveInTree(GameObject* go, const std::string& name) {
    if (!go->activeInHierarchy()) return nullptr;
    if (go->name() == name) return go;
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        if (GameObject* found = FindActiveInTree(t->GetChild(i)->gameObject(), name)) return found;
    }
    return nullptr;
}

// `depth` is the part this object must match and has to be below parts.size(). For "Canvas/Panel",
// the root matches at depth 0 and its child is returned at depth 1. When siblings share a name, a
// dead end under the first moves on to the next.
GameObject* FindActiveByPath(GameObject* go, const std::vector<std::string_view>& parts, std::size_t depth) {
    if (!go->activeInHierarchy() || go->name() != parts[depth]) return nullptr;
    if (depth + 1 == parts.size()) return go;
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        if (GameObject* found = FindActiveByPath(t->GetChild(i)->gameObject(), parts, depth + 1)) return found;
    }
    return nullptr;
}

// The type test comes in as a function pointer, so one walk serves every T of the header's
// templates.
Component* SearchDown(const GameObject* go, bool (*match)(const Component*), bool includeInactive) {
    if (!includeInactive && !go->activeInHierarchy()) return nullptr;
    for (int i = 0; i < go->componentCount(); ++i) {
        if (match(go->GetComponentAt(i))) return go->GetComponentAt(i);
    }
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        if (Component* found = SearchDown(t->GetChild(i)->gameObject(), match, includeInactive)) return found;
    }
    return nullptr;
}

void CollectDown(const GameObject* go, bool (*match)(const Component*), bool includeInactive,
                 std::vector<Component*>& out) {
    if (!includeInactive && !go->activeInHierarchy()) return;
    for (int i = 0; i < go->componentCount(); ++i) {
        if (match(go->GetComponentAt(i))) out.push_back(go->GetComponentAt(i));
    }
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) CollectDown(t->GetChild(i)->gameObject(), match, includeInactive, out);
}
}  // namespace

GameObject::GameObject(std::string name) : _name(std::move(name)) {}

namespace {
// Never destroyed: objects may be read during static destruction.
std::set<std::string, std::less<>>& Tags() {
    static auto* tags = new std::set<std::string, std::less<>>{"Untagged"};
    return *tags;
}
}  // namespace

const std::string* GameObject::UntaggedTag() {
    // Inserting into a std::set does not move its elements, and nothing here erases a tag, so the
    // address stays valid. SetTag relies on the same.
    static const std::string* untagged = &*Tags().find("Untagged");
    return untagged;
}

// For a known tag, insert returns the element already there, so equal tags share one string.
void GameObject::SetTag(std::string tag) { _tag = &*Tags().insert(std::move(tag)).first; }

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Create(std::move(name), parent, nullptr);
}

GameObject* GameObject::Create(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    WorldState& world = TheWorld();
    bool building = !world.builds.empty();
    // Stays 0 for a child, whose scene is read from its root, and for a root built into a
    // template.
    int sceneHandle = 0;
    if (parent == nullptr) {
        if (!building) {
            sceneHandle = SceneRegistry::SceneForNewRoot();
        } else if (!world.builds.back().toTemplate) {
            sceneHandle = world.builds.back().sceneHandle;
        }
    }
    return Lifecycle::CreateGameObject(std::move(name), parent, std::move(transform), building, sceneHandle);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Logger::Log(LogType::Error, "A layer must be in 0..31; '" + name() + "' was given " + std::to_string(layer),
                    this);
        return;
    }
    // Setting the same layer again is no change, so it neither raises the count nor reaches the
    // listener.
    if (_layer == layer) return;
    _layer = layer;
    LayerChanges::Note(this);
}

void GameObject::SetActive(bool value) {
    if (_activeSelf == value || _destroying || isDead()) return;
    // Only the object's own flag is written here, not _activeInHierarchy, which also depends on
    // the parents.
    _activeSelf = value;
    Transform::StructureChanged();  // before the hooks, which may read caches
    Lifecycle::HierarchyChanged(this);
}

// The handle is read from the root, so moving an object under another root changes its scene
// without touching the subtree.
Scene GameObject::scene() const {
    return SceneRegistry::ToScene(_transform->root()->gameObject()->_sceneHandle);
}

// Takes ownership. Every check comes before the list is touched, so a refusal returns null and
// leaves this object's components as they were. A null argument is refused without a log entry.
Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    if (_destroying || isDead()) {
        Logger::Log(LogType::Error, "Cannot add a component to '" + name() + "': it is being destroyed", this);
        return nullptr;
    }
    if (component->_gameObject != nullptr) {
        Logger::Log(LogType::Error, "Cannot add a component to '" + name() + "': it belongs to another object", this);
        return nullptr;
    }
    if (dynamic_cast<Transform*>(component.get()) != nullptr) {
        Logger::Log(LogType::Error, "Cannot add a second Transform to '" + name() + "'", this);
        return nullptr;
    }
    // Taken before the move below empties the unique_ptr.
    Component* added = component.get();
    added->_gameObject = this;
    _components.push_back(std::move(component));
    Transform::StructureChanged();
    if (auto* behaviour = dynamic_cast<Behaviour*>(added)) {
        // A dormant object's behaviours are kept out of the sequence, but Refresh is called either
        // way. The owner and the list entry are already set by then.
        if (!_dormant) Lifecycle::AddToSequence(behaviour);
        Lifecycle::Refresh(behaviour);
    }
    return added;
}

std::vector<Component*> GameObject::components() const {
    std::vector<Component*> list;
    list.reserve(_components.size());
    for (const auto& component : _components) list.push_back(component.get());
    return list;
}

// An index out of range gives null, not an error.
Component* GameObject::GetComponentAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_components.size())) return nullptr;
    return _components[static_cast<std::size_t>(index)].get();
}

Component* GameObject::FindComponentInChildren(Matcher match, bool includeInactive) const {
    return SearchDown(this, match, includeInactive);
}

Component* GameObject::FindComponentInParent(Matcher match, bool includeInactive) const {
    for (Transform* t = _transform; t != nullptr; t = t->parent()) {
        const GameObject* go = t->gameObject();
        // Skips this object but keeps climbing: an inactive child can still have an active parent
        // that holds a match.
        if (!includeInactive && !go->activeInHierarchy()) continue;
        for (const auto& component : go->_components) {
            if (match(component.get())) return component.get();
        }
    }
    return nullptr;
}

void GameObject::FindComponentsInChildren(Matcher match, bool includeInactive, std::vector<Component*>& out) const {
    CollectDown(this, match, includeInactive, out);
}

GameObject* GameObject::Find(const std::string& name) {
    std::vector<std::string_view> parts;
    bool isPath = name.find('/') != std::string::npos;
    if (isPath) {
        parts = SplitPath(name);
        // A name made only of slashes has no parts, and FindActiveByPath would read parts[0] of an
        // empty list.
        if (parts.empty()) return nullptr;
    }
    for (SceneData* scene : SceneRegistry::SearchOrder()) {
        // Walks a copy of the root pointers, so the loop does not depend on the scene's own list
        // keeping its shape.
        for (GameObject* root : std::vector<GameObject*>(scene->roots)) {
            // A path must start at a root, while a plain name may match at any depth.
            GameObject* found = isPath ? FindActiveByPath(root, parts, 0) : FindActiveInTree(root, name);
            if (found != nullptr) return found;
        }
    }
    return nullptr;
}

void GameObject::DestroyNow() {
    // Before: OnDisable hooks of the dying tree may read caches; after: they
    // may have rebuilt them while the tree was still attached.
    Transform::StructureChanged();
    Lifecycle::DestroyGameObject(this);
    // A static call, so it needs nothing of this object, whatever the destruction above did to it.
    Transform::StructureChanged();
}
