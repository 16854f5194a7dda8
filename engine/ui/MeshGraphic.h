#pragma once
#include <engine/ui/MaskableGraphic.h>
#include <engine/ui/VertexHelper.h>

#include <vector>

/// A graphic whose mesh game code makes. Either set the vertices and
/// triangles (SetMesh; positions local to the pivot) and let the default
/// OnPopulateMesh copy them, or derive and override OnPopulateMesh, adding
/// to the VertexHelper with AddVert/AddTriangle/AddUIVertexQuad. Call
/// SetVerticesDirty after changing what the mesh is made from.
class MeshGraphic : public MaskableGraphic {
public:
    /// Indices three per triangle; ones naming no vertex are dropped.
    void SetMesh(std::vector<UIVertex> vertices, std::vector<int> indices);
    const std::vector<UIVertex>& meshVertices() const { return _vertices; }
    const std::vector<int>& meshIndices() const { return _indices; }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    std::vector<UIVertex> _vertices;
    std::vector<int> _indices;
};
