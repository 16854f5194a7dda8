/*
 * Keeps a collider registered with the physics world while it is enabled, and computes its nearest
 * points and world boxes. A non-null `_state` marks registration: setters then pass changes on to
 * the world, and otherwise change just the field. The geometric queries read the transform afresh,
 * take a ColliderShape for its lossy scale, and hand it to ColliderGeometry with the matching
 * shape origin. Nearest points are found in the shape's frame and turned back into the world,
 * while boxes are built directly in world axes.
 */
#include <engine/physics/Collider.h>

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/math/Mathf.h>
#include <engine/physics/PhysicsWorld.h>
#include <engine/physics/Rigidbody.h>
#include <engine/serialization/FieldVisitor.h>

#include <algorithm>
#include <cmath>
#include <limits>

void Collider::SetIsTrigger(bool value) {
    if (_isTrigger == value) return;
    _isTrigger = value;
    if (_state != nullptr) PhysicsWorld::Get().RebuildCollider(this);
}

void Collider::ShapeChanged() {
    if (_state != nullptr) PhysicsWorld::Get().RebuildCollider(this);
}

void Collider::OnEnable() {
    // Colliders work through the physics step alone: no per-frame hook.
    SetIdleFrameHooks(UPDATE_HOOK | LATE_UPDATE_HOOK | FIXED_UPDATE_HOOK);
    PhysicsWorld::Get().AddCollider(this);
}

// The world may not exist here, and then there is nothing to leave.
void Collider::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::instance()) world->RemoveCollider(this);
}

// Overlap queries read the group from the state and from a mark on the broad phase entry, so a
// registered collider must update both along with its own field.
void Collider::SetQueryGroup(int group) {
    _queryGroup = group;
    if (_state == nullptr) return;
    _state->queryGroup = group;
    if (_state->actor != nullptr) PhysicsBullet::RefreshQueryGroup(*_state->actor);
}

// While registered, the body settled by the world is the answer, even when it is null (static).
// Otherwise the search climbs from the collider's own object, passing over disabled bodies.
Rigidbody* Collider::attachedRigidbody() const {
    if (_state != nullptr) return _state->body;
    for (Transform* t = transform(); t != nullptr; t = t->parent()) {
        if (auto* body = t->gameObject()->GetComponent<Rigidbody>(); body != nullptr && body->enabled()) return body;
    }
    return nullptr;
}

Bounds Collider::bounds() const {
    Transform* t = transform();
    if (t == nullptr) return {};
    if (!isActiveAndEnabled()) return Bounds(t->position(), Vector3::zero());
    Vector3 scale = t->lossyScale();
    // The centre offset and the shape must use the same scale, or the box would drift off the
    // geometry.
    Vector3 origin = ColliderGeometry::ShapeOrigin(*this, t->position(), t->rotation(), scale);
    return ColliderGeometry::WorldBounds(Shape(scale), origin, t->rotation());
}

Vector3 Collider::ClosestPoint(const Vector3& position) const {
    Transform* t = transform();
    if (t == nullptr) return position;
    return ClosestPointAt(position, t->position(), t->rotation());
}

// Just the pose is hypothetical: the scale still comes from the current transform, or is one
// without a transform.
Vector3 Collider::ClosestPointAt(const Vector3& point, const Vector3& position, const Quaternion& rotation) const {
    Transform* t = transform();
    Vector3 scale = t != nullptr ? t->lossyScale() : Vector3::one();
    Vector3 origin = ColliderGeometry::ShapeOrigin(*this, position, rotation, scale);
    // Undoing the translation and then the rotation brings the point into the shape frame. Scale
    // is not undone, since the shape already includes it.
    Vector3 local = Quaternion::Inverse(rotation) * (point - origin);
    Vector3 nearest = ColliderGeometry::ClosestPointLocal(Shape(scale), local);
    // ClosestPointLocal returns its input unchanged for an inside point. Returning `point` avoids
    // the rounding of a trip through the rotation and back.
    if (nearest == local) return point;  // inside: exactly the point asked about
    return origin + rotation * nearest;
}

void Collider::VisitFields(FieldVisitor& visitor) {
    Behaviour::VisitFields(visitor);
    Visit(visitor, "isTrigger", _isTrigger);
}

namespace ColliderGeometry {
namespace {

Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// Projects p on the line and clamps to the ends. From (0,-1,0) to (0,1,0) with p (3,0.5,0), t is 3
// / 4 = 0.75, giving (0,0.5,0). A segment of no length, as spheres pass, returns `a` before the
// division.
Vector3 ClosestOnSegment(const Vector3& a, const Vector3& b, const Vector3& p) {
    Vector3 ab = b - a;
    float len2 = ab.sqrMagnitude();
    if (len2 <= 0.0f) return a;
    float t = Mathf::Clamp01(Vector3::Dot(p - a, ab) / len2);
    return a + ab * t;
}

// Real-Time Collision Detection (Ericson), 5.1.5: by Voronoi regions.
Vector3 ClosestOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) {
    Vector3 ab = b - a, ac = c - a, ap = p - a;
    float d1 = Vector3::Dot(ab, ap), d2 = Vector3::Dot(ac, ap);
    if (d1 <= 0.0f && d2 <= 0.0f) return a;
    Vector3 bp = p - b;
    float d3 = Vector3::Dot(ab, bp), d4 = Vector3::Dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) return b;
    float vc = d1 * d4 - d3 * d2;
    // Nearest to edge ab: d1 / (d1 - d3) is the fraction along it. With a at the origin, b
    // (4,0,0), c (0,4,0) and p (1,-1,0), that is 4 / 16, giving (1,0,0).
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
    Vector3 cp = p - c;
    float d5 = Vector3::Dot(ab, cp), d6 = Vector3::Dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) return c;
    float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
    float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // The projection falls inside the face, so va, vb and vc become weights of the corners. For
    // the same triangle and p (1,1,5) they are 128, 64 and 64, giving (1,1,0).
    float denom = 1.0f / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

// Needs both list pointers set and indices within range; MeshCollider filters its triangles for
// this.
Vector3 ClosestOnMesh(const ColliderShape& shape, const Vector3& p) {
    const auto& vertices = *shape.vertices;
    const auto& triangles = *shape.triangles;
    if (vertices.empty()) return p;
    auto vertex = [&](int i) { return Vector3::Scale(vertices[static_cast<std::size_t>(i)], shape.scale); };
    // Twelve indices are four triangles, the fewest that can enclose a volume. Smaller or concave
    // meshes are treated as surfaces.
    if (shape.convex && triangles.size() >= 12) {
        // Inside a convex mesh when behind every face; faces are oriented by
        // the centroid, so either winding works.
        Vector3 centroid;
        for (const Vector3& v : vertices) centroid += Vector3::Scale(v, shape.scale);
        centroid /= static_cast<float>(vertices.size());
        bool inside = true;
        for (std::size_t i = 0; i + 2 < triangles.size() && inside; i += 3) {
            Vector3 a = vertex(triangles[i]), b = vertex(triangles[i + 1]), c = vertex(triangles[i + 2]);
            Vector3 n = Vector3::Cross(b - a, c - a);
            // A triangle without area has no normal and cannot tell the sides apart.
            if (n.sqrMagnitude() <= 0.0f) continue;
            if (Vector3::Dot(n, centroid - a) > 0.0f) n = -n;
            // The strict comparison counts a point lying on a face as inside.
            if (Vector3::Dot(n, p - a) > 0.0f) inside = false;
        }
        if (inside) return p;
    }
    // Without triangles the first vertex is the answer. Otherwise a triangle at a finite distance
    // replaces it, and ties keep the earlier triangle.
    Vector3 best = vertex(0);
    float bestDistance = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        Vector3 q = ClosestOnTriangle(p, vertex(triangles[i]), vertex(triangles[i + 1]), vertex(triangles[i + 2]));
        float d = (q - p).sqrMagnitude();
        if (d < bestDistance) {
            bestDistance = d;
            best = q;
        }
    }
    return best;
}

}  // namespace

// Scales the centre before rotating it: centre (1,0,0), scale 2 and a quarter turn about Z at
// position (10,0,0) give (10,2,0).
Vector3 ShapeOrigin(const Collider& collider, const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    return position + rotation * Vector3::Scale(collider.localCenter(), scale);
}

Vector3 ClosestPointLocal(const ColliderShape& shape, const Vector3& p) {
    switch (shape.kind) {
        case ColliderShape::Kind::Box: {
            // Clamping leaves a point inside exactly as it is.
            const Vector3& e = shape.halfExtents;
            return {Mathf::Clamp(p.x, -e.x, e.x), Mathf::Clamp(p.y, -e.y, e.y), Mathf::Clamp(p.z, -e.z, e.z)};
        }
        case ColliderShape::Kind::Sphere:
        case ColliderShape::Kind::Capsule: {
            Vector3 axis;
            // A sphere is a capsule whose core segment has shrunk to a point.
            axis[shape.axis] = shape.kind == ColliderShape::Kind::Capsule ? shape.halfSegment : 0.0f;
            Vector3 core = ClosestOnSegment(-axis, axis, p);
            Vector3 away = p - core;
            float distance = away.magnitude();
            // Also catches a point on the core itself, where `distance` is zero and the division
            // below would fail.
            if (distance <= shape.radius) return p;
            return core + away * (shape.radius / distance);
        }
        case ColliderShape::Kind::Mesh:
            return ClosestOnMesh(shape, p);
    }
    return p;
}

Bounds WorldBounds(const ColliderShape& shape, const Vector3& origin, const Quaternion& rotation) {
    Bounds box;
    switch (shape.kind) {
        case ColliderShape::Kind::Box: {
            // The extents of a rotated box: |R| times the half extents.
            Vector3 ax = Abs(rotation * Vector3(shape.halfExtents.x, 0, 0));
            Vector3 ay = Abs(rotation * Vector3(0, shape.halfExtents.y, 0));
            Vector3 az = Abs(rotation * Vector3(0, 0, shape.halfExtents.z));
            box.center = origin;
            box.extents = ax + ay + az;
            return box;
        }
        case ColliderShape::Kind::Sphere:
        case ColliderShape::Kind::Capsule: {
            Vector3 axis;
            if (shape.kind == ColliderShape::Kind::Capsule) axis[shape.axis] = shape.halfSegment;
            // The caps sit symmetrically about the origin, so one tip's absolute offset covers
            // both. The radius is added unrotated because a cap reaches equally far in all
            // directions.
            Vector3 tip = Abs(rotation * axis);
            box.center = origin;
            box.extents = tip + Vector3(shape.radius, shape.radius, shape.radius);
            return box;
        }
        case ColliderShape::Kind::Mesh: {
            if (shape.vertices == nullptr || shape.vertices->empty()) return Bounds(origin, Vector3::zero());
            // Starts inverted so that the first vertex sets both corners. The empty mesh has to
            // return earlier, or this infinite box would remain.
            Vector3 lo(Mathf::Infinity, Mathf::Infinity, Mathf::Infinity), hi = -lo;
            for (const Vector3& v : *shape.vertices) {
                Vector3 w = origin + rotation * Vector3::Scale(v, shape.scale);
                lo = Vector3::Min(lo, w);
                hi = Vector3::Max(hi, w);
            }
            box.SetMinMax(lo, hi);
            return box;
        }
    }
    return Bounds(origin, Vector3::zero());
}

}  // namespace ColliderGeometry
