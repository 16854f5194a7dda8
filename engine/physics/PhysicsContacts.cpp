/*
 * Turns Bullet's contact manifolds into enter, stay and exit callbacks on behaviours. Update
 * gathers touching points, groups them by collider pair, compares the pairs with those tracked
 * from the previous update, and delivers the resulting events. A pair's key holds the lower
 * instance id first, and both the current pairs and _tracked stay sorted by key because they are
 * binary searched. Callbacks may disable or destroy anything, so delivery looks objects up again
 * by id instead of trusting earlier pointers.
 */
#include <engine/physics/PhysicsContacts.h>

#include <engine/core/Behaviour.h>
#include <engine/core/GameObject.h>
#include <engine/loop/Lifecycle.h>
#include <engine/physics/Collider.h>
#include <engine/physics/PhysicsWorld.h>
#include <engine/physics/Rigidbody.h>
#include <engine/resources/ProjectSettings.h>

#include <btBulletDynamicsCommon.h>

#include <algorithm>

using PhysicsBullet::FromBt;

namespace {

// Points this close count as touching: resting contacts hover around zero.
constexpr float TOUCH_DISTANCE = 1e-3f;

// Maps a contact's child index to a collider. A lone collider is returned whatever the index says,
// and an index outside the list, such as -1, falls back to the first.
PhysicsColliderState* ColliderAt(const btCollisionObject* object, int index) {
    auto* actor = static_cast<PhysicsActor*>(object->getUserPointer());
    if (actor == nullptr || actor->colliders.empty()) return nullptr;
    if (actor->lone != nullptr) return actor->lone;
    if (index < 0 || index >= static_cast<int>(actor->colliders.size())) return actor->colliders.front();
    return actor->colliders[static_cast<std::size_t>(index)];
}

bool IsDynamic(const Rigidbody* body) { return body != nullptr && !body->isKinematic(); }

// Reads the stored velocityBeforeStep instead of the live velocity, which collision response can
// already have changed. No body, or an unregistered one, counts as motionless.
Vector3 BodyVelocity(const PhysicsWorld& world, const Rigidbody* body) {
    if (body == nullptr) return Vector3::zero();
    const PhysicsBodyState* state = world.FindBody(body);
    return state != nullptr ? state->velocityBeforeStep : Vector3::zero();
}

}  // namespace

void PhysicsContacts::Update(btCollisionDispatcher* dispatcher) {
    PhysicsWorld* world = PhysicsWorld::instance();
    if (world == nullptr) return;
    // The buffers are moved out for the round and put back at the end, which keeps their capacity
    // from step to step. Events point into scratch.current, so it must not grow or be reordered
    // until the last one is delivered.
    Scratch scratch = std::move(_scratch);
    GatherTouches(dispatcher, scratch);
    GroupTouches(*world, scratch);
    CollectEvents(scratch);
    // Replaced before any callback runs, so that a Drop made by a callback edits the new set and
    // Deliver can see it. The pairs are copied in key order, which keeps _tracked sorted.
    _tracked.clear();
    for (std::size_t i = 0; i < scratch.currentCount; ++i) {
        const auto& [key, contact] = scratch.current[i];
        _tracked.emplace_back(key, contact.trigger);
    }
    for (const auto& [event, sequence] : scratch.events) Deliver(event);
    _scratch = std::move(scratch);
}

void PhysicsContacts::GatherTouches(btCollisionDispatcher* dispatcher, Scratch& scratch) {
    scratch.touches.clear();
    const int manifolds = dispatcher->getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(m);
        const btCollisionObject* a = manifold->getBody0();
        const btCollisionObject* b = manifold->getBody1();
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            // Penetration has a negative distance and passes. With a limit of 0.001, a gap of
            // 0.0005 is a touch and one of 0.002 is not.
            if (point.getDistance() > TOUCH_DISTANCE) continue;
            PhysicsColliderState* ca = ColliderAt(a, point.m_index0);
            PhysicsColliderState* cb = ColliderAt(b, point.m_index1);
            if (ca == nullptr || cb == nullptr || ca == cb) continue;
            // Colliders of one body do not report each other. The null check keeps two colliders
            // without a body from matching here as if they shared one.
            if (ca->body != nullptr && ca->body == cb->body) continue;
            // Asked for each point although a manifold exists, so a pair whose layers have stopped
            // colliding drops out of the current set and gets its exit.
            if (!ProjectSettings::LayersCollide(ca->collider->gameObject()->layer(), cb->collider->gameObject()->layer()))
                continue;
            const bool trigger = ca->trigger || cb->trigger;
            // A trigger pair needs a body on at least one side, and a kinematic one will do. A
            // solid pair needs at least one dynamic body, so kinematic against static reports
            // nothing.
            if (trigger ? (ca->body == nullptr && cb->body == nullptr) : (!IsDynamic(ca->body) && !IsDynamic(cb->body)))
                continue;
            const bool aIsLow = ca->id < cb->id;
            PhysicsColliderState* low = aIsLow ? ca : cb;
            PhysicsColliderState* high = aIsLow ? cb : ca;
            // The second field is the touch's position in gathering order, which GroupTouches uses
            // to break ties.
            Touch touch{{low->id, high->id}, scratch.touches.size(), trigger, low->body, high->body, !trigger, {}};
            if (!trigger) {  // triggers report no points
                // Bullet's normal points from B to A; seen from the low side it points from high to low.
                Vector3 normal = FromBt(point.m_normalWorldOnB);
                // With a as collider 7 and b as collider 3, Bullet's normal points from 3 to 7;
                // negated, it points from high to low as the other pairs do.
                if (!aIsLow) normal = -normal;
                // The midpoint between the two surfaces, which differ by the gap or the
                // penetration depth.
                touch.point.point = (FromBt(point.getPositionWorldOnA()) + FromBt(point.getPositionWorldOnB())) * 0.5f;
                touch.point.normal = normal;
                touch.point.thisCollider = low->collider;
                touch.point.otherCollider = high->collider;
                touch.point.separation = point.getDistance();
            }
            scratch.touches.push_back(touch);
        }
    }
}

void PhysicsContacts::GroupTouches(const PhysicsWorld& world, Scratch& scratch) {
    // By pair, and within a pair in the manifolds' order (a plain sort on a
    // total order: a stable sort would allocate its buffer every step).
    std::sort(scratch.touches.begin(), scratch.touches.end(), [](const Touch& x, const Touch& y) {
        return x.key != y.key ? x.key < y.key : x.order < y.order;
    });
    // Entries of current are reused along with their point vectors; only the first currentCount
    // are valid, and those behind them are left over from earlier steps. Touches with keys (3,7),
    // (3,7), (3,9) make two entries, the first holding both points.
    scratch.currentCount = 0;
    for (std::size_t i = 0; i < scratch.touches.size(); ++i) {
        const Touch& touch = scratch.touches[i];
        if (i == 0 || scratch.touches[i - 1].key != touch.key) {
            if (scratch.currentCount == scratch.current.size()) scratch.current.emplace_back();
            auto& [key, contact] = scratch.current[scratch.currentCount++];
            key = touch.key;
            contact.trigger = touch.trigger;
            contact.points.clear();
            // Velocity of the high side as seen from the low side; DeliverTo negates it when the
            // high side receives.
            contact.relativeVelocity = BodyVelocity(world, touch.highBody) - BodyVelocity(world, touch.lowBody);
        }
        if (touch.hasPoint) scratch.current[scratch.currentCount - 1].second.points.push_back(touch.point);
    }
}

const PhysicsContacts::Contact* PhysicsContacts::FindCurrent(const Scratch& scratch, const Key& key) const {
    const auto end = scratch.current.begin() + static_cast<std::ptrdiff_t>(scratch.currentCount);
    // The search must stop at currentCount, since stale entries beyond it are in no particular
    // order.
    const auto at = std::lower_bound(scratch.current.begin(), end, key,
                                     [](const auto& entry, const Key& k) { return entry.first < k; });
    return at != end && at->first == key ? &at->second : nullptr;
}

// Compares _tracked, still holding the previous update's pairs, with the current ones. A pair only
// in the old set exits, one only in the new set enters, and a solid pair in both stays; a trigger
// pair in both gives no event.
void PhysicsContacts::CollectEvents(Scratch& scratch) const {
    auto& events = scratch.events;
    events.clear();
    // Each pair yields two events, one with each collider as the receiver. The last field tells
    // whether the receiver is the low side.
    auto add = [&events](const Key& key, Kind kind, bool trigger, const Contact* contact) {
        events.push_back({{key.first, key.second, kind, trigger, contact, true}, events.size()});
        events.push_back({{key.second, key.first, kind, trigger, contact, false}, events.size()});
    };
    for (const auto& [key, trigger] : _tracked) {
        const Contact* now = FindCurrent(scratch, key);
        // A pair that changed between trigger and solid exits as its old kind here and enters as
        // its new kind below.
        if (now == nullptr || now->trigger != trigger) add(key, Kind::Exit, trigger, nullptr);
    }
    for (std::size_t i = 0; i < scratch.currentCount; ++i) {
        const auto& [key, contact] = scratch.current[i];
        const auto before = std::lower_bound(_tracked.begin(), _tracked.end(), key,
                                             [](const auto& entry, const Key& k) { return entry.first < k; });
        if (before == _tracked.end() || before->first != key || before->second != contact.trigger) {
            add(key, Kind::Enter, contact.trigger, &contact);
        } else if (!contact.trigger) {
            add(key, Kind::Stay, false, &contact);
        }
    }
    // Exits before enters for one receiver and pair; otherwise by ids (then
    // as collected: the sequence number makes the order total).
    std::sort(events.begin(), events.end(), [](const auto& xs, const auto& ys) {
        const Event& x = xs.first;
        const Event& y = ys.first;
        if (x.receiver != y.receiver) return x.receiver < y.receiver;
        if (x.other != y.other) return x.other < y.other;
        const bool xExit = x.kind == Kind::Exit;
        const bool yExit = y.kind == Kind::Exit;
        if (xExit != yExit) return xExit;
        return xs.second < ys.second;
    });
}

bool PhysicsContacts::IsTracked(const Key& key) const {
    const auto at = std::lower_bound(_tracked.begin(), _tracked.end(), key,
                                     [](const auto& entry, const Key& k) { return entry.first < k; });
    return at != _tracked.end() && at->first == key;
}

// Tells the receiving collider's own object first, then the object of its body if that is a
// different one, so a body hears about contacts of colliders on other objects.
void PhysicsContacts::Deliver(const Event& event) {
    PhysicsWorld* world = PhysicsWorld::instance();
    if (world == nullptr) return;
    // A callback earlier in this round may have disabled either collider,
    // which dropped their contacts: nothing more is said about them.
    PhysicsColliderState* receiver = world->FindCollider(event.receiver);
    PhysicsColliderState* other = world->FindCollider(event.other);
    if (receiver == nullptr || other == nullptr) return;
    // Exits skip this check because their pair has normally left _tracked already. For the rest, a
    // missing pair means it was dropped earlier in the round.
    if (event.kind != Kind::Exit) {
        Key key = event.receiverIsLow ? Key{event.receiver, event.other} : Key{event.other, event.receiver};
        if (!IsTracked(key)) return;
    }
    GameObject* own = receiver->collider->gameObject();
    DeliverTo(own, event, other->collider);
    // The callbacks may have dropped either collider or the receiver's body meanwhile.
    receiver = world->FindCollider(event.receiver);
    other = world->FindCollider(event.other);
    if (receiver == nullptr || other == nullptr || receiver->body == nullptr) return;
    GameObject* bodyObject = receiver->body->gameObject();
    if (bodyObject != own) DeliverTo(bodyObject, event, other->collider);
}

void PhysicsContacts::DeliverTo(GameObject* target, const Event& event, Collider* other) {
    if (target == nullptr || !target->activeInHierarchy()) return;
    InstanceId targetId = target->GetInstanceID();
    // Ids are collected before any callback runs, so components added or removed meanwhile cannot
    // upset the loop. The buffer is moved out so that a nested delivery cannot overwrite it, then
    // returned for reuse.
    std::vector<InstanceId> behaviours = std::move(_behaviours);
    behaviours.clear();
    // Resting contacts report every step: behaviours that do not listen to
    // them are left out, and a target where none listens costs no collision.
    const bool stay = !event.trigger && event.kind == Kind::Stay;
    for (int i = 0; i < target->componentCount(); ++i) {
        Behaviour* b = target->GetComponentAt(i)->AsBehaviour();
        if (b != nullptr && (!stay || b->_hearsCollisionStay)) behaviours.push_back(b->GetInstanceID());
    }
    if (behaviours.empty()) {
        _behaviours = std::move(behaviours);
        return;
    }

    Collision collision = std::move(_collision);
    // The reused object still holds the previous event's data. An exit has no contact, so its
    // velocity stays zero and its point list empty.
    collision.collider = nullptr;
    collision.rigidbody = nullptr;
    collision.gameObject = nullptr;
    collision.relativeVelocity = Vector3::zero();
    collision.contacts.clear();
    if (!event.trigger) {
        collision.collider = other;
        collision.rigidbody = other->attachedRigidbody();
        collision.gameObject = other->gameObject();
        if (event.contact != nullptr) {
            // Either way the receiver gets the other side's velocity minus its own. If the low
            // side rests and the high side moves at (0, -5, 0), low is told (0, -5, 0) and high
            // (0, 5, 0).
            collision.relativeVelocity = event.receiverIsLow ? event.contact->relativeVelocity
                                                             : -event.contact->relativeVelocity;
            collision.contacts.assign(event.contact->points.begin(), event.contact->points.end());
            // Points are stored from the low side; for the high side they are mirrored, so
            // thisCollider is the receiver's and the normal points from the other collider towards
            // it.
            if (!event.receiverIsLow) {
                for (ContactPoint& p : collision.contacts) {
                    std::swap(p.thisCollider, p.otherCollider);
                    p.normal = -p.normal;
                }
            }
        }
    }
    InstanceId otherId = other->GetInstanceID();
    for (InstanceId id : behaviours) {
        // Ids are never reused: a live object with the id is that behaviour.
        auto* b = static_cast<Behaviour*>(Object::Find(id));
        // An earlier callback may have destroyed the target, so its id is checked before the
        // pointer is used. The other collider is checked too, because it is passed to the
        // callback.
        if (b == nullptr || !Object::IsAlive(targetId) || !target->activeInHierarchy() || !Object::IsAlive(otherId))
            break;
        if (b->gameObject() != target) continue;
        Lifecycle::SafeCall(b, [&] {
            if (event.trigger) {
                if (event.kind == Kind::Enter) b->OnTriggerEnter(other);
                else if (event.kind == Kind::Exit) b->OnTriggerExit(other);
            } else if (event.kind == Kind::Enter) {
                b->OnCollisionEnter(collision);
            } else if (event.kind == Kind::Stay) {
                b->OnCollisionStay(collision);
            } else {
                b->OnCollisionExit(collision);
            }
        });
    }
    _behaviours = std::move(behaviours);
    _collision = std::move(collision);
}

// Forgets the collider's pairs without sending exits, and holds back enters and stays still
// waiting in the current round. Erasing keeps the remaining pairs in order for the binary
// searches. If the collider touches again at a later update, the pair enters anew.
void PhysicsContacts::Drop(InstanceId collider) {
    std::erase_if(_tracked, [collider](const auto& entry) {
        return entry.first.first == collider || entry.first.second == collider;
    });
}
