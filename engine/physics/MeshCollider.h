#pragma once
#include <engine/physics/Collider.h>
#include <engine/resources/ScriptableObject.h>

#include <string>
#include <vector>

/// Collision geometry as a data asset ("$class": "CollisionMesh"):
/// vertices and index triples of triangles.
class CollisionMesh : public ScriptableObject {
public:
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    void VisitFields(FieldVisitor& visitor) override;
};

/// A triangle mesh in the object's local space, set in code or read from a
/// CollisionMesh asset (`mesh`, a resource path) when the collider is first
/// enabled. Triangles with an index out of range are dropped with an error.
/// A convex collider is the convex hull of its vertices and has an inside;
/// a concave one is a surface only and is always static or kinematic in the
/// simulation: on a dynamic body it collides as its convex hull.
class MeshCollider : public Collider {
public:
    const std::vector<Vector3>& vertices() const { return _vertices; }
    const std::vector<int>& triangles() const { return _triangles; }
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
    const std::string& mesh() const { return _mesh; }
    /// Loads the asset at once (an unknown path is logged and leaves the mesh empty).
    void SetMeshPath(const std::string& path);
    bool convex() const { return _convex; }
    void SetConvex(bool convex);

    ColliderShape Shape(const Vector3& scale) const override;
    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;

private:
    void LoadMesh();
    void DropBadTriangles();

    std::vector<Vector3> _vertices;
    std::vector<int> _triangles;
    std::string _mesh;
    bool _convex = false;
    bool _meshLoaded = false;
};
