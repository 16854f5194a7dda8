#pragma once
#include <engine/render/Renderer.h>

#include <string>
#include <string_view>
#include <vector>

/// A mesh renderer whose mesh has named blend shapes (morph targets), each
/// with a weight from 0 (none) to 100 (fully applied). It draws the mesh of
/// its object's MeshFilter like any MeshRenderer; the weights are state that
/// animations write and read back (the window draws the rest mesh).
///
/// Serialized fields, beside the renderer's: "blendShapes": [{"name":
/// "BowPull", "weight": 0}, ...].
class SkinnedMeshRenderer : public MeshRenderer {
public:
    struct BlendShape {
        std::string name;
        float weight = 0.0f;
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

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "SkinnedMeshRenderer"; }

private:
    std::vector<BlendShape> _blendShapes;
};
