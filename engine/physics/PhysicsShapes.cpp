#include <engine/physics/PhysicsWorld.h>

#include <engine/core/Log.h>
#include <engine/core/Transform.h>

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace PhysicsBullet {

btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(const Quaternion& q) {
    Quaternion n = q.normalized();
    return {n.x, n.y, n.z, n.w};
}
Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
btTransform Pose(const Vector3& p, const Quaternion& q) { return btTransform(ToBt(q), ToBt(p)); }

void DeleteShape(PhysicsColliderState& state) {
    state.shape.reset();
    state.meshData.reset();
}

void MakeShape(PhysicsColliderState& state, bool dynamicBody) {
    DeleteShape(state);
    const ColliderShape& g = state.geometry;
    switch (g.kind) {
        case ColliderShape::Kind::Box: {
            auto box = std::make_unique<btBoxShape>(ToBt(g.halfExtents));
            float smallest = std::min({g.halfExtents.x, g.halfExtents.y, g.halfExtents.z});
            // The margin lies inside a box; it may not exceed the box itself.
            box->setMargin(std::min(box->getMargin(), smallest));
            state.shape = std::move(box);
            return;
        }
        case ColliderShape::Kind::Sphere:
            state.shape = std::make_unique<btSphereShape>(g.radius);
            return;
        case ColliderShape::Kind::Capsule: {
            float height = g.halfSegment * 2.0f;
            if (g.axis == 0) state.shape = std::make_unique<btCapsuleShapeX>(g.radius, height);
            else if (g.axis == 2) state.shape = std::make_unique<btCapsuleShapeZ>(g.radius, height);
            else state.shape = std::make_unique<btCapsuleShape>(g.radius, height);
            return;
        }
        case ColliderShape::Kind::Mesh: {
            const auto& vertices = *g.vertices;
            const auto& triangles = *g.triangles;
            if (vertices.empty()) {
                state.shape = std::make_unique<btEmptyShape>();
                return;
            }
            if (g.convex || dynamicBody || triangles.empty()) {
                auto hull = std::make_unique<btConvexHullShape>();
                for (const Vector3& v : vertices) hull->addPoint(ToBt(Vector3::Scale(v, g.scale)), false);
                hull->recalcLocalAabb();
                hull->setMargin(0.005f);
                state.shape = std::move(hull);
                return;
            }
            auto mesh = std::make_unique<btTriangleMesh>();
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

void RefreshQueryGroup(PhysicsActor& actor) {
    int group = actor.colliders.empty() ? 0 : actor.colliders.front()->queryGroup;
    for (const PhysicsColliderState* cs : actor.colliders) {
        if (cs->queryGroup != group) group = 0;
    }
    actor.queryGroup = group;
    if (actor.object == nullptr) return;
    if (btBroadphaseProxy* entry = actor.object->getBroadphaseHandle()) entry->m_collisionFilterGroup = QueryGroupMark(group);
}

int QueryGroupMark(int group) {
    constexpr int LARGEST = (1 << 29) - 1;
    return group > 0 && group <= LARGEST ? group * 2 + 1 : -1;
}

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
