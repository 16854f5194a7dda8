/*
 * Holds a triangle mesh for collision, given in code, through visited fields or by a resource
 * path, and offers it to the physics code as a shape. Incoming lists pass through DropBadTriangles
 * before the shape is announced or registered, because the geometry code indexes vertices without
 * checking. `_meshLoaded` keeps later enables from loading again.
 */
#include <engine/physics/MeshCollider.h>

#include <engine/core/Log.h>
#include <engine/resources/Resources.h>
#include <engine/serialization/FieldVisitor.h>

void CollisionMesh::VisitFields(FieldVisitor& visitor) {
    Visit(visitor, "vertices", vertices);
    Visit(visitor, "triangles", triangles);
}

// Marking the mesh as loaded keeps the next enable from replacing these lists with the asset at
// `_mesh`.
void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
    _vertices = std::move(vertices);
    _triangles = std::move(triangles);
    _meshLoaded = true;
    DropBadTriangles();
    ShapeChanged();
}

void MeshCollider::SetMeshPath(const std::string& path) {
    _mesh = path;
    _meshLoaded = false;
    LoadMesh();
    ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
    _convex = convex;
    ShapeChanged();
}

// Loading comes first so that the collider registers with its final geometry.
void MeshCollider::OnEnable() {
    if (!_meshLoaded) LoadMesh();
    Collider::OnEnable();
}

void MeshCollider::LoadMesh() {
    _meshLoaded = true;
    // Without a path the present lists stay, but they may come from visited fields and still need
    // checking.
    if (_mesh.empty()) {
        DropBadTriangles();
        return;
    }
    auto* asset = Resources::Load<CollisionMesh>(_mesh);
    if (asset == nullptr) {
        Logger::Log(LogType::Error, "MeshCollider: no collision mesh at '" + _mesh + "'", this);
        _vertices.clear();
        _triangles.clear();
        return;
    }
    // Copies the lists, so dropping triangles below leaves the shared asset unchanged.
    _vertices = asset->vertices;
    _triangles = asset->triangles;
    DropBadTriangles();
}

void MeshCollider::DropBadTriangles() {
    if (_triangles.size() % 3 != 0) {
        Logger::Log(LogType::Error, "MeshCollider: the triangle list is not a whole number of triangles", this);
        // Cuts the incomplete tail, 7 indices becoming 6, so the loop below can read three at a
        // time.
        _triangles.resize(_triangles.size() - _triangles.size() % 3);
    }
    const int count = static_cast<int>(_vertices.size());
    std::vector<int> kept;
    kept.reserve(_triangles.size());
    bool dropped = false;
    for (std::size_t i = 0; i < _triangles.size(); i += 3) {
        int a = _triangles[i], b = _triangles[i + 1], c = _triangles[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
            dropped = true;
            continue;
        }
        kept.insert(kept.end(), {a, b, c});
    }
    if (dropped) Logger::Log(LogType::Error, "MeshCollider: triangles with a vertex index out of range were dropped", this);
    _triangles.swap(kept);
}

// The shape borrows pointers to this collider's lists, so it must not outlive the collider. Scale
// is passed along unapplied, for readers to multiply in.
ColliderShape MeshCollider::Shape(const Vector3& scale) const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Mesh;
    shape.vertices = &_vertices;
    shape.triangles = &_triangles;
    shape.convex = _convex;
    shape.scale = scale;
    return shape;
}

void MeshCollider::VisitFields(FieldVisitor& visitor) {
    Collider::VisitFields(visitor);
    Visit(visitor, "mesh", _mesh);
    Visit(visitor, "vertices", _vertices);
    Visit(visitor, "triangles", _triangles);
    Visit(visitor, "convex", _convex);
}
