#include <engine/render/MeshFilter.h>

#include <engine/render/Mesh.h>
#include <engine/serialization/FieldVisitor.h>

MeshFilter::MeshFilter() = default;

MeshFilter::~MeshFilter() = default;

Mesh* MeshFilter::sharedMesh() const { return _sharedMesh.Get(); }

void MeshFilter::SetSharedMesh(Mesh* mesh) {
    if (_owned != nullptr && _owned.get() != mesh) _owned.reset();
    _sharedMesh = mesh;
}

Mesh* MeshFilter::mesh() {
    if (_owned != nullptr) return _owned.get();
    Mesh* shared = _sharedMesh.Get();
    SetMesh(shared != nullptr ? Mesh::Copy(*shared) : std::make_unique<Mesh>());
    return _owned.get();
}

void MeshFilter::SetMesh(std::unique_ptr<Mesh> mesh) {
    _owned = std::move(mesh);
    _sharedMesh = _owned.get();
}

void MeshFilter::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    Visit(v, "sharedMesh", _sharedMesh);
}
