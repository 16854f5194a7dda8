#include <engine/loop/Lifecycle.h>

#include <engine/core/Behaviour.h>
#include <engine/core/GameObject.h>
#include <engine/core/Log.h>
#include <engine/core/Transform.h>
#include <engine/loop/BufferTrim.h>
#include <engine/loop/WorldState.h>
#include <engine/scene/SceneRegistry.h>

#include <algorithm>
#include <exception>
#include <utility>

namespace {
struct BehaviourRef {
    Behaviour* behaviour;
    InstanceId id;
};

// Taken before hooks run: a hook may add or destroy components, so the
// list is walked from a copy and every entry is checked for life first.
void CollectBehaviours(const GameObject* gameObject, std::vector<BehaviourRef>& found) {
    for (int i = 0; i < gameObject->componentCount(); ++i) {
        if (auto* b = dynamic_cast<Behaviour*>(gameObject->GetComponentAt(i))) {
            found.push_back({b, b->GetInstanceID()});
        }
    }
}

std::vector<BehaviourRef> BehavioursOf(const GameObject* gameObject) {
    std::vector<BehaviourRef> found;
    CollectBehaviours(gameObject, found);
    return found;
}

/// Buffers kept from call to call, so that taking a pooled object out or
/// putting it back (a shot, an effect) allocates nothing. A hook may change
/// the hierarchy again while a buffer is in use, so each call takes its own
/// from the stack and gives it back when done.
template <class T>
class ScratchStack {
public:
    std::vector<T> Take() {
        if (_free.empty()) return {};
        std::vector<T> buffer = std::move(_free.back());
        _free.pop_back();
        return buffer;
    }
    void Give(std::vector<T>&& buffer) {
        buffer.clear();
        _free.push_back(std::move(buffer));
    }

private:
    std::vector<std::vector<T>> _free;
};

ScratchStack<InstanceId>& ChangedBuffers() {
    static ScratchStack<InstanceId> buffers;
    return buffers;
}

ScratchStack<BehaviourRef>& BehaviourBuffers() {
    static ScratchStack<BehaviourRef> buffers;
    return buffers;
}

void CollectTree(GameObject* root, std::vector<GameObject*>& out) {
    out.push_back(root);
    Transform* t = root->transform();
    for (int i = 0; i < t->childCount(); ++i) CollectTree(t->GetChild(i)->gameObject(), out);
}
}  // namespace

void Lifecycle::LogException(const Object* context) {
    try {
        Logger::LogException(std::current_exception(), context);
    } catch (...) {
        // A failing log handler must not take the frame loop down.
    }
}

GameObject* Lifecycle::CreateGameObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform,
                                        bool dormant, int sceneHandle) {
    if (parent != nullptr && parent->isDead()) {
        Logger::Log(LogType::Error, "'" + name + "' was given a destroyed parent; it is made a root instead");
        parent = nullptr;
        sceneHandle = dormant ? 0 : SceneRegistry::SceneForNewRoot();
    }
    GameObject* go = Adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    go->_dormant = dormant;
    Transform* t = transform ? transform.release() : new Transform();
    t->_gameObject = go;
    go->_components.emplace_back(t);
    go->_transform = t;
    if (parent != nullptr) {
        t->AttachTo(parent);
    } else {
        SceneRegistry::AddRoot(go, sceneHandle);
    }
    go->_activeInHierarchy = go->_activeSelf && !dormant && (parent == nullptr || parent->gameObject()->_activeInHierarchy);
    return go;
}

GameObject* Lifecycle::Adopt(std::unique_ptr<GameObject> gameObject) {
    GameObject* raw = gameObject.get();
    TheWorld().objects.emplace(raw->GetInstanceID(), std::move(gameObject));
    return raw;
}

void Lifecycle::AddToSequence(Behaviour* behaviour) {
    if (behaviour->_inSequence) return;
    behaviour->_creationOrder = TheWorld().nextCreationOrder++;
    TheWorld().behaviours.Add(behaviour);
}

void Lifecycle::Refresh(Behaviour* b) {
    GameObject* go = b->_gameObject;
    auto objectActive = [&] { return go != nullptr && go->_activeInHierarchy && !b->_destroying; };

    if (objectActive() && !b->_awakeCalled) {
        b->_awakeCalled = true;
        SafeCall(b, [b] { b->Awake(); });
    }
    // Awake may have changed everything; read the state again.
    bool shouldBeLive = objectActive() && b->_enabled;
    if (shouldBeLive && !b->_live) {
        b->_live = true;
        if (!b->_startCalled && !b->_startQueued) {
            b->_startQueued = true;
            TheWorld().pendingStarts.push_back({b, b->GetInstanceID()});
        }
        SafeCall(b, [b] { b->OnEnable(); });
        SyncHookLists(b);
    } else if (!shouldBeLive && b->_live) {
        b->_live = false;
        SyncHookLists(b);
        SafeCall(b, [b] { b->OnDisable(); });
    }
    // A routine never outlives its host's activity; disabling alone keeps them.
    if (!objectActive() && !b->_routines.empty()) b->StopAllRoutines();
}

void Lifecycle::RecomputeActive(GameObject* root, std::vector<InstanceId>& changed) {
    Transform* parent = root->_transform->parent();
    bool parentActive = parent == nullptr || parent->gameObject()->_activeInHierarchy;
    struct Walk {
        static void Visit(GameObject* go, bool parentActive, std::vector<InstanceId>& changed) {
            bool active = parentActive && go->_activeSelf && !go->_dormant && !go->_destroying;
            // An unchanged object means an unchanged subtree.
            if (active == go->_activeInHierarchy) return;
            go->_activeInHierarchy = active;
            changed.push_back(go->GetInstanceID());
            for (Transform* child : go->_transform->_children) Visit(child->gameObject(), active, changed);
        }
    };
    const std::size_t before = changed.size();
    Walk::Visit(root, parentActive, changed);
    // Caches of what is active (a canvas's draw order) must see the change
    // before any hook of the newly active objects runs.
    if (changed.size() != before) Transform::StructureChanged();
}

void Lifecycle::RefreshObjects(const std::vector<InstanceId>& objects) {
    for (InstanceId id : objects) {
        auto* go = dynamic_cast<GameObject*>(Object::Find(id));
        if (go == nullptr) continue;
        std::vector<BehaviourRef> behaviours = BehaviourBuffers().Take();
        CollectBehaviours(go, behaviours);
        for (const BehaviourRef& ref : behaviours) {
            if (Object::IsAlive(ref.id)) Refresh(ref.behaviour);
        }
        BehaviourBuffers().Give(std::move(behaviours));
    }
}

void Lifecycle::HierarchyChanged(GameObject* root) {
    std::vector<InstanceId> changed = ChangedBuffers().Take();
    RecomputeActive(root, changed);
    RefreshObjects(changed);
    ChangedBuffers().Give(std::move(changed));
}

void Lifecycle::Awaken(GameObject* root) {
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    for (GameObject* go : tree) {
        if (!go->_dormant) continue;
        go->_dormant = false;
        for (const BehaviourRef& ref : BehavioursOf(go)) AddToSequence(ref.behaviour);
    }
}

void Lifecycle::RunPendingStarts() {
    WorldState& world = TheWorld();
    std::vector<WorldState::PendingStart>& batch = world.startBatch;
    if (world.pendingStarts.empty()) {
        // The room a wave of new objects took is given back once it has started.
        BufferTrim::Trim(world.pendingStarts, 0);
        BufferTrim::Trim(batch, 0);
        return;
    }
    // Only the Starts pending now: objects made by a Start wait for the next pass.
    batch.clear();
    batch.swap(world.pendingStarts);
    std::erase_if(batch, [](const WorldState::PendingStart& p) { return !Object::IsAlive(p.id); });
    auto byCreation = [](const auto& a, const auto& b) {
        return a.behaviour->_creationOrder < b.behaviour->_creationOrder;
    };
    if (!std::is_sorted(batch.begin(), batch.end(), byCreation)) std::stable_sort(batch.begin(), batch.end(), byCreation);
    for (const WorldState::PendingStart& pending : batch) {
        if (!Object::IsAlive(pending.id)) continue;
        Behaviour* b = pending.behaviour;
        if (b->_startCalled) continue;
        if (!b->_live) {
            // Dropped, not kept: becoming live queues it again (Refresh), at
            // the same place in creation order. Parked pool copies thus cost
            // nothing per frame.
            b->_startQueued = false;
            continue;
        }
        b->_startCalled = true;
        b->_startQueued = false;
        SyncHookLists(b);
        SafeCall(b, [b] { b->Start(); });
        if (!Object::IsAlive(pending.id) || !b->_gameObject->_activeInHierarchy) continue;
        Routine routine;
        SafeCall(b, [b, &routine] { routine = b->StartAsRoutine(); });
        if (routine) b->StartRoutine(std::move(routine));
    }
    batch.clear();
}

namespace {
// The list holds exactly the started live behaviours whose hook is not
// idle; the check stays as a guard.
template <class Call>
void ForStarted(HookList& list, Call call) {
    list.ForEach([&call](Behaviour* b) {
        if (Lifecycle::IsStartedAndLive(b)) Lifecycle::SafeCall(b, [&call, b] { call(b); });
    });
}

struct HookOf {
    std::uint8_t bit;
    HookList WorldState::*list;
};
constexpr HookOf HOOKS[] = {
    {Behaviour::UPDATE_HOOK, &WorldState::updateHooks},
    {Behaviour::LATE_UPDATE_HOOK, &WorldState::lateUpdateHooks},
    {Behaviour::FIXED_UPDATE_HOOK, &WorldState::fixedUpdateHooks},
};
}  // namespace

bool Lifecycle::IsStartedAndLive(const Behaviour* b) { return b->_startCalled && b->_live; }

void Lifecycle::SyncHookLists(Behaviour* b) {
    WorldState& world = TheWorld();
    const bool eligible = b->_startCalled && b->_live && b->_inSequence;
    for (const HookOf& hook : HOOKS) {
        const bool wanted = eligible && (b->_idleHooks & hook.bit) == 0;
        const bool listed = (b->_hookLists & hook.bit) != 0;
        if (wanted == listed) continue;
        if (wanted) {
            (world.*hook.list).Add(b);
            b->_hookLists |= hook.bit;
        } else {
            (world.*hook.list).Remove(b);
            b->_hookLists &= static_cast<std::uint8_t>(~hook.bit);
        }
    }
}

void Lifecycle::RunFixedUpdate() {
    ForStarted(TheWorld().fixedUpdateHooks, [](Behaviour* b) { b->FixedUpdate(); });
}

void Lifecycle::RunUpdate() {
    ForStarted(TheWorld().updateHooks, [](Behaviour* b) { b->Update(); });
}

void Lifecycle::RunLateUpdate() {
    ForStarted(TheWorld().lateUpdateHooks, [](Behaviour* b) { b->LateUpdate(); });
}

void Lifecycle::DeliverApplicationPause(bool paused) {
    TheWorld().behaviours.ForEach([paused](Behaviour* b) {
        if (b->_awakeCalled && b->isActiveAndEnabled()) SafeCall(b, [b, paused] { b->OnApplicationPause(paused); });
    });
}

void Lifecycle::DeliverApplicationQuit() {
    TheWorld().behaviours.ForEach([](Behaviour* b) {
        if (b->_awakeCalled && b->isActiveAndEnabled()) SafeCall(b, [b] { b->OnApplicationQuit(); });
    });
}

void Lifecycle::DestroyGameObject(GameObject* root) {
    if (root->_destroying || root->isDead()) return;
    std::vector<GameObject*> tree;
    CollectTree(root, tree);

    // OnDisable for the whole tree, parent first, then OnDestroy likewise.
    std::vector<InstanceId> deactivated;
    for (GameObject* go : tree) {
        go->_destroying = true;
        for (const auto& component : go->_components) component->_destroying = true;
        if (go->_activeInHierarchy) {
            go->_activeInHierarchy = false;
            deactivated.push_back(go->GetInstanceID());
        }
    }
    RefreshObjects(deactivated);
    for (GameObject* go : tree) {
        for (const BehaviourRef& ref : BehavioursOf(go)) {
            Behaviour* b = ref.behaviour;
            if (!Object::IsAlive(ref.id) || !b->_awakeCalled || b->_onDestroyCalled) continue;
            b->_onDestroyCalled = true;
            SafeCall(b, [b] { b->OnDestroy(); });
        }
    }

    // Hooks may have added children to the dying tree: they go with it.
    tree.clear();
    CollectTree(root, tree);
    Transform* rootTransform = root->_transform;
    if (rootTransform->_parent != nullptr) {
        rootTransform->DetachFromParent();
    } else {
        SceneRegistry::RemoveRoot(root);
    }
    WorldState& world = TheWorld();
    for (GameObject* go : tree) {
        go->_destroying = true;
        go->_activeInHierarchy = false;
        for (const auto& component : go->_components) {
            component->_destroying = true;
            if (auto* b = dynamic_cast<Behaviour*>(component.get())) {
                b->_live = false;
                b->StopAllRoutines();
                world.behaviours.Remove(b);
                SyncHookLists(b);
            }
            component->MarkDead();
        }
        go->MarkDead();
        auto owned = world.objects.find(go->GetInstanceID());
        if (owned != world.objects.end()) {
            world.graveyard.push_back(std::move(owned->second));
            world.objects.erase(owned);
        }
    }
}

void Lifecycle::DestroyComponent(Component* component) {
    if (component->_destroying || component->isDead()) return;
    GameObject* go = component->_gameObject;
    if (go != nullptr && component == go->_transform) {
        Logger::Log(LogType::Error,
                    "Destroying the Transform of '" + go->name() + "' is not allowed; destroy the game object instead",
                    go);
        return;
    }
    component->_destroying = true;
    if (auto* b = dynamic_cast<Behaviour*>(component)) {
        Refresh(b);
        // OnDisable or OnDestroy may destroy the whole object at once, which
        // runs this behaviour's OnDestroy too; it runs only once.
        if (b->_awakeCalled && !b->_onDestroyCalled) {
            b->_onDestroyCalled = true;
            SafeCall(b, [b] { b->OnDestroy(); });
        }
        b->StopAllRoutines();
        TheWorld().behaviours.Remove(b);
        SyncHookLists(b);
    }
    component->MarkDead();
    if (go == nullptr) return;
    auto& components = go->_components;
    for (auto it = components.begin(); it != components.end(); ++it) {
        if (it->get() == component) {
            TheWorld().graveyard.push_back(std::move(*it));
            components.erase(it);
            break;
        }
    }
}
