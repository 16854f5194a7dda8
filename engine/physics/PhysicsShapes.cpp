/*
 * Builds Bullet shapes from collider geometry, converts between engine and Bullet math types, and
 * reads collider poses out of transforms. ReadPose refreshes a state's cached pose and bounds and
 * reports a changed scale; the caller then runs MakeShape, because the geometry is new as well.
 * Boxes, spheres and capsules come from a cache of weak references keyed by size, while mesh
 * shapes are built for each collider. RefreshQueryGroup condenses the groups of an actor's
 * colliders into one mark on its broadphase entry.
 */
#include <engine/physics/PhysicsWorld.h>

#include <engine/core/Log.h>
#include <engine/core/Transform.h>

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>

namespace {

// What makes two primitive shapes the same: the kind and the bits of its sizes.
using ShapeKey = std::array<std::uint32_t, 4>;

// Sizes are compared by their bits, so 0.0 and -0.0 give two entries. The first element keeps
// kinds apart: a sphere of radius 1 and a box with half extents (1, 0, 0) differ only there.
// Whatever is neither box nor sphere is keyed as a capsule, so meshes must not come here.
ShapeKey KeyOf(const ColliderShape& g) {
    auto bits = [](float v) { return std::bit_cast<std::uint32_t>(v); };
    switch (g.kind) {
        case ColliderShape::Kind::Box:
            return {0, bits(g.halfExtents.x), bits(g.halfExtents.y), bits(g.halfExtents.z)};
        case ColliderShape::Kind::Sphere:
            return {1, bits(g.radius), 0, 0};
        default:
            return {2, bits(g.radius), bits(g.halfSegment), static_cast<std::uint32_t>(g.axis)};
    }
}

// The shapes in use, by size; an entry leaves when its last user lets go.
// Never destroyed: states may release their shapes during static destruction.
std::map<ShapeKey, std::weak_ptr<btCollisionShape>>& SharedShapes() {
    static auto* shapes = new std::map<ShapeKey, std::weak_ptr<btCollisionShape>>();
    return *shapes;
}

std::unique_ptr<btCollisionShape> MakePrimitive(const ColliderShape& g) {
    switch (g.kind) {
        case ColliderShape::Kind::Box: {
            auto box = std::make_unique<btBoxShape>(PhysicsBullet::ToBt(g.halfExtents));
            float smallest = std::min({g.halfExtents.x, g.halfExtents.y, g.halfExtents.z});
            // The margin lies inside a box; it may not exceed the box itself.
            box->setMargin(std::min(box->getMargin(), smallest));
            return box;
        }
        case ColliderShape::Kind::Sphere:
            return std::make_unique<btSphereShape>(g.radius);
        default: {
            // Bullet's capsule height runs between the centres of the two caps, without the
            // radius: halfSegment 0.5 and radius 0.25 give height 1 and a total length of 1.5.
            float height = g.halfSegment * 2.0f;
            if (g.axis == 0) return std::make_unique<btCapsuleShapeX>(g.radius, height);
            if (g.axis == 2) return std::make_unique<btCapsuleShapeZ>(g.radius, height);
            return std::make_unique<btCapsuleShape>(g.radius, height);
        }
    }
}

// Boxes, spheres and capsules of one size share one shape: Bullet never
// changes a shape it is given, and a battle has thousands of equal units.
std::shared_ptr<btCollisionShape> SharedPrimitive(const ColliderShape& g) {
    const ShapeKey key = KeyOf(g);
    auto& shapes = SharedShapes();
    auto found = shapes.find(key);
    if (found != shapes.end()) {
        if (std::shared_ptr<btCollisionShape> shape = found->second.lock()) return shape;
    }
    // The deleter runs once the last user is gone, when the weak entry has expired. The expired()
    // test spares an entry that already holds a newer shape under the same key.
    std::shared_ptr<btCollisionShape> shape(MakePrimitive(g).release(), [key](btCollisionShape* gone) {
        auto& all = SharedShapes();
        auto entry = all.find(key);
        if (entry != all.end() && entry->second.expired()) all.erase(entry);
        delete gone;
    });
    shapes[key] = shape;
    return shape;
}

}  // namespace

namespace PhysicsBullet {

btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(const Quaternion& q) {
    Quaternion n = q.normalized();
    return {n.x, n.y, n.z, n.w};
}
Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
btTransform Pose(const Vector3& p, const Quaternion& q) { return btTransform(ToBt(q), ToBt(p)); }

// The shape goes before the mesh data, because a triangle mesh shape keeps a plain pointer to it.
// For a shared primitive this only gives up one reference.
void DeleteShape(PhysicsColliderState& state) {
    state.shape.reset();
    state.meshData.reset();
}

void MakeShape(PhysicsColliderState& state, bool dynamicBody) {
    DeleteShape(state);
    const ColliderShape& g = state.geometry;
    switch (g.kind) {
        case ColliderShape::Kind::Box:
        case ColliderShape::Kind::Sphere:
        case ColliderShape::Kind::Capsule:
            state.shape = SharedPrimitive(g);
            return;
        case ColliderShape::Kind::Mesh: {
            const auto& vertices = *g.vertices;
            const auto& triangles = *g.triangles;
            if (vertices.empty()) {
                state.shape = std::make_unique<btEmptyShape>();
                return;
            }
            // Bullet's triangle mesh shape is meant for objects that the solver does not move, so
            // under a dynamic body even a concave mesh collides as its convex hull, with its
            // hollows filled.
            if (g.convex || dynamicBody || triangles.empty()) {
                auto hull = std::make_unique<btConvexHullShape>();
                for (const Vector3& v : vertices) hull->addPoint(ToBt(Vector3::Scale(v, g.scale)), false);
                hull->recalcLocalAabb();
                hull->setMargin(0.005f);
                state.shape = std::move(hull);
                return;
            }
            auto mesh = std::make_unique<btTriangleMesh>();
            // Leftover indices that do not fill a triangle are ignored: 7 indices give two
            // triangles.
            for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
                auto at = [&](std::size_t k) {
                    return ToBt(Vector3::Scale(vertices[static_cast<std::size_t>(triangles[k])], g.scale));
                };
                mesh->addTriangle(at(i), at(i + 1), at(i + 2));
            }
            state.shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
            state.meshData = std::move(mesh);
            return;
        }
    }
}

bool FiniteMatrix(const Matrix4x4& m) {
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            if (!std::isfinite(m.m(row, col))) return false;
        }
    }
    return true;
}

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

PhysicsActor* ActorOf(const btBroadphaseProxy* proxy) {
    return static_cast<PhysicsActor*>(static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
}

// The shared group if all colliders agree, else 0: groups 3 and 3 give 3, groups 3 and 5 give 0.
// An actor outside the world has no broadphase entry yet; AddToWorld marks it later.
void RefreshQueryGroup(PhysicsActor& actor) {
    int group = actor.colliders.empty() ? 0 : actor.colliders.front()->queryGroup;
    for (const PhysicsColliderState* cs : actor.colliders) {
        if (cs->queryGroup != group) group = 0;
    }
    actor.queryGroup = group;
    if (actor.object == nullptr) return;
    if (btBroadphaseProxy* entry = actor.object->getBroadphaseHandle()) entry->m_collisionFilterGroup = QueryGroupMark(group);
}

// Group 3 becomes 7; zero, negative and too large groups become -1. The limit keeps the largest
// mark at 2^30 - 1, within an int.
int QueryGroupMark(int group) {
    constexpr int LARGEST = (1 << 29) - 1;
    return group > 0 && group <= LARGEST ? group * 2 + 1 : -1;
}

// Returns true only when the scale changed, in which case state.shape no longer fits
// state.geometry. lastMatrix is stored even when it is not finite, so that the next sync finds it
// unchanged and does not log the same error again; scale, origin, rotation and bounds then keep
// their last values.
bool ReadPose(PhysicsColliderState& state) {
    Transform* t = state.transform;
    state.lastMatrix = t->localToWorldMatrix();
    if (!FiniteMatrix(state.lastMatrix)) {
        // Pushed as it is, Bullet's trees would be poisoned for every query.
        Logger::Log(LogType::Error, "Physics: '" + state.collider->name() +
                                        "' has a transform that is not finite; its collider keeps its last pose",
                    state.collider);
        return false;
    }
    Vector3 scale = t->lossyScale();
    bool rescaled = scale != state.scale;
    state.scale = scale;
    state.rotation = t->rotation();
    state.origin = ColliderGeometry::ShapeOrigin(*state.collider, t->position(), state.rotation, scale);
    if (rescaled) state.geometry = state.collider->Shape(scale);
    state.aabb = ColliderGeometry::WorldBounds(state.geometry, state.origin, state.rotation);
    return rescaled;
}

}  // namespace PhysicsBullet
