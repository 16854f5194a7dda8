#pragma once
#include <engine/core/Component.h>
#include <engine/core/Ref.h>
#include <engine/render/PrimitiveMesh.h>

#include <memory>

class Mesh;

/// Holds the mesh its object's MeshRenderer draws: either a shared mesh
/// (held weakly; whoever made it keeps it) or one of its own, which it
/// frees with itself.
///
/// Serialized fields: "sharedMesh" (a reference: a copy of the object keeps
/// pointing at the same mesh, as meshes built by code are not data) and
/// "primitive" (Plane, Cube, Sphere, Capsule, Cylinder or Quad: the shared
/// built-in shape becomes the shared mesh when the field is read).
class MeshFilter : public Component {
public:
    MeshFilter();
    ~MeshFilter() override;

    /// The mesh in use: the shared one, or the filter's own; null for none
    /// or once a shared mesh is gone.
    Mesh* sharedMesh() const;
    /// Uses `mesh` without owning it; the filter's own mesh, if any, is freed.
    void SetSharedMesh(Mesh* mesh);

    /// The filter's own mesh, made on first use: a copy of the shared mesh,
    /// or an empty one, so changing it leaves the shared mesh as it was.
    Mesh* mesh();
    /// Takes `mesh` as the filter's own (null clears the filter).
    void SetMesh(std::unique_ptr<Mesh> mesh);
    /// Whether the mesh in use is the filter's own.
    bool ownsMesh() const { return _owned != nullptr; }
    /// The built-in shape named in data; None when the mesh came from code.
    PrimitiveType primitive() const { return _primitive; }
    /// Shares the built-in shape's mesh (None clears the filter).
    void SetPrimitive(PrimitiveType type);

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "MeshFilter"; }

private:
    Ref<Mesh> _sharedMesh;
    std::unique_ptr<Mesh> _owned;
    PrimitiveType _primitive = PrimitiveType::None;
};
