/*
 * Tracks which mesh an object uses and whether the filter owns it. The weak reference names the
 * mesh in use in both cases, and the owning pointer is set only for the filter's own mesh. Setting
 * a mesh from code resets the primitive to None, which decides what VisitFields writes: a shape
 * name or a mesh reference.
 */
#include <engine/render/MeshFilter.h>

#include <engine/render/Mesh.h>
#include <engine/serialization/FieldVisitor.h>

#include <utility>

template <> struct EnumNames<PrimitiveType> {
    static constexpr std::pair<PrimitiveType, const char*> entries[] = {
        {PrimitiveType::None, "None"},         {PrimitiveType::Plane, "Plane"},
        {PrimitiveType::Cube, "Cube"},         {PrimitiveType::Sphere, "Sphere"},
        {PrimitiveType::Capsule, "Capsule"},   {PrimitiveType::Cylinder, "Cylinder"},
        {PrimitiveType::Quad, "Quad"},
    };
};

MeshFilter::MeshFilter() = default;

MeshFilter::~MeshFilter() = default;

Mesh* MeshFilter::sharedMesh() const { return _sharedMesh.Get(); }

void MeshFilter::SetSharedMesh(Mesh* mesh) {
    // Passing the filter's own mesh back in keeps it owned; freeing it would leave the reference
    // below pointing at a destroyed mesh.
    if (_owned != nullptr && _owned.get() != mesh) _owned.reset();
    _sharedMesh = mesh;
    _primitive = PrimitiveType::None;
}

Mesh* MeshFilter::mesh() {
    if (_owned != nullptr) return _owned.get();
    Mesh* shared = _sharedMesh.Get();
    // From here on sharedMesh gives this copy too, and the primitive name is dropped.
    SetMesh(shared != nullptr ? Mesh::Copy(*shared) : std::make_unique<Mesh>());
    return _owned.get();
}

void MeshFilter::SetMesh(std::unique_ptr<Mesh> mesh) {
    _owned = std::move(mesh);
    _sharedMesh = _owned.get();
    _primitive = PrimitiveType::None;
}

void MeshFilter::SetPrimitive(PrimitiveType type) {
    _owned.reset();
    _primitive = type;
    _sharedMesh = PrimitiveMesh::Shared(type);
}

void MeshFilter::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    // A named shape stands for its shared mesh; a mesh from code is a reference.
    if (v.reading() && v.Peek("primitive", FieldFlags::None) != FieldKind::Missing) {
        // Read into a local so that SetPrimitive changes the name and the mesh together.
        PrimitiveType type = _primitive;
        Visit(v, "primitive", type, FieldFlags::EnumAsName);
        SetPrimitive(type);
        return;
    }
    if (_primitive != PrimitiveType::None) {
        Visit(v, "primitive", _primitive, FieldFlags::EnumAsName);
        return;
    }
    Visit(v, "sharedMesh", _sharedMesh);
}
