#pragma once
#include <engine/core/Object.h>
#include <engine/math/Vector3.h>
#include <engine/physics/Collision.h>

#include <cstddef>
#include <utility>
#include <vector>

class btCollisionDispatcher;
class Collider;
class GameObject;
class PhysicsWorld;
class Rigidbody;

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

    /// One touching point as the manifolds give it, before the points are
    /// gathered per pair; `order` keeps the manifolds' order within a pair.
    struct Touch {
        Key key;
        std::size_t order;
        bool trigger;
        const Rigidbody* lowBody;
        const Rigidbody* highBody;
        bool hasPoint;
        ContactPoint point;
    };
    /// A step's working lists, kept from step to step so that a battle's
    /// steady contacts allocate nothing: the touches, the pairs they form (by
    /// key, each with its points; the first `currentCount` are this step's)
    /// and the events with their sequence numbers.
    struct Scratch {
        std::vector<Touch> touches;
        std::vector<std::pair<Key, Contact>> current;
        std::size_t currentCount = 0;
        std::vector<std::pair<Event, std::size_t>> events;
    };

    static void GatherTouches(btCollisionDispatcher* dispatcher, Scratch& scratch);
    static void GroupTouches(const PhysicsWorld& world, Scratch& scratch);
    void CollectEvents(Scratch& scratch) const;
    const Contact* FindCurrent(const Scratch& scratch, const Key& key) const;
    void Deliver(const Event& event);
    void DeliverTo(GameObject* target, const Event& event, Collider* other);
    bool IsTracked(const Key& key) const;

    // The pairs touching after the last step, by key: pair -> trigger.
    std::vector<std::pair<Key, bool>> _tracked;
    // Taken by a step (or a delivery) while it runs, so that a nested one
    // (a callback that steps physics) starts from empty lists of its own.
    Scratch _scratch;
    std::vector<InstanceId> _behaviours;
    Collision _collision;
};
