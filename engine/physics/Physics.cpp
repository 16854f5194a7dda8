#include <engine/physics/Physics.h>

#include <engine/core/GameObject.h>
#include <engine/core/Log.h>
#include <engine/core/StaticSlot.h>
#include <engine/core/Transform.h>
#include <engine/math/LayerMask.h>
#include <engine/physics/Collider.h>
#include <engine/physics/PhysicsWorld.h>
#include <engine/physics/Rigidbody.h>
#include <engine/resources/ProjectSettings.h>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>

using namespace PhysicsBullet;

namespace {

struct Settings {
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;
    bool autoSyncTransforms = true;
};

Settings& TheSettings() {
    static StaticSlot<Settings> settings("Physics settings");
    return *settings;
}

bool HitsTriggers(QueryTriggerInteraction triggers) {
    return triggers == QueryTriggerInteraction::Collide ||
           (triggers == QueryTriggerInteraction::UseGlobal && TheSettings().queriesHitTriggers);
}

bool Accepts(const PhysicsColliderState& cs, int layerMask, bool triggers) {
    if (cs.trigger && !triggers) return false;
    return LayerMask(layerMask).Contains(cs.queryLayer);
}

std::vector<PhysicsActor*>& Candidates() {
    static std::vector<PhysicsActor*> candidates;
    candidates.clear();
    return candidates;
}

// The same set-up as Bullet's own ray callback: the inverse direction and
// its signs let the tree test boxes quickly.
struct RayCollector : btBroadphaseRayCallback {
    std::vector<PhysicsActor*>& out;
    RayCollector(const btVector3& from, const btVector3& to, std::vector<PhysicsActor*>& out) : out(out) {
        btVector3 direction = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = direction[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
        }
        m_lambda_max = direction.dot(to - from);
    }
    bool process(const btBroadphaseProxy* proxy) override {
        if (PhysicsActor* actor = ActorOf(proxy)) out.push_back(actor);
        return true;
    }
};

Vector3 LocalPoint(const PhysicsColliderState& cs, const Vector3& world) {
    return Quaternion::Inverse(cs.rotation) * (world - cs.origin);
}

float SqrDistanceTo(const PhysicsColliderState& cs, const Vector3& world) {
    Vector3 local = LocalPoint(cs, world);
    return (ColliderGeometry::ClosestPointLocal(cs.geometry, local) - local).sqrMagnitude();
}

bool IsSurfaceOnly(const PhysicsColliderState& cs) {
    return cs.geometry.kind == ColliderShape::Kind::Mesh && !cs.geometry.convex;
}

// Asks for every cache line of an object, ahead of its use.
template <class T>
void Prefetch(const T* object) {
    const char* bytes = reinterpret_cast<const char*>(object);
    for (std::size_t at = 0; at < sizeof(T); at += 64) __builtin_prefetch(bytes + at);
}

struct Measured {
    PhysicsColliderState* state;
    float sqrDistance;
};

// Scratch of the sphere overlap, kept so that queries do not allocate.
struct OverlapScratch {
    std::vector<Measured> measured;
    std::vector<float> sqrDistances;
    std::vector<const btDbvtNode*> level;
    std::vector<const btDbvtNode*> next;
    std::vector<const btBroadphaseProxy*> proxies;
    std::vector<PhysicsColliderState*> states;
};

OverlapScratch& TheOverlapScratch() {
    static OverlapScratch scratch;
    return scratch;
}

// The broad phase's own box test (btDbvt::collideTV on both of its trees)
// walked here, so that the nodes and entries are asked for ahead of their
// use: with thousands of colliders the walk and the checks below wait on
// memory, not on arithmetic. Every step is split into a pass that prefetches
// what the next one reads; the set found is the same, and its order is
// settled by the final sort.
void CollectInBox(const btDbvtBroadphase& broadphase, const btDbvtVolume& box, OverlapScratch& scratch) {
    // Level by level: a level's nodes are all asked for before the first of
    // them is tested, instead of one dependent load after another.
    std::vector<const btDbvtNode*>& level = scratch.level;
    std::vector<const btDbvtNode*>& next = scratch.next;
    level.clear();
    for (const btDbvt& set : broadphase.m_sets) {
        if (set.m_root != nullptr) level.push_back(set.m_root);
    }
    while (!level.empty()) {
        next.clear();
        for (const btDbvtNode* node : level) {
            if (!Intersect(node->volume, box)) continue;
            if (node->isinternal()) {
                __builtin_prefetch(node->childs[0]);
                __builtin_prefetch(node->childs[1]);
                next.push_back(node->childs[0]);
                next.push_back(node->childs[1]);
            } else {
                const auto* proxy = static_cast<const btBroadphaseProxy*>(node->data);
                __builtin_prefetch(&proxy->m_clientObject);
                scratch.proxies.push_back(proxy);
            }
        }
        level.swap(next);
    }
}

// Fills `found` with the colliders overlapping the sphere, by instance id,
// and `sqrDistances` (when given) with the squared distance from `position`
// to each one's closest point, as Collider::ClosestPointAt computes it.
void Overlap(const Vector3& position, float radius, int layerMask, QueryTriggerInteraction triggers,
             int excludedGroup, std::vector<PhysicsColliderState*>& found,
             std::vector<float>* sqrDistances = nullptr) {
    found.clear();
    if (sqrDistances != nullptr) sqrDistances->clear();
    PhysicsWorld* world = PhysicsWorld::instance();
    if (world == nullptr || !Finite(position) || !(radius >= 0.0f)) return;
    if (TheSettings().autoSyncTransforms) world->Sync();
    bool withTriggers = HitsTriggers(triggers);
    Vector3 reach(radius, radius, radius);
    OverlapScratch& scratch = TheOverlapScratch();
    scratch.proxies.clear();
    scratch.states.clear();
    // The world's broad phase is always a btDbvtBroadphase (PhysicsWorld::Impl).
    auto& broadphase = *static_cast<btDbvtBroadphase*>(world->broadphase());
    const btVector3 boxMin = ToBt(position - reach), boxMax = ToBt(position + reach);
    CollectInBox(broadphase, btDbvtVolume::FromMM(boxMin, boxMax), scratch);
#ifndef NDEBUG
    // The walk must find what the broad phase's own test finds.
    {
        struct Counter : btBroadphaseAabbCallback {
            std::size_t count = 0;
            bool process(const btBroadphaseProxy*) override {
                ++count;
                return true;
            }
        } counter;
        broadphase.aabbTest(boxMin, boxMax, counter);
        assert(counter.count == scratch.proxies.size());
    }
#endif

    // The entries of the excluded group are left out by their mark, before
    // their collision objects are read (a side's search skips half the field).
    const int excludedMark = excludedGroup != 0 ? QueryGroupMark(excludedGroup) : -1;
    if (excludedMark != -1) {
        std::erase_if(scratch.proxies,
                      [excludedMark](const btBroadphaseProxy* p) { return p->m_collisionFilterGroup == excludedMark; });
    }
    std::vector<PhysicsActor*>& candidates = Candidates();
    for (const btBroadphaseProxy* proxy : scratch.proxies) {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        __builtin_prefetch(object);
        __builtin_prefetch(reinterpret_cast<const char*>(object) + 64);
    }
    for (const btBroadphaseProxy* proxy : scratch.proxies) {
        if (PhysicsActor* actor = ActorOf(proxy)) {
            __builtin_prefetch(&actor->colliders);
            candidates.push_back(actor);
        }
    }
    for (PhysicsActor* actor : candidates) {
        if (!actor->colliders.empty()) __builtin_prefetch(actor->colliders.data());
    }
    std::vector<PhysicsColliderState*>& states = scratch.states;
    for (PhysicsActor* actor : candidates) {
        for (PhysicsColliderState* cs : actor->colliders) {
            Prefetch(cs);
            states.push_back(cs);
        }
    }
    Bounds box(position, reach * 2.0f);
    // The box, trigger, group and layer checks read the state alone (it
    // keeps its object's layer), so no collider or object is visited for a miss.
    std::size_t kept = 0;
    for (PhysicsColliderState* cs : states) {
        if ((cs->trigger && !withTriggers) || (excludedGroup != 0 && cs->queryGroup == excludedGroup)) continue;
        if (!cs->aabb.Intersects(box)) continue;
        states[kept++] = cs;
    }
    states.resize(kept);
    float r2 = radius * radius;
    if (sqrDistances == nullptr) {
        for (PhysicsColliderState* cs : states) {
            if (!Accepts(*cs, layerMask, withTriggers)) continue;
            if (SqrDistanceTo(*cs, position) <= r2) found.push_back(cs);
        }
        std::sort(found.begin(), found.end(),
                  [](const PhysicsColliderState* a, const PhysicsColliderState* b) { return a->id < b->id; });
        return;
    }
    // One closest point per collider answers both the test (in the shape's
    // frame, as above) and the distance (in the world, as ClosestPointAt).
    std::vector<Measured>& measured = TheOverlapScratch().measured;
    measured.clear();
    for (PhysicsColliderState* cs : states) {
        if (!Accepts(*cs, layerMask, withTriggers)) continue;
        const Vector3 local = LocalPoint(*cs, position);
        const Vector3 nearest = ColliderGeometry::ClosestPointLocal(cs->geometry, local);
        if (!((nearest - local).sqrMagnitude() <= r2)) continue;
        const float world = nearest == local ? 0.0f : (cs->origin + cs->rotation * nearest - position).sqrMagnitude();
        measured.push_back({cs, world});
    }
    std::sort(measured.begin(), measured.end(),
              [](const Measured& a, const Measured& b) { return a.state->id < b.state->id; });
    for (const Measured& m : measured) {
        found.push_back(m.state);
        sqrDistances->push_back(m.sqrDistance);
    }
}

// Every hit of a ray (radius 0) or sphere sweep, in distance order.
void Cast(Vector3 origin, float radius, Vector3 direction, float maxDistance, int layerMask,
          QueryTriggerInteraction triggers, std::vector<RaycastHit>& hits) {
    hits.clear();
    PhysicsWorld* world = PhysicsWorld::instance();
    if (world == nullptr || !Finite(origin) || !Finite(direction) || !(radius >= 0.0f) || !(maxDistance > 0.0f)) return;
    float length = direction.magnitude();
    if (!(length > 0.0f)) return;
    direction /= length;
    if (TheSettings().autoSyncTransforms) world->Sync();
    Vector3 lo, hi;
    if (!world->WorldBounds(lo, hi)) return;
    // Nothing lies beyond the world's bounds: a longer cast only loses precision.
    Vector3 center = (lo + hi) * 0.5f;
    float reach = (origin - center).magnitude() + ((hi - lo) * 0.5f).magnitude() + radius + 1.0f;
    float distance = std::min(maxDistance, reach);

    btVector3 from = ToBt(origin), to = ToBt(origin + direction * distance);
    std::vector<PhysicsActor*>& candidates = Candidates();
    RayCollector collector(from, to, candidates);
    btVector3 extent(radius, radius, radius);
    world->broadphase()->rayTest(from, to, collector, -extent, extent);

    bool withTriggers = HitsTriggers(triggers);
    btTransform fromPose(btQuaternion::getIdentity(), from), toPose(btQuaternion::getIdentity(), to);
    btSphereShape sweep(std::max(radius, 1e-4f));
    for (PhysicsActor* actor : candidates) {
        for (PhysicsColliderState* cs : actor->colliders) {
            if (!Accepts(*cs, layerMask, withTriggers)) continue;
            // Casts do not report what they start inside of (or, for a sphere, overlapping).
            float start = SqrDistanceTo(*cs, origin);
            if (radius > 0.0f ? start <= radius * radius : (start <= 0.0f && !IsSurfaceOnly(*cs))) continue;
            btTransform pose = Pose(cs->origin, cs->rotation);
            RaycastHit hit;
            // The sweep and the ray report through different callback types with the same fields.
            auto read = [&](const auto& result) {
                if (!result.hasHit()) return false;
                hit.point = FromBt(result.m_hitPointWorld);
                hit.normal = FromBt(result.m_hitNormalWorld);
                hit.distance = result.m_closestHitFraction * distance;
                return true;
            };
            if (radius > 0.0f) {
                btCollisionWorld::ClosestConvexResultCallback result(from, to);
                btCollisionWorld::objectQuerySingle(&sweep, fromPose, toPose, actor->object.get(), cs->shape.get(), pose, result, 0.0f);
                if (!read(result)) continue;
            } else {
                btCollisionWorld::ClosestRayResultCallback result(from, to);
                btCollisionWorld::rayTestSingle(fromPose, toPose, actor->object.get(), cs->shape.get(), pose, result);
                if (!read(result)) continue;
            }
            if (hit.normal.sqrMagnitude() > 0.0f) hit.normal = hit.normal.normalized();
            hit.collider = cs->collider;
            hits.push_back(hit);
        }
    }
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->GetInstanceID() < b.collider->GetInstanceID();
    });
}

bool First(std::vector<RaycastHit>& hits, RaycastHit& hit) {
    if (hits.empty()) {
        hit = RaycastHit{};
        return false;
    }
    hit = hits.front();
    return true;
}

std::vector<RaycastHit>& HitScratch() {
    static std::vector<RaycastHit> hits;
    return hits;
}

}  // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit>& hits = HitScratch();
    Cast(origin, 0.0f, direction, maxDistance, layerMask, triggers, hits);
    return First(hits, hit);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    Cast(origin, 0.0f, direction, maxDistance, layerMask, triggers, hits);
    return hits;
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit>& hits = HitScratch();
    Cast(origin, std::max(0.0f, radius), direction, maxDistance, layerMask, triggers, hits);
    return First(hits, hit);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    Cast(origin, std::max(0.0f, radius), direction, maxDistance, layerMask, triggers, hits);
    return hits;
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> result;
    PhysicsWorld* world = PhysicsWorld::instance();
    if (world == nullptr) return result;
    std::vector<PhysicsColliderState*>& found = world->scratch();
    Overlap(position, radius, layerMask, triggers, 0, found);
    result.reserve(found.size());
    for (PhysicsColliderState* cs : found) result.push_back(cs->collider);
    return result;
}

int Physics::OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Collider*> results, int layerMask,
                                   QueryTriggerInteraction triggers) {
    return OverlapSphereNonAlloc(position, radius, results, layerMask, triggers, 0);
}

int Physics::OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Collider*> results, int layerMask,
                                   QueryTriggerInteraction triggers, int excludedGroup) {
    return OverlapSphereNonAlloc(position, radius, results, std::span<float>{}, layerMask, triggers, excludedGroup);
}

int Physics::OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Collider*> results,
                                   std::span<float> sqrDistances, int layerMask, QueryTriggerInteraction triggers,
                                   int excludedGroup) {
    PhysicsWorld* world = PhysicsWorld::instance();
    if (world == nullptr) return 0;
    std::vector<PhysicsColliderState*>& found = world->scratch();
    // The world distances (the point of asking) cost a rotation per hit: only when asked for.
    std::vector<float>* distances = sqrDistances.empty() ? nullptr : &TheOverlapScratch().sqrDistances;
    Overlap(position, radius, layerMask, triggers, excludedGroup, found, distances);
    std::size_t count = std::min(found.size(), results.size());
    for (std::size_t i = 0; i < count; ++i) {
        results[i] = found[i]->collider;
        // What a caller looking for its own component on each hit reads first.
        __builtin_prefetch(&found[i]->collider->_remembered);
    }
    if (distances != nullptr) {
        const std::size_t measured = std::min(count, sqrDistances.size());
        for (std::size_t i = 0; i < measured; ++i) sqrDistances[i] = (*distances)[i];
    }
    return static_cast<int>(count);
}

Vector3 Physics::ClosestPoint(const Vector3& point, const Collider* collider, const Vector3& position,
                              const Quaternion& rotation) {
    if (collider == nullptr) {
        Logger::Log(LogType::Error, "Physics::ClosestPoint: no collider");
        return point;
    }
    return collider->ClosestPointAt(point, position, rotation);
}

void Physics::SyncTransforms() {
    if (PhysicsWorld* world = PhysicsWorld::instance()) world->Sync();
}

Vector3 Physics::gravity() { return TheSettings().gravity; }

void Physics::SetGravity(const Vector3& gravity) {
    TheSettings().gravity = gravity;
    if (PhysicsWorld* world = PhysicsWorld::instance()) world->SetGravity(gravity);
}

bool Physics::queriesHitTriggers() { return TheSettings().queriesHitTriggers; }

void Physics::SetQueriesHitTriggers(bool value) { TheSettings().queriesHitTriggers = value; }

bool Physics::autoSyncTransforms() { return TheSettings().autoSyncTransforms; }

void Physics::SetAutoSyncTransforms(bool value) { TheSettings().autoSyncTransforms = value; }

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 >= LayerMask::LAYER_COUNT || layer2 < 0 || layer2 >= LayerMask::LAYER_COUNT) {
        Logger::Log(LogType::Error, "Physics::IgnoreLayerCollision: layers are 0..31");
        return;
    }
    ProjectSettings::SetLayersCollide(layer1, layer2, !ignore);
    if (PhysicsWorld* world = PhysicsWorld::instance()) world->Refilter();
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) { return !ProjectSettings::LayersCollide(layer1, layer2); }
