#pragma once
#include <engine/math/Vector3.h>
#include <engine/render/Mesh.h>
#include <engine/render/Renderer.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>


/// A mesh renderer whose mesh has named blend shapes (morph targets), each
/// with a weight from 0 (none) to 100 (fully applied). It draws the mesh of
/// its object's MeshFilter like any MeshRenderer, morphed by its weights.
///
/// A blend shape moves each vertex of the mesh inside its region (every
/// vertex without one) towards vertex × "scale" + "offset" (mesh space),
/// the whole way at weight 100; the shapes' moves add up, each linear in
/// its weight. The region is a slab along one axis of the rest mesh,
/// min ≤ coordinate ≤ max. Normals stay those of the rest mesh.
///
/// Serialized fields, beside the renderer's: "blendShapes": [{"name":
/// "Pull", "weight": 0, "offset": [0, 0, -0.2], "scale": [1, 1, 1],
/// "region": {"axis": "y", "min": 0.5, "max": 2}}, ...] (offset, scale and
/// region optional).
/// The slab of a mesh a blend shape moves (defined outside the renderer so
/// that an optional one default-constructs while the renderer is incomplete).
struct BlendShapeRegion {
    enum class Axis { X, Y, Z };
    Axis axis = Axis::Y;
    float min = 0.0f;
    float max = 0.0f;
    void VisitFields(FieldVisitor& visitor);
};

class SkinnedMeshRenderer : public MeshRenderer {
public:
    using Axis = BlendShapeRegion::Axis;
    using Region = BlendShapeRegion;
    struct BlendShape {
        std::string name;
        float weight = 0.0f;
        Vector3 offset = Vector3::zero();
        Vector3 scale = Vector3::one();
        std::optional<Region> region;
        void VisitFields(FieldVisitor& visitor);
    };

    int blendShapeCount() const { return static_cast<int>(_blendShapes.size()); }
    /// The index of the blend shape of that name; -1 when the mesh has none.
    int GetBlendShapeIndex(std::string_view name) const;
    /// "" for an index outside 0..count-1.
    std::string GetBlendShapeName(int index) const;
    /// 0 for an index outside 0..count-1.
    float GetBlendShapeWeight(int index) const;
    /// Clamped to 0..100; nothing for an index outside 0..count-1.
    void SetBlendShapeWeight(int index, float weight);
    /// Adds a blend shape (code-built meshes, tests); answers its index.
    int AddBlendShape(std::string name, float weight = 0.0f);
    /// Adds a shape with its move (weight clamped as by SetBlendShapeWeight).
    int AddBlendShape(BlendShape shape);

    /// `rest` morphed by `shapes` at their weights, into `out` (resized to match).
    static void Morph(std::span<const Vector3> rest, std::span<const BlendShape> shapes, std::vector<Vector3>& out);
    /// Whether any weight is above 0, so the drawn mesh differs from the rest mesh.
    bool isMorphed() const;
    /// The mesh's vertices at the current weights (the rest vertices at
    /// none); kept until a weight or the mesh changes. Empty without a mesh.
    const std::vector<Vector3>& morphedVertices() const;
    /// What the window draws: the filter's mesh, or while morphed a copy of
    /// it with the morphed vertices (whose changeCount moves only when they
    /// did). Null without a mesh.
    const Mesh* drawnMesh() const;

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "SkinnedMeshRenderer"; }

private:
    void WeightsChanged() { ++_weightsVersion; }

    std::vector<BlendShape> _blendShapes;
    std::uint64_t _weightsVersion = 0;

    // The morph cache: for which mesh (id and changes) and weights it was made.
    mutable std::vector<Vector3> _morphed;
    mutable InstanceId _morphedMesh = 0;
    mutable std::uint64_t _morphedMeshChanges = 0;
    mutable std::uint64_t _morphedWeights = ~std::uint64_t{0};
    mutable std::unique_ptr<Mesh> _drawn;
    mutable std::uint64_t _drawnWeights = ~std::uint64_t{0};
    mutable InstanceId _drawnMesh = 0;
    mutable std::uint64_t _drawnMeshChanges = 0;
};
