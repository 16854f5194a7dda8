#pragma once
#include <engine/core/Object.h>

#include <memory>
#include <string>
#include <vector>

class Behaviour;
class Component;
class GameObject;
class Transform;

/// The rules that bring hooks in line with object state: activation and
/// deactivation, enabling, Awake/OnEnable/OnDisable/OnDestroy, the pending
/// Starts, and destruction taking effect. Engine use only.
class Lifecycle {
public:
    /// Runs a hook, logging an exception with `context`.
    template <class F>
    static void SafeCall(const Object* context, F&& call) {
        try {
            call();
        } catch (...) {
            LogException(context);
        }
    }
    static void LogException(const Object* context);

    /// Makes an object with its transform (a plain Transform when null),
    /// under `parent` or as a root of `sceneHandle` (0: outside every scene).
    static GameObject* CreateGameObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform,
                                        bool dormant, int sceneHandle);
    /// Takes ownership of a new object.
    static GameObject* Adopt(std::unique_ptr<GameObject> gameObject);
    /// Brings one behaviour's hooks in line with its state.
    static void Refresh(Behaviour* behaviour);
    /// After activeSelf, the parent or the dormant flag of `root` changed:
    /// recomputes activeInHierarchy below it and runs the hooks that follow.
    static void HierarchyChanged(GameObject* root);
    /// Recomputes activeInHierarchy below `root`, collecting the objects whose
    /// state flipped, in hierarchy order.
    static void RecomputeActive(GameObject* root, std::vector<InstanceId>& changed);
    static void RefreshObjects(const std::vector<InstanceId>& objects);
    /// Clears the dormant flag below `root` and gives its behaviours their
    /// place in the sequence.
    static void Awaken(GameObject* root);
    static void AddToSequence(Behaviour* behaviour);

    static void RunPendingStarts();
    /// The per-frame hooks, in creation order, for started live behaviours.
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    /// To every awake behaviour of an active object, in creation order.
    static void DeliverApplicationPause(bool paused);
    static void DeliverApplicationQuit();
    static bool IsStartedAndLive(const Behaviour* behaviour);
    /// Puts the behaviour in, or takes it out of, the per-frame hook lists:
    /// in while started, live, in the sequence and the hook is not idle.
    static void SyncHookLists(Behaviour* behaviour);

    static void DestroyGameObject(GameObject* gameObject);
    static void DestroyComponent(Component* component);
};
