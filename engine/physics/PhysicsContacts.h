#pragma once
#include <engine/core/Object.h>
#include <engine/math/Vector3.h>
#include <engine/physics/Collision.h>

#include <map>
#include <utility>
#include <vector>

class btCollisionDispatcher;
class Collider;
class GameObject;

/// The contacts between colliders, diffed step by step from the narrow
/// phase's manifolds. Each step's enters, stays and exits are delivered in
/// the receiving collider's instance-id order (then the other's): first to
/// every behaviour of the collider's object, then to those of its rigid
/// body's object when that is another one. Behaviours of an active object
/// receive them even when disabled, so a callback may enable them. A
/// callback may disable or destroy anything: what it drops is skipped.
///
/// Trigger pairs need a rigid body on one side (kinematic counts) and report
/// enter and exit; solid pairs need a non-kinematic body and report enter,
/// stay and exit. Engine use only.
class PhysicsContacts {
public:
    /// Reads the manifolds of the step just run and delivers the callbacks.
    void Update(btCollisionDispatcher* dispatcher);
    /// Forgets the collider's contacts without exit callbacks.
    void Drop(InstanceId collider);

private:
    struct Contact {
        bool trigger = false;
        std::vector<ContactPoint> points;  // from the lower id's side
        Vector3 relativeVelocity;          // of the higher id's body relative to the lower one's
    };
    using Key = std::pair<InstanceId, InstanceId>;  // lower id first

    enum class Kind { Enter, Stay, Exit };
    struct Event {
        InstanceId receiver;
        InstanceId other;
        Kind kind;
        bool trigger;
        const Contact* contact;  // null on exit
        bool receiverIsLow;
    };

    void Deliver(const Event& event);
    static void DeliverTo(GameObject* target, const Event& event, Collider* other);

    std::map<Key, bool> _tracked;  // pair -> trigger
};
