/*
 * Mirrors the engine's colliders and rigid bodies into a Bullet world and steps it. Solid
 * colliders under a registered body become children of that body's compound shape; triggers and
 * colliders without a body get a collision object of their own. Transform changes collect on a
 * dirty list until Sync pushes them. Step applies requested moves, syncs, simulates, writes
 * dynamic bodies back to their transforms and delivers contacts, in that order. The states owned
 * here are linked from the components through _state, so both ends must be set and cleared
 * together.
 */
#include <engine/physics/PhysicsWorld.h>

#include <engine/core/GameObject.h>
#include <engine/core/LayerChanges.h>
#include <engine/core/Log.h>
#include <engine/core/StaticState.h>
#include <engine/core/Transform.h>
#include <engine/loop/Time.h>
#include <engine/loop/World.h>
#include <engine/physics/Physics.h>
#include <engine/physics/PhysicsContacts.h>
#include <engine/physics/Rigidbody.h>
#include <engine/resources/ProjectSettings.h>

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <unordered_map>

using namespace PhysicsBullet;

namespace {

// Compares bytes, so a matrix holding NaN equals itself and is not handled again on every sync.
// 0.0 against -0.0 counts as a change, which merely pushes the same pose once more.
bool SameMatrix(const Matrix4x4& a, const Matrix4x4& b) { return std::memcmp(&a, &b, sizeof(Matrix4x4)) == 0; }

PhysicsWorld* g_world = nullptr;
int g_systemId = -1;

// Which pairs the broad phase keeps: the layer matrix, never two parts of one
// body, triggers only with a body on one side, solid pairs only with a
// dynamic body (kinematic and static pairs have nothing to resolve).
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        const PhysicsActor* x = ActorOf(a);
        const PhysicsActor* y = ActorOf(b);
        if (x == nullptr || y == nullptr || !x->collides || !y->collides) return false;
        // A trigger's own actor carries its body's id too, so it does not pair with that body's
        // compound. Id 0 stands for no body and must not match another 0.
        if (x->bodyId != 0 && x->bodyId == y->bodyId) return false;
        if (!ProjectSettings::LayersCollide(x->layer, y->layer)) return false;
        if (x->trigger || y->trigger) return x->bodyId != 0 || y->bodyId != 0;
        return x->dynamic || y->dynamic;
    }
};

// The nearest registered body on the collider's object or above it.
Rigidbody* OwningBody(const PhysicsWorld& world, const Collider* collider) {
    // Bodies that are not registered are passed over and the climb goes on. The answer therefore
    // depends on bodyById: AddBody enters the body before it looks for colliders to take over, and
    // RemoveBody erases it before it attaches the colliders again.
    for (Transform* t = collider->transform(); t != nullptr; t = t->parent()) {
        for (Rigidbody* body : t->gameObject()->GetComponents<Rigidbody>()) {
            if (world.FindBody(body->GetInstanceID()) != nullptr) return body;
        }
    }
    return nullptr;
}

}  // namespace

// The order of the first members matters: world keeps pointers to the dispatcher, broadphase,
// solver and configuration, and members are destroyed in reverse, so it goes before them.
struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    // The shape of every body without solid colliders (they collide with
    // nothing; Bullet wants a shape all the same), shared by all of them.
    btSphereShape placeholder{0.01f};
    PairFilter filter;
    PhysicsContacts contacts;
    std::vector<std::unique_ptr<PhysicsActor>> actors;  // registration order
    // Unordered (swap-and-pop); found by id through the objects themselves.
    std::vector<std::unique_ptr<PhysicsColliderState>> colliders;
    std::vector<std::unique_ptr<PhysicsBodyState>> bodies;
    // By instance id: contacts look their colliders up several times per
    // event, and a look-up through the object table needs a dynamic_cast.
    std::unordered_map<InstanceId, PhysicsColliderState*> colliderById;
    std::unordered_map<InstanceId, PhysicsBodyState*> bodyById;
    std::vector<PhysicsColliderState*> scratch;
    // Only grows, so appending keeps actors sorted by order, which DeleteActor's binary search
    // needs.
    std::uint64_t nextOrder = 0;

    // A watched transform and who registered it: several colliders and a
    // body may share one object. One list for both (a unit's collider and
    // body share its root), each entry one or the other; the sync sorts what
    // it pushes, so the list's order does not matter.
    struct Watcher {
        PhysicsColliderState* collider = nullptr;
        PhysicsBodyState* body = nullptr;
    };
    // The transform's change watch points at this entry. dirty stays true while the id waits on
    // the dirty list, so a hundred changes between two syncs cost one list entry.
    struct Watched {
        Transform* transform = nullptr;
        std::vector<Watcher> watchers;
        bool dirty = false;
    };
    // Looked up by transform id on every change report, never iterated.
    std::unordered_map<InstanceId, Watched> watched;
    std::vector<InstanceId> dirty;  // in report order, each id once
    std::vector<InstanceId> syncing;
    std::vector<PhysicsActor*> changed;
    int lastSyncCount = 0;
    // Bodies asked to move, by id when applied (each once: movePending).
    std::vector<InstanceId> pendingMoves;
    std::vector<InstanceId> applyingMoves;
    struct Written {
        int depth;
        PhysicsActor* actor;
    };
    std::vector<Written> written;  // WriteBack's scratch
    int dynamicActors = 0;         // body actors that are dynamic: the only ones written back
    std::uint64_t layerChangesSeen = ~std::uint64_t{0};
};

PhysicsWorld::PhysicsWorld() : _impl(std::make_unique<Impl>()) {
    _impl->world.getPairCache()->setOverlapFilterCallback(&_impl->filter);
    // Static colliders are updated when their transforms change, not every step.
    _impl->world.setForceUpdateAllAabbs(false);
    _impl->world.setGravity(ToBt(Physics::gravity()));
}

PhysicsWorld::~PhysicsWorld() {
    // Objects that outlive the world must not report to the next one.
    for (auto& [id, w] : _impl->watched) w.transform->SetChangeWatch(nullptr);
    // Bullet's world keeps plain pointers to the objects, so they leave it before the actors that
    // own them are freed. The actors in turn go before the shapes, which their objects and
    // compounds point to.
    for (auto& actor : _impl->actors) {
        RemoveFromWorld(*actor);
    }
    _impl->actors.clear();
    for (auto& state : _impl->colliders) {
        DeleteShape(*state);
        state->collider->_state = nullptr;
    }
    for (auto& state : _impl->bodies) state->body->_state = nullptr;
}

PhysicsWorld* PhysicsWorld::instance() { return g_world; }

// The first call creates the world, both listeners and the physics system; the StaticState
// callback takes all of them down, so that a later call starts afresh.
PhysicsWorld& PhysicsWorld::Get() {
    if (g_world == nullptr) {
        g_world = new PhysicsWorld();
        Transform::SetChangeListener([](Transform* t) {
            if (g_world != nullptr) g_world->TransformChanged(t);
        });
        LayerChanges::SetListener([](GameObject* gameObject) {
            if (g_world != nullptr) g_world->LayerChanged(gameObject);
        });
        StaticState::Register("PhysicsWorld", [] {
            // The system and the listeners go first, so that neither a step nor a change report
            // reaches the world while it is being deleted.
            if (g_systemId >= 0) World::RemoveSystem(g_systemId);
            g_systemId = -1;
            Transform::SetChangeListener(nullptr);
            LayerChanges::SetListener(nullptr);
            delete g_world;  // its dirty list with it
            g_world = nullptr;
        });
        g_systemId = World::AddSystem(
            FramePhase::Physics, 0,
            [] {
                if (g_world != nullptr) g_world->Step(Time::fixedDeltaTime());
            },
            "Physics");
    }
    return *g_world;
}

btDiscreteDynamicsWorld* PhysicsWorld::bullet() const { return &_impl->world; }
btBroadphaseInterface* PhysicsWorld::broadphase() const { return &_impl->broadphase; }
std::vector<PhysicsColliderState*>& PhysicsWorld::scratch() { return _impl->scratch; }

PhysicsColliderState* PhysicsWorld::FindCollider(InstanceId id) const {
    // A registered collider is alive: it leaves the world before its destruction takes effect.
    auto it = _impl->colliderById.find(id);
    return it != _impl->colliderById.end() ? it->second : nullptr;
}

PhysicsBodyState* PhysicsWorld::FindBody(InstanceId id) const {
    auto it = _impl->bodyById.find(id);
    return it != _impl->bodyById.end() ? it->second : nullptr;
}

namespace {
// Moves the last entry into the slot of the one that leaves.
template <class State>
void RemoveSlot(std::vector<std::unique_ptr<State>>& list, State* state) {
    // Removing slot 1 of 4 moves entry 3 into slot 1, renumbers it and shortens the list. A state
    // in the last slot is just popped, which avoids moving a pointer onto itself. Either way the
    // state is freed here, so callers must be done with it.
    const std::size_t slot = state->slot;
    if (slot + 1 != list.size()) {
        list[slot] = std::move(list.back());
        list[slot]->slot = slot;
    }
    list.pop_back();
}
}  // namespace

PhysicsBodyState* PhysicsWorld::FindBody(const Rigidbody* body) const { return body->_state; }

// Without actors this returns false and leaves min and max as they were. The box is that of
// Bullet's trees, whose leaves may be padded, so it can be somewhat larger than the colliders.
bool PhysicsWorld::WorldBounds(Vector3& min, Vector3& max) const {
    if (_impl->actors.empty()) return false;
    btVector3 lo, hi;
    _impl->broadphase.getBroadphaseAabb(lo, hi);
    min = FromBt(lo);
    max = FromBt(hi);
    return true;
}

// Actors

PhysicsActor* PhysicsWorld::NewActor() {
    // The vector may grow or close gaps, but each actor stays at its address, which the Bullet
    // objects hold as their user pointer.
    _impl->actors.push_back(std::make_unique<PhysicsActor>());
    _impl->actors.back()->order = _impl->nextOrder++;
    return _impl->actors.back().get();
}

void PhysicsWorld::DeleteActor(PhysicsActor* actor) {
    RemoveFromWorld(*actor);
    if (actor->dynamic) --_impl->dynamicActors;
    // Actors are appended in registration order, so their order numbers are sorted.
    auto& actors = _impl->actors;
    auto it = std::lower_bound(actors.begin(), actors.end(), actor->order,
                               [](const auto& a, std::uint64_t order) { return a->order < order; });
    if (it != actors.end() && it->get() == actor) actors.erase(it);
}

// Keeps the flag and the dynamicActors count in step. Step and WriteBack skip their loops over the
// actors when the count is zero, so setting the flag directly would leave bodies out.
void PhysicsWorld::SetDynamic(PhysicsActor& actor, bool dynamic) {
    if (actor.dynamic == dynamic) return;
    actor.dynamic = dynamic;
    _impl->dynamicActors += dynamic ? 1 : -1;
}

void PhysicsWorld::AddToWorld(PhysicsActor& actor) {
    if (actor.inWorld) return;
    if (actor.body != nullptr) {
        _impl->world.addRigidBody(static_cast<btRigidBody*>(actor.object.get()), -1, -1);
    } else {
        _impl->world.addCollisionObject(actor.object.get(), -1, -1);
    }
    actor.inWorld = true;
    // Adding creates the broadphase entry with group -1, so the mark can only be written
    // afterwards. PairFilter decides from the actors and does not look at this field.
    actor.object->getBroadphaseHandle()->m_collisionFilterGroup = QueryGroupMark(actor.queryGroup);
}

// Bullet destroys the broadphase entry and its cached pairs along with it, so after the next
// AddToWorld every pair goes through PairFilter again.
void PhysicsWorld::RemoveFromWorld(PhysicsActor& actor) {
    if (!actor.inWorld) return;
    if (actor.body != nullptr) {
        _impl->world.removeRigidBody(static_cast<btRigidBody*>(actor.object.get()));
    } else {
        _impl->world.removeCollisionObject(actor.object.get());
    }
    actor.inWorld = false;
}

// Expects the state's shape, pose and body to be set, as Attach leaves them. childIndex -1 marks
// the collider as having its own object; Detach chooses its path by it.
void PhysicsWorld::AddLone(PhysicsColliderState& state) {
    PhysicsActor* actor = NewActor();
    actor->lone = &state;
    actor->colliders = {&state};
    RefreshQueryGroup(*actor);
    actor->bodyId = state.body != nullptr ? state.body->GetInstanceID() : 0;
    actor->trigger = state.trigger;
    actor->layer = state.layer;
    auto object = std::make_unique<btCollisionObject>();
    object->setUserPointer(actor);
    object->setCollisionShape(state.shape.get());
    // Bullet still finds the contacts of such an object, but its solver does not push anything
    // apart.
    int flags = state.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    if (state.body != nullptr) {
        // Follows its body's transform: moved by the sync, never by the solver.
        object->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Bullet skips a pair when both objects are inactive. Kept awake, a body's trigger goes on
        // being tested against static and sleeping objects.
        object->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        object->setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
        // As a sleeping object it is left out when the step refreshes bounds, which is why
        // PlaceLone updates the broadphase itself.
        object->forceActivationState(ISLAND_SLEEPING);
    }
    actor->object = std::move(object);
    state.actor = actor;
    state.childIndex = -1;
    // Before the object is added, this only sets its transform; the broadphase entry is then
    // created in the right place at once.
    PlaceLone(*actor);
    AddToWorld(*actor);
}

void PhysicsWorld::PlaceLone(PhysicsActor& actor) {
    PhysicsColliderState& state = *actor.lone;
    actor.object->setWorldTransform(Pose(state.origin, state.rotation));
    if (actor.inWorld) _impl->world.updateSingleAabb(actor.object.get());
}

// Takes the body out of the world, builds a new compound from actor.colliders, reapplies the
// settings and adds the body again. It is needed whenever the set of children, a child's size or
// the body's kind changes. Contacts are left alone here; callers drop them where they should be
// forgotten.
void PhysicsWorld::RebuildBodyActor(PhysicsActor& actor) {
    RemoveFromWorld(actor);
    auto* rb = static_cast<btRigidBody*>(actor.object.get());
    actor.compound.reset();
    Rigidbody* body = actor.body;
    Transform* t = body->transform();
    actor.lastMatrix = t->localToWorldMatrix();
    // With a transform that is not finite the body keeps the pose Bullet last had.
    btTransform pose = FiniteMatrix(actor.lastMatrix) ? Pose(t->position(), t->rotation()) : rb->getWorldTransform();
    bool dynamic = !body->_isKinematic;
    btCollisionShape* shape = nullptr;
    if (actor.colliders.empty()) {
        shape = &_impl->placeholder;
        actor.collides = false;
    } else {
        // The flag turns on a bounds tree over the children. With eight or fewer, Bullet goes
        // through them one by one.
        actor.compound = std::make_unique<btCompoundShape>(actor.colliders.size() > 8);
        btTransform inverse = pose.inverse();
        for (std::size_t i = 0; i < actor.colliders.size(); ++i) {
            PhysicsColliderState& child = *actor.colliders[i];
            // ReadPose returning true means the existing shape has the old size; a null shape has
            // yet to be made.
            if (ReadPose(child) || child.shape == nullptr) MakeShape(child, dynamic);
            child.childIndex = static_cast<int>(i);
            child.actor = &actor;
            // Such a child moves exactly when the body does, so SyncActor can use the body's
            // result instead of comparing matrices again.
            child.onBodyObject = child.transform == t;
            // Children are stored relative to the body: without rotation, a body at (5, 0, 0) and
            // a collider origin at (6, 0, 0) give the offset (1, 0, 0). Scale is not part of the
            // pose; it is already in the child's shape.
            actor.compound->addChildShape(inverse * Pose(child.origin, child.rotation), child.shape.get());
        }
        shape = actor.compound.get();
        actor.collides = true;
    }
    RefreshQueryGroup(actor);
    rb->setCollisionShape(shape);
    rb->setWorldTransform(pose);
    // Bullet derives a kinematic body's velocity from the distance between its interpolation and
    // world transforms. Setting both keeps a rebuild from looking like motion.
    rb->setInterpolationWorldTransform(pose);
    // PairFilter reads layer and collides as soon as pairs form, so both must be in place before
    // AddToWorld.
    actor.layer = body->gameObject()->layer();
    ApplySettings(actor);
    AddToWorld(actor);
}


// Registration

void PhysicsWorld::AddCollider(Collider* collider) {
    InstanceId id = collider->GetInstanceID();
    if (FindCollider(id) != nullptr) return;
    auto owned = std::make_unique<PhysicsColliderState>();
    PhysicsColliderState& state = *owned;
    state.collider = collider;
    state.transform = collider->transform();
    state.id = id;
    // Scale and geometry are filled in before ReadPose, which then sees no change of scale and
    // does not build the geometry twice. They are also there if ReadPose gives up on a transform
    // that is not finite.
    state.scale = collider->transform()->lossyScale();
    state.geometry = collider->Shape(state.scale);
    state.trigger = collider->_isTrigger;
    state.layer = collider->gameObject()->layer();
    // The two layers part after this: LayerChanged updates queryLayer at once, while layer waits
    // for RefreshLayers in the next step.
    state.queryLayer = state.layer;
    state.queryGroup = collider->_queryGroup;
    ReadPose(state);
    state.slot = _impl->colliders.size();
    _impl->colliders.push_back(std::move(owned));
    collider->_state = &state;
    _impl->colliderById[id] = &state;
    Watch(state.transform, &state, nullptr);
    Attach(state);
}

void PhysicsWorld::RemoveCollider(Collider* collider) {
    PhysicsColliderState* state = FindCollider(collider->GetInstanceID());
    if (state == nullptr) return;
    // Detaching first rebuilds the body's compound without this collider, or deletes its own
    // object, so nothing in Bullet points at the shape when it is released below.
    Detach(*state, true, true);
    DeleteShape(*state);
    Unwatch(state->transform, state, nullptr);
    collider->_state = nullptr;
    _impl->colliderById.erase(collider->GetInstanceID());
    RemoveSlot(_impl->colliders, state);
}

// Detaches the collider, reads its settings again and attaches it. Contacts are forgotten only
// when the trigger flag switched; after a mere change of size, a pair that still touches stays
// tracked and does not enter anew.
void PhysicsWorld::RebuildCollider(Collider* collider) {
    PhysicsColliderState* state = FindCollider(collider->GetInstanceID());
    if (state == nullptr) return;
    bool triggerSwitched = state->trigger != collider->_isTrigger;
    Detach(*state, triggerSwitched, true);
    state->trigger = collider->_isTrigger;
    state->scale = collider->transform()->lossyScale();
    state->geometry = collider->Shape(state->scale);
    ReadPose(*state);
    DeleteShape(*state);
    Attach(*state);
}

// Expects a detached state with current geometry, and chooses between a child of the body's
// compound and an object of its own.
void PhysicsWorld::Attach(PhysicsColliderState& state) {
    Rigidbody* body = OwningBody(*this, state.collider);
    state.body = body;
    if (body != nullptr && !state.trigger) {
        PhysicsActor* actor = FindBody(body->GetInstanceID())->actor;
        auto& list = actor->colliders;
        // Sorted by instance id, so the order of the compound's children does not depend on the
        // order in which colliders were registered.
        auto at = std::lower_bound(list.begin(), list.end(), state.id,
                                   [](const PhysicsColliderState* s, InstanceId id) { return s->id < id; });
        list.insert(at, &state);
        MakeShape(state, !body->_isKinematic);
        RebuildBodyActor(*actor);
        return;
    }
    // Listed with the body although it has its own object, so that RemoveBody and BodyKindChanged
    // can reach it.
    if (body != nullptr) FindBody(body->GetInstanceID())->triggers.push_back(&state);
    MakeShape(state, false);
    AddLone(state);
}

// dropContacts forgets the collider's pairs without exit callbacks. With rebuild false the body's
// compound still refers to the collider, which is acceptable only because RemoveBody, the caller
// that asks for it, deletes that actor right after. The shape itself is kept.
void PhysicsWorld::Detach(PhysicsColliderState& state, bool dropContacts, bool rebuild) {
    if (dropContacts) _impl->contacts.Drop(state.id);
    PhysicsActor* actor = state.actor;
    if (actor == nullptr) return;
    if (state.childIndex >= 0) {
        std::erase(actor->colliders, &state);
        RefreshQueryGroup(*actor);
        state.childIndex = -1;
        if (rebuild) RebuildBodyActor(*actor);
    } else {
        if (state.body != nullptr) {
            if (PhysicsBodyState* owner = FindBody(state.body->GetInstanceID())) std::erase(owner->triggers, &state);
        }
        DeleteActor(actor);
    }
    state.actor = nullptr;
    state.body = nullptr;
    state.onBodyObject = false;
}

void PhysicsWorld::AddBody(Rigidbody* body) {
    InstanceId id = body->GetInstanceID();
    if (FindBody(id) != nullptr) return;
    auto owned = std::make_unique<PhysicsBodyState>();
    PhysicsBodyState& state = *owned;
    state.body = body;
    PhysicsActor* actor = NewActor();
    actor->body = body;
    actor->transform = body->transform();
    actor->bodyId = id;
    btRigidBody::btRigidBodyConstructionInfo info(body->_mass, nullptr, &_impl->placeholder);
    auto made = std::make_unique<btRigidBody>(info);
    btRigidBody* rb = made.get();
    rb->setUserPointer(actor);
    actor->object = std::move(made);
    state.actor = actor;
    state.slot = _impl->bodies.size();
    _impl->bodies.push_back(std::move(owned));
    body->_state = &state;
    // Must precede the search for colliders at the end, since OwningBody only accepts bodies found
    // here.
    _impl->bodyById[body->GetInstanceID()] = &state;
    Watch(actor->transform, nullptr, &state);
    RebuildBodyActor(*actor);
    // The factors work per axis: velocity (3, 2, 0) with linear factor (1, 0, 1) starts as (3, 0,
    // 0).
    rb->setLinearVelocity(ToBt(body->_velocity) * rb->getLinearFactor());
    rb->setAngularVelocity(ToBt(body->_angularVelocity) * rb->getAngularFactor());
    // Moves asked for while the body took no part wait for the next step.
    if (body->_movePosition || body->_moveRotation) NoteMove(state);

    // Colliders already registered below that now belong to this body.
    for (Collider* collider : body->gameObject()->GetComponentsInChildren<Collider>()) {
        PhysicsColliderState* cs = FindCollider(collider->GetInstanceID());
        // Passed over are colliders that are not registered, those attached to this body already,
        // and those with a nearer registered body in between.
        if (cs == nullptr || cs->body == body || OwningBody(*this, collider) != body) continue;
        Detach(*cs, true, true);
        Attach(*cs);
    }
}

void PhysicsWorld::RemoveBody(Rigidbody* body) {
    PhysicsBodyState* state = FindBody(body->GetInstanceID());
    if (state == nullptr) return;
    auto* rb = static_cast<btRigidBody*>(state->actor->object.get());
    // Kept on the component, from where AddBody restores them if the body is registered again.
    body->_velocity = FromBt(rb->getLinearVelocity());
    body->_angularVelocity = FromBt(rb->getAngularVelocity());
    // A copy, because Detach erases from both of the original lists during the loop.
    std::vector<PhysicsColliderState*> attached = state->actor->colliders;
    attached.insert(attached.end(), state->triggers.begin(), state->triggers.end());
    for (PhysicsColliderState* cs : attached) Detach(*cs, true, false);
    DeleteActor(state->actor);
    Unwatch(body->transform(), nullptr, state);
    body->_state = nullptr;
    // From here on OwningBody no longer finds this body, so the colliders attached below go to the
    // next one above it.
    _impl->bodyById.erase(body->GetInstanceID());
    RemoveSlot(_impl->bodies, state);
    // Colliders being deactivated with the body are removed by their own
    // OnDisable; the others go to the next body up or become static.
    for (PhysicsColliderState* cs : attached) {
        if (cs->collider->isActiveAndEnabled()) Attach(*cs);
    }
}

void PhysicsWorld::BodyKindChanged(Rigidbody* body) {
    PhysicsBodyState* state = FindBody(body->GetInstanceID());
    if (state == nullptr) return;
    PhysicsActor& actor = *state->actor;
    bool dynamic = !body->_isKinematic;
    // The shape depends on the kind of body: a concave mesh is a hull under a dynamic body and a
    // triangle mesh under a kinematic one. Contacts are dropped because the kind also decides
    // which solid pairs count.
    for (PhysicsColliderState* cs : actor.colliders) {
        _impl->contacts.Drop(cs->id);
        MakeShape(*cs, dynamic);
    }
    for (PhysicsColliderState* cs : state->triggers) _impl->contacts.Drop(cs->id);
    auto* rb = static_cast<btRigidBody*>(actor.object.get());
    if (!dynamic) {
        rb->setLinearVelocity(btVector3(0, 0, 0));
        rb->setAngularVelocity(btVector3(0, 0, 0));
    }
    RebuildBodyActor(actor);
}

void PhysicsWorld::ApplyBodySettings(Rigidbody* body) {
    if (PhysicsBodyState* state = FindBody(body->GetInstanceID())) ApplySettings(*state->actor);
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    _impl->world.setGravity(ToBt(gravity));
    for (auto& state : _impl->bodies) {
        auto* rb = static_cast<btRigidBody*>(state->actor->object.get());
        if (!(rb->getFlags() & BT_DISABLE_WORLD_GRAVITY)) rb->activate(true);
    }
}

// Bullet consults PairFilter when a pair is added, so a change in what may collide takes effect
// through new broadphase entries. Refreshing an entry carries its group mark over.
void PhysicsWorld::Refilter() {
    for (auto& actor : _impl->actors) {
        if (actor->inWorld) _impl->world.refreshBroadphaseProxy(actor->object.get());
    }
}

// Sync and step

void PhysicsWorld::Watch(Transform* transform, PhysicsColliderState* collider, PhysicsBodyState* body) {
    Impl::Watched& w = _impl->watched[transform->GetInstanceID()];
    w.transform = transform;
    if (collider != nullptr) w.watchers.push_back({collider, nullptr});
    if (body != nullptr) w.watchers.push_back({nullptr, body});
    // The map's entries stay where they are until erased, so the tag holds.
    transform->SetChangeWatch(&w);
}

void PhysicsWorld::Unwatch(Transform* transform, PhysicsColliderState* collider, PhysicsBodyState* body) {
    auto it = _impl->watched.find(transform->GetInstanceID());
    if (it == _impl->watched.end()) return;
    Impl::Watched& w = it->second;
    std::erase_if(w.watchers, [collider, body](const Impl::Watcher& watcher) {
        return (collider != nullptr && watcher.collider == collider) || (body != nullptr && watcher.body == body);
    });
    if (!w.watchers.empty()) return;
    // The transform points into the map entry, so the tag has to go before the entry does.
    transform->SetChangeWatch(nullptr);
    // A listed id stays on the dirty list and is skipped when it comes up.
    _impl->watched.erase(it);
}

void PhysicsWorld::TransformChanged(Transform* transform) {
    auto* watched = static_cast<Impl::Watched*>(transform->changeWatch());
    if (watched == nullptr || watched->dirty) return;
    watched->dirty = true;
    _impl->dirty.push_back(transform->GetInstanceID());
}

void PhysicsWorld::LayerChanged(GameObject* gameObject) {
    auto it = _impl->watched.find(gameObject->transform()->GetInstanceID());
    if (it == _impl->watched.end()) return;
    for (const Impl::Watcher& watcher : it->second.watchers) {
        if (watcher.collider != nullptr) watcher.collider->queryLayer = gameObject->layer();
    }
}

std::size_t PhysicsWorld::dirtyCount() const { return _impl->dirty.size(); }
int PhysicsWorld::lastSyncCount() const { return _impl->lastSyncCount; }

void PhysicsWorld::Sync() {
    _impl->lastSyncCount = 0;
    if (_impl->dirty.empty()) return;
    // Taken whole: whatever is reported while this runs waits for the next sync.
    auto& syncing = _impl->syncing;
    syncing.clear();
    syncing.swap(_impl->dirty);
    auto& changed = _impl->changed;
    changed.clear();
    auto list = [&changed](PhysicsActor* actor) {
        // An object with a body and three solid colliders has four watchers but a single actor;
        // the flag lets it in once.
        if (actor == nullptr || actor->syncPending) return;
        actor->syncPending = true;
        changed.push_back(actor);
    };
    for (InstanceId id : syncing) {
        auto it = _impl->watched.find(id);
        if (it == _impl->watched.end()) continue;  // its collider or body left meanwhile
        // Cleared before anything is pushed, so a change reported from here on puts the transform
        // on the new dirty list.
        it->second.dirty = false;
        for (const Impl::Watcher& watcher : it->second.watchers) {
            list(watcher.collider != nullptr ? watcher.collider->actor : watcher.body->actor);
        }
    }
    // Registration order, as a scan of every actor would push them: Bullet's
    // tree and pair order, and so the step, do not depend on who moved first.
    std::sort(changed.begin(), changed.end(),
              [](const PhysicsActor* a, const PhysicsActor* b) { return a->order < b->order; });
    _impl->lastSyncCount = static_cast<int>(changed.size());
    // Syncing never deletes an actor, so the list stays valid throughout.
    for (PhysicsActor* actor : changed) {
        actor->syncPending = false;
        SyncActor(*actor);
    }
}

// Costs one comparison while no layer has changed anywhere. A compound has only the layer of its
// body's object; the layers of its child colliders do not enter the pair filter.
void PhysicsWorld::RefreshLayers() {
    if (_impl->layerChangesSeen == LayerChanges::Count()) return;
    _impl->layerChangesSeen = LayerChanges::Count();
    for (auto& owned : _impl->actors) {
        PhysicsActor& actor = *owned;
        if (actor.body != nullptr) {
            if (actor.layer == actor.body->gameObject()->layer()) continue;
            actor.layer = actor.body->gameObject()->layer();
        } else {
            PhysicsColliderState& cs = *actor.lone;
            if (cs.layer == cs.collider->gameObject()->layer()) continue;
            cs.layer = actor.layer = cs.collider->gameObject()->layer();
        }
        if (actor.inWorld) _impl->world.refreshBroadphaseProxy(actor.object.get());
    }
}

void PhysicsWorld::SyncActor(PhysicsActor& actor) {
    if (actor.body != nullptr) {
        Transform* t = actor.transform;
        // Being listed does not prove a move. Transforms set by WriteBack are reported like any
        // other, but WriteBack has stored their matrix in lastMatrix, so they drop out here
        // instead of being teleported.
        bool moved = !SameMatrix(t->localToWorldMatrix(), actor.lastMatrix);
        bool childMoved = false, rescaled = false;
        for (PhysicsColliderState* cs : actor.colliders) {
            if (cs->onBodyObject ? !moved : SameMatrix(cs->transform->localToWorldMatrix(), cs->lastMatrix)) continue;
            childMoved = true;
            if (ReadPose(*cs)) rescaled = true;
        }
        // The rebuild takes the body's pose and those of all children from the transforms, so a
        // move that came with the new scale is covered too.
        if (rescaled) {
            for (PhysicsColliderState* cs : actor.colliders) MakeShape(*cs, actor.dynamic);
            RebuildBodyActor(actor);
            return;
        }
        auto* rb = static_cast<btRigidBody*>(actor.object.get());
        btTransform pose = rb->getWorldTransform();
        if (moved && !FiniteMatrix(t->localToWorldMatrix())) {
            Logger::Log(LogType::Error, "Physics: '" + actor.body->name() +
                                            "' has a transform that is not finite; its body keeps its last pose",
                        actor.body);
            // Remembered although it was refused, so that the error is logged once per bad matrix.
            actor.lastMatrix = t->localToWorldMatrix();
            moved = false;
        }
        if (moved) {
            pose = Pose(t->position(), t->rotation());
            actor.lastMatrix = t->localToWorldMatrix();
            // A kinematic body gets no new interpolation transform, and from that gap Bullet
            // derives its velocity: 0.1 units in a step of 0.02 seconds make 5 units per second.
            rb->setWorldTransform(pose);
            if (actor.dynamic) {
                // A dynamic body moved by code is teleported, keeping its velocity.
                rb->setInterpolationWorldTransform(pose);
                rb->activate(true);
            }
        }
        if (childMoved && actor.compound != nullptr) {
            // Children are relative to the body, so all of them are placed again against its
            // current pose. The false below puts off the bounds, which are computed once after the
            // loop.
            btTransform inverse = pose.inverse();
            for (PhysicsColliderState* cs : actor.colliders) {
                actor.compound->updateChildTransform(cs->childIndex, inverse * Pose(cs->origin, cs->rotation), false);
            }
            actor.compound->recalculateLocalAabb();
        }
        // A sleeping body's bounds are not refreshed by the step, so the broadphase is told here.
        if ((moved || childMoved) && actor.inWorld) _impl->world.updateSingleAabb(rb);
        return;
    }
    PhysicsColliderState& cs = *actor.lone;
    if (!SameMatrix(cs.transform->localToWorldMatrix(), cs.lastMatrix)) {
        if (ReadPose(cs)) {
            // The object leaves the world while its shape is exchanged, so no cached pair outlives
            // the old shape. A change of pose alone needs no more than PlaceLone.
            RemoveFromWorld(actor);
            MakeShape(cs, false);
            actor.object->setCollisionShape(cs.shape.get());
            PlaceLone(actor);
            AddToWorld(actor);
        } else {
            PlaceLone(actor);
        }
    }
}

// Only the id is queued; the target is read from the body when the moves are applied, so the
// latest one counts.
void PhysicsWorld::NoteMove(PhysicsBodyState& state) {
    if (state.movePending) return;
    state.movePending = true;
    _impl->pendingMoves.push_back(state.body->GetInstanceID());
}

void PhysicsWorld::ApplyPendingMoves() {
    if (_impl->pendingMoves.empty()) return;
    // By body id, as a walk over every body would apply them.
    auto& moves = _impl->applyingMoves;
    moves.clear();
    // Swapped out whole, so a move noted while these are applied waits for the next step.
    moves.swap(_impl->pendingMoves);
    std::sort(moves.begin(), moves.end());
    for (InstanceId id : moves) {
        PhysicsBodyState* state = FindBody(id);
        // A body removed and registered again before the step can be listed twice; the first entry
        // clears movePending and the second is skipped.
        if (state == nullptr || !state->movePending) continue;
        state->movePending = false;
        Rigidbody* body = state->body;
        Transform* t = body->transform();
        // These are ordinary transform changes that reach Bullet through the dirty list, which is
        // why Step calls Sync afterwards.
        if (body->_movePosition && body->_moveRotation) {
            t->SetPositionAndRotation(*body->_movePosition, *body->_moveRotation);
        } else if (body->_movePosition) {
            t->SetPosition(*body->_movePosition);
        } else if (body->_moveRotation) {
            t->SetRotation(*body->_moveRotation);
        }
        body->_movePosition.reset();
        body->_moveRotation.reset();
    }
}

void PhysicsWorld::WriteBack() {
    using Written = Impl::Written;
    std::vector<Written>& written = _impl->written;
    written.clear();
    if (_impl->dynamicActors == 0) return;
    for (auto& owned : _impl->actors) {
        PhysicsActor& actor = *owned;
        if (actor.body == nullptr || !actor.dynamic || !actor.inWorld) continue;
        // The step did not move a sleeping body, so its transform is left untouched.
        if (!static_cast<btRigidBody*>(actor.object.get())->isActive()) continue;
        // Counts the ancestors: a root has depth 0, its child 1.
        int depth = 0;
        for (Transform* t = actor.transform->parent(); t != nullptr; t = t->parent()) ++depth;
        written.push_back({depth, &actor});
    }
    // Parents first: writing a parent moves its children, whose own bodies
    // then put them where the step left them.
    // Among equals registration order, as listed: a total order for a plain
    // sort (a stable sort would allocate its buffer every step).
    std::sort(written.begin(), written.end(), [](const Written& a, const Written& b) {
        return a.depth != b.depth ? a.depth < b.depth : a.actor->order < b.actor->order;
    });
    for (const Written& w : written) {
        // A body at rest comes back where it was, which the transform takes as no change.
        const btTransform& pose = w.actor->object->getWorldTransform();
        w.actor->transform->SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
    }
    // A second pass, because writing one body can still change the matrix of another. With the
    // final matrices stored, the next Sync does not take the simulation's own result for a move
    // made by code.
    for (const Written& w : written) {
        w.actor->lastMatrix = w.actor->transform->localToWorldMatrix();
        for (PhysicsColliderState* cs : w.actor->colliders) ReadPose(*cs);
    }
}

void PhysicsWorld::Step(float deltaTime) {
    ApplyPendingMoves();
    Sync();
    RefreshLayers();
    for (auto& owned : _impl->actors) {
        if (_impl->dynamicActors == 0) break;
        if (owned->body == nullptr || !owned->dynamic) continue;
        auto* rb = static_cast<btRigidBody*>(owned->object.get());
        // Recorded before the solver changes it: a body that arrives at speed 5 and is stopped by
        // the hit still has 5 here when the contacts are updated.
        owned->body->_state->velocityBeforeStep = FromBt(rb->getLinearVelocity());
    }
    // With no substeps allowed, Bullet runs one step of exactly deltaTime and keeps no remainder,
    // so the objects' world transforms are the final result.
    _impl->world.stepSimulation(deltaTime, 0, deltaTime);
    WriteBack();
    for (auto& owned : _impl->actors) {
        if (owned->body == nullptr || owned->dynamic) continue;
        // A kinematic body's velocity is what this step derived from its move.
        auto* rb = static_cast<btRigidBody*>(owned->object.get());
        owned->body->_state->velocityBeforeStep = FromBt(rb->getLinearVelocity());
    }
    // Comes last, so callbacks find the transforms already written back, and the colliders or
    // bodies they add or remove do not disturb the loops over the actors above.
    _impl->contacts.Update(&_impl->dispatcher);
}
