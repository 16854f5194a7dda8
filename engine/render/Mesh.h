#pragma once
#include <engine/core/Object.h>
#include <engine/math/Bounds.h>
#include <engine/math/Color.h>
#include <engine/math/Vector2.h>
#include <engine/math/Vector3.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

/// How wide a mesh's vertex indices are stored for the device.
enum class IndexFormat {
    UInt16 = 0,
    UInt32 = 1,
};

/// Geometry built by code: vertices with optional normals, UVs and colours,
/// and the triangles of each sub-mesh as vertex indices, three per triangle.
/// Headless nothing is uploaded; the window re-uploads a mesh whose
/// `changeCount` moved since its last upload.
///
/// A mesh is rebuilt in place: `Clear` and the setters keep the storage they
/// hold, so a rebuild whose sizes do not grow allocates nothing (code that
/// rebuilds every frame relies on it).
///
/// Bad input is refused with an error and leaves the mesh as it was:
/// indices outside the vertices, a triangle list that is not whole
/// triangles, a channel whose length differs from the vertex count, more
/// vertices than 16-bit indices can address.
///
/// Owned by whoever made it (a plain object, not a scene object); weak
/// references to it read null once it is gone.
class Mesh : public Object {
public:
    /// The most vertices a mesh with 16-bit indices may hold.
    static constexpr int MAX_UINT16_VERTICES = 65535;

    Mesh() = default;
    explicit Mesh(std::string name) { SetName(std::move(name)); }
    /// A run-time copy of every channel, sub-mesh and flag, owned by the caller.
    static std::unique_ptr<Mesh> Copy(const Mesh& source);

    int vertexCount() const { return static_cast<int>(_vertices.size()); }
    const std::vector<Vector3>& vertices() const { return _vertices; }
    /// Replaces the vertices and recalculates the bounds. A vertex count
    /// that changes empties the normals, UVs and colours, which no longer
    /// match. Refused when the triangles index past the new vertices, or
    /// when 16-bit indices cannot address them.
    void SetVertices(std::span<const Vector3> vertices);

    /// Empty, or one per vertex.
    const std::vector<Vector3>& normals() const { return _normals; }
    void SetNormals(std::span<const Vector3> normals);
    const std::vector<Vector2>& uv() const { return _uv; }
    void SetUVs(std::span<const Vector2> uv);
    const std::vector<Color>& colors() const { return _colors; }
    void SetColors(std::span<const Color> colors);

    /// At least 1. Shrinking drops the triangles of the sub-meshes past the
    /// new count (their storage is kept for a later rebuild).
    int subMeshCount() const { return _subMeshCount; }
    void SetSubMeshCount(int count);
    /// Replaces one sub-mesh's triangles; with `calculateBounds` the bounds
    /// are recalculated too.
    void SetTriangles(std::span<const int> triangles, int subMesh = 0, bool calculateBounds = true);
    /// Empty (and an error) for a sub-mesh that does not exist.
    std::span<const int> GetTriangles(int subMesh = 0) const;
    /// The indices of every sub-mesh together.
    int indexCount() const;

    /// Each vertex's normal: the normalised sum of the faces that use it,
    /// weighted by their area. A face seen clockwise faces the viewer, so a
    /// ground polygon listed clockwise from above points up. A vertex no
    /// triangle uses gets a zero normal.
    void RecalculateNormals();
    /// The box around every vertex; an empty box at the origin without vertices.
    void RecalculateBounds();
    const Bounds& bounds() const { return _bounds; }
    void SetBounds(const Bounds& bounds);

    IndexFormat indexFormat() const { return _indexFormat; }
    /// Refused (16-bit) while the mesh holds more vertices than 16-bit indices address.
    void SetIndexFormat(IndexFormat format);

    /// Marks the mesh as rebuilt often, so the device keeps it in memory it can rewrite cheaply.
    void MarkDynamic() { _dynamic = true; }
    bool isDynamic() const { return _dynamic; }

    /// Empties every channel and every sub-mesh (the storage is kept) and
    /// leaves one sub-mesh. With `keepVertexLayout` false the index format
    /// also goes back to 16-bit. The dynamic flag stays.
    void Clear(bool keepVertexLayout = true);

    /// Counts every change of the geometry since the mesh was made.
    std::uint64_t changeCount() const { return _changes; }

private:
    bool CheckChannelLength(std::size_t length, const char* channel) const;
    bool CheckTriangles(std::span<const int> triangles, int subMesh) const;
    int HighestIndex() const;
    // Logs why a change was refused, naming the mesh; called only on a fault.
    void Refuse(const std::string& message) const;
    void Changed() { ++_changes; }

    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Vector2> _uv;
    std::vector<Color> _colors;
    // Kept past `_subMeshCount` so that shrinking and growing again reuses the lists.
    std::vector<std::vector<int>> _subMeshes = std::vector<std::vector<int>>(1);
    int _subMeshCount = 1;
    Bounds _bounds;
    IndexFormat _indexFormat = IndexFormat::UInt16;
    bool _dynamic = false;
    std::uint64_t _changes = 0;
};
