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

PhysicsColliderState* ColliderAt(const btCollisionObject* object, int index) {
    auto* actor = static_cast<PhysicsActor*>(object->getUserPointer());
    if (actor == nullptr || actor->colliders.empty()) return nullptr;
    if (actor->lone != nullptr) return actor->lone;
    if (index < 0 || index >= static_cast<int>(actor->colliders.size())) return actor->colliders.front();
    return actor->colliders[static_cast<std::size_t>(index)];
}

bool IsDynamic(const Rigidbody* body) { return body != nullptr && !body->isKinematic(); }

Vector3 BodyVelocity(const PhysicsWorld& world, const Rigidbody* body) {
    if (body == nullptr) return Vector3::zero();
    const PhysicsBodyState* state = world.FindBody(body->GetInstanceID());
    return state != nullptr ? state->velocityBeforeStep : Vector3::zero();
}

}  // namespace

void PhysicsContacts::Update(btCollisionDispatcher* dispatcher) {
    PhysicsWorld* world = PhysicsWorld::instance();
    if (world == nullptr) return;

    std::map<Key, Contact> current;
    const int manifolds = dispatcher->getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(m);
        const btCollisionObject* a = manifold->getBody0();
        const btCollisionObject* b = manifold->getBody1();
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            if (point.getDistance() > TOUCH_DISTANCE) continue;
            PhysicsColliderState* ca = ColliderAt(a, point.m_index0);
            PhysicsColliderState* cb = ColliderAt(b, point.m_index1);
            if (ca == nullptr || cb == nullptr || ca == cb) continue;
            if (ca->body != nullptr && ca->body == cb->body) continue;
            if (!ProjectSettings::LayersCollide(ca->collider->gameObject()->layer(), cb->collider->gameObject()->layer()))
                continue;
            bool trigger = ca->trigger || cb->trigger;
            if (trigger ? (ca->body == nullptr && cb->body == nullptr) : (!IsDynamic(ca->body) && !IsDynamic(cb->body)))
                continue;
            bool aIsLow = ca->id < cb->id;
            PhysicsColliderState* low = aIsLow ? ca : cb;
            PhysicsColliderState* high = aIsLow ? cb : ca;
            Contact& contact = current[{low->id, high->id}];
            if (contact.points.empty()) {
                contact.trigger = trigger;
                contact.relativeVelocity = BodyVelocity(*world, high->body) - BodyVelocity(*world, low->body);
            }
            if (trigger) continue;  // triggers report no points
            // Bullet's normal points from B to A; seen from the low side it points from high to low.
            Vector3 normal = FromBt(point.m_normalWorldOnB);
            if (!aIsLow) normal = -normal;
            ContactPoint cp;
            cp.point = (FromBt(point.getPositionWorldOnA()) + FromBt(point.getPositionWorldOnB())) * 0.5f;
            cp.normal = normal;
            cp.thisCollider = low->collider;
            cp.otherCollider = high->collider;
            cp.separation = point.getDistance();
            contact.points.push_back(cp);
        }
    }

    std::vector<Event> events;
    auto add = [&events](const Key& key, Kind kind, bool trigger, const Contact* contact) {
        events.push_back({key.first, key.second, kind, trigger, contact, true});
        events.push_back({key.second, key.first, kind, trigger, contact, false});
    };
    for (const auto& [key, trigger] : _tracked) {
        auto now = current.find(key);
        if (now == current.end() || now->second.trigger != trigger) add(key, Kind::Exit, trigger, nullptr);
    }
    for (const auto& [key, contact] : current) {
        auto before = _tracked.find(key);
        if (before == _tracked.end() || before->second != contact.trigger) {
            add(key, Kind::Enter, contact.trigger, &contact);
        } else if (!contact.trigger) {
            add(key, Kind::Stay, false, &contact);
        }
    }
    _tracked.clear();
    for (const auto& [key, contact] : current) _tracked.emplace(key, contact.trigger);

    // Exits before enters for one receiver and pair; otherwise by ids.
    std::stable_sort(events.begin(), events.end(), [](const Event& x, const Event& y) {
        if (x.receiver != y.receiver) return x.receiver < y.receiver;
        if (x.other != y.other) return x.other < y.other;
        return x.kind == Kind::Exit && y.kind != Kind::Exit;
    });
    for (const Event& event : events) Deliver(event);
}

void PhysicsContacts::Deliver(const Event& event) {
    PhysicsWorld* world = PhysicsWorld::instance();
    if (world == nullptr) return;
    // A callback earlier in this round may have disabled either collider,
    // which dropped their contacts: nothing more is said about them.
    PhysicsColliderState* receiver = world->FindCollider(event.receiver);
    PhysicsColliderState* other = world->FindCollider(event.other);
    if (receiver == nullptr || other == nullptr) return;
    if (event.kind != Kind::Exit) {
        Key key = event.receiverIsLow ? Key{event.receiver, event.other} : Key{event.other, event.receiver};
        if (_tracked.find(key) == _tracked.end()) return;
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
    std::vector<InstanceId> behaviours;
    for (Behaviour* b : target->GetComponents<Behaviour>()) behaviours.push_back(b->GetInstanceID());

    Collision collision;
    if (!event.trigger) {
        collision.collider = other;
        collision.rigidbody = other->attachedRigidbody();
        collision.gameObject = other->gameObject();
        if (event.contact != nullptr) {
            collision.relativeVelocity = event.receiverIsLow ? event.contact->relativeVelocity
                                                             : -event.contact->relativeVelocity;
            collision.contacts = event.contact->points;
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
        auto* b = dynamic_cast<Behaviour*>(Object::Find(id));
        if (b == nullptr || !Object::IsAlive(targetId) || !target->activeInHierarchy() || !Object::IsAlive(otherId))
            return;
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
}

void PhysicsContacts::Drop(InstanceId collider) {
    std::erase_if(_tracked, [collider](const auto& entry) {
        return entry.first.first == collider || entry.first.second == collider;
    });
}
