/*
 * Keeps a mesh handed over by the caller and replays it into the VertexHelper on each populate.
 */
#include <engine/ui/MeshGraphic.h>

void MeshGraphic::SetMesh(std::vector<UIVertex> vertices, std::vector<int> indices) {
    _vertices = std::move(vertices);
    _indices = std::move(indices);
    SetVerticesDirty();
}

void MeshGraphic::OnPopulateMesh(VertexHelper& vh) {
    for (const UIVertex& vertex : _vertices) vh.AddVert(vertex);
    // An incomplete last triple is skipped: seven indices give two triangles.
    for (std::size_t i = 0; i + 2 < _indices.size(); i += 3) {
        vh.AddTriangle(_indices[i], _indices[i + 1], _indices[i + 2]);
    }
}
