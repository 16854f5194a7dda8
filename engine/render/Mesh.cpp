/*
 * Holds and edits geometry under one rule: every stored triangle index lies inside the vertices,
 * and each channel is empty or as long as the vertices. Setters check their whole input before
 * they touch anything, so a refused call only logs through Refuse. Accepted geometry changes go
 * through Changed, which moves the counter that tells a renderer to upload again. Since triangles
 * are checked against the current vertices, a new mesh needs its vertices set first, then its
 * channels and triangles.
 */
#include <engine/render/Mesh.h>

#include <engine/core/Log.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

/// The largest index read as unsigned, so that a negative one counts as
/// huge: one comparison then checks both ends. Four lanes keep the
/// comparisons from waiting on each other (meshes rebuilt every frame
/// validate thousands of indices).
unsigned HighestUnsigned(std::span<const int> indices) {
    std::array<unsigned, 4> lanes{};
    std::size_t i = 0;
    for (; i + 4 <= indices.size(); i += 4) {
        for (std::size_t lane = 0; lane < 4; ++lane) {
            lanes[lane] = std::max(lanes[lane], static_cast<unsigned>(indices[i + lane]));
        }
    }
    // The last one to three indices go through lane 0. With 9 indices, two rounds of four leave
    // one. An empty list gives 0.
    for (; i < indices.size(); ++i) lanes[0] = std::max(lanes[0], static_cast<unsigned>(indices[i]));
    return std::max(std::max(lanes[0], lanes[1]), std::max(lanes[2], lanes[3]));
}

std::string Uint16Limit(long long count) {
    return std::to_string(count) + " vertices do not fit 16-bit indices (at most " +
           std::to_string(Mesh::MAX_UINT16_VERTICES) + ")";
}

// assign() reuses the vector's storage when the new contents fit in it.
template <class T> void Assign(std::vector<T>& target, std::span<const T> source) {
    target.assign(source.begin(), source.end());
}

}  // namespace

std::unique_ptr<Mesh> Mesh::Copy(const Mesh& source) {
    // The copy's change count starts at 0, as the fields are filled directly and not through the
    // setters.
    auto copy = std::make_unique<Mesh>(source.name());
    copy->_vertices = source._vertices;
    copy->_normals = source._normals;
    copy->_uv = source._uv;
    copy->_colors = source._colors;
    // Takes only the sub-meshes in use, leaving behind the spare lists kept past the count.
    copy->_subMeshes.assign(source._subMeshes.begin(), source._subMeshes.begin() + source._subMeshCount);
    copy->_subMeshCount = source._subMeshCount;
    copy->_bounds = source._bounds;
    copy->_indexFormat = source._indexFormat;
    copy->_dynamic = source._dynamic;
    return copy;
}

void Mesh::SetVertices(std::span<const Vector3> vertices) {
    const auto count = static_cast<long long>(vertices.size());
    if (_indexFormat == IndexFormat::UInt16 && count > MAX_UINT16_VERTICES) {
        Refuse(Uint16Limit(count) + "; set the 32-bit index format first");
        return;
    }
    // A highest index of 3 needs at least 4 vertices, so 3 are refused. Without triangles the
    // highest is -1 and even an empty list passes. To shrink a mesh, clear it or replace its
    // triangles first.
    if (HighestIndex() >= count) {
        Refuse(std::to_string(count) + " vertices are fewer than the triangles use (index " +
               std::to_string(HighestIndex()) + ")");
        return;
    }
    // Only the count is compared: moving the same number of vertices keeps the old normals, which
    // then need RecalculateNormals.
    if (vertices.size() != _vertices.size()) {
        _normals.clear();
        _uv.clear();
        _colors.clear();
    }
    Assign(_vertices, vertices);
    RecalculateBounds();
    Changed();
}

bool Mesh::CheckChannelLength(std::size_t length, const char* channel) const {
    // A length of 0 is accepted whatever the vertex count; it is how a caller removes a channel.
    if (length == 0 || length == _vertices.size()) return true;
    Refuse(std::to_string(length) + " " + channel + " for " + std::to_string(_vertices.size()) +
           " vertices; give one per vertex, or none");
    return false;
}

void Mesh::SetNormals(std::span<const Vector3> normals) {
    if (!CheckChannelLength(normals.size(), "normals")) return;
    Assign(_normals, normals);
    Changed();
}

void Mesh::SetUVs(std::span<const Vector2> uv) {
    if (!CheckChannelLength(uv.size(), "UVs")) return;
    Assign(_uv, uv);
    Changed();
}

void Mesh::SetColors(std::span<const Color> colors) {
    if (!CheckChannelLength(colors.size(), "colours")) return;
    Assign(_colors, colors);
    Changed();
}

void Mesh::SetSubMeshCount(int count) {
    if (count < 1) {
        Refuse("a sub-mesh count of " + std::to_string(count) + " is refused; a mesh has at least one");
        return;
    }
    if (static_cast<std::size_t>(count) > _subMeshes.size()) _subMeshes.resize(static_cast<std::size_t>(count));
    // The outer list never shrinks, so the dropped lists must be emptied here. Going from 3
    // sub-meshes to 1 clears lists 1 and 2; growing back to 3 then finds them empty instead of
    // showing old triangles.
    for (std::size_t i = static_cast<std::size_t>(count); i < static_cast<std::size_t>(_subMeshCount); ++i) {
        _subMeshes[i].clear();
    }
    _subMeshCount = count;
    Changed();
}

bool Mesh::CheckTriangles(std::span<const int> triangles, int subMesh) const {
    if (subMesh < 0 || subMesh >= _subMeshCount) {
        Refuse("no sub-mesh " + std::to_string(subMesh) + " (it has " + std::to_string(_subMeshCount) + ")");
        return false;
    }
    if (triangles.size() % 3 != 0) {
        Refuse(std::to_string(triangles.size()) + " triangle indices are not whole triangles (three per triangle)");
        return false;
    }
    const int count = vertexCount();
    // An index of -1 turns into 4294967295 here and fails against any vertex count.
    if (HighestUnsigned(triangles) < static_cast<unsigned>(count)) return true;
    // The search for the culprit runs only on a fault.
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        if (triangles[i] >= 0 && triangles[i] < count) continue;
        Refuse("triangle index " + std::to_string(triangles[i]) + " at " + std::to_string(i) + " is outside the " +
               std::to_string(count) + " vertices");
        return false;
    }
    // Reached by an empty triangle list on a mesh without vertices: the comparison above is 0 < 0,
    // yet no index is at fault.
    return true;
}

void Mesh::SetTriangles(std::span<const int> triangles, int subMesh, bool calculateBounds) {
    if (!CheckTriangles(triangles, subMesh)) return;
    Assign(_subMeshes[static_cast<std::size_t>(subMesh)], triangles);
    // The box depends on the vertices alone, so passing false loses nothing after SetVertices and
    // keeps a box given through SetBounds.
    if (calculateBounds) RecalculateBounds();
    Changed();
}

std::span<const int> Mesh::GetTriangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= _subMeshCount) {
        Refuse("no sub-mesh " + std::to_string(subMesh) + " to read");
        return {};
    }
    // The span views the stored list without copying it, so it should not be kept across a later
    // change to the mesh.
    return _subMeshes[static_cast<std::size_t>(subMesh)];
}

int Mesh::indexCount() const {
    std::size_t count = 0;
    for (int i = 0; i < _subMeshCount; ++i) count += _subMeshes[static_cast<std::size_t>(i)].size();
    return static_cast<int>(count);
}

int Mesh::HighestIndex() const {
    // Stays -1 when there are no triangles, below any vertex index, which lets SetVertices accept
    // any count.
    int highest = -1;
    for (int i = 0; i < _subMeshCount; ++i) {
        for (int index : _subMeshes[static_cast<std::size_t>(i)]) highest = std::max(highest, index);
    }
    return highest;
}

void Mesh::RecalculateNormals() {
    _normals.assign(_vertices.size(), Vector3::zero());
    for (int s = 0; s < _subMeshCount; ++s) {
        const std::vector<int>& triangles = _subMeshes[static_cast<std::size_t>(s)];
        // Corners are read without a range check, relying on the setters' rule. Corners (0,0,0),
        // (0,0,1), (1,0,0) run clockwise from above and give the face (0,1,0).
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const auto a = static_cast<std::size_t>(triangles[i]);
            const auto b = static_cast<std::size_t>(triangles[i + 1]);
            const auto c = static_cast<std::size_t>(triangles[i + 2]);
            // Unnormalised, so each face weighs by its area.
            const Vector3 face = Vector3::Cross(_vertices[b] - _vertices[a], _vertices[c] - _vertices[a]);
            _normals[a] += face;
            _normals[b] += face;
            _normals[c] += face;
        }
    }
    for (Vector3& normal : _normals) {
        // A flat mesh's normals lie on the y axis: no square root needed for them.
        if (normal.x == 0.0f && normal.z == 0.0f) {
            // A summed y of 5 becomes 1 and -5 becomes -1. A zero sum, from an unused vertex or
            // faces that cancel out, stays zero.
            if (normal.y != 0.0f) normal.y = normal.y > 0.0f ? 1.0f : -1.0f;
            continue;
        }
        // Not Vector3::normalized: a sliver face is tiny yet still has a direction.
        const float length = normal.magnitude();
        if (length > 0.0f) normal /= length;
    }
    Changed();
}

void Mesh::RecalculateBounds() {
    if (_vertices.empty()) {
        _bounds = Bounds();
        return;
    }
    // Starting from a vertex and not from zero keeps the origin out of the box: x values of 4 to 6
    // give 4 to 6, not 0 to 6.
    Vector3 lo = _vertices.front();
    Vector3 hi = lo;
    for (const Vector3& v : _vertices) {
        lo.x = std::min(lo.x, v.x);
        lo.y = std::min(lo.y, v.y);
        lo.z = std::min(lo.z, v.z);
        hi.x = std::max(hi.x, v.x);
        hi.y = std::max(hi.y, v.y);
        hi.z = std::max(hi.z, v.z);
    }
    _bounds.SetMinMax(lo, hi);
}

// Not counted as a change. The box lasts until the next RecalculateBounds, which SetVertices runs
// and SetTriangles runs by default.
void Mesh::SetBounds(const Bounds& bounds) { _bounds = bounds; }

void Mesh::SetIndexFormat(IndexFormat format) {
    if (format == IndexFormat::UInt16 && vertexCount() > MAX_UINT16_VERTICES) {
        Refuse(Uint16Limit(vertexCount()));
        return;
    }
    _indexFormat = format;
    Changed();
}

void Mesh::Clear(bool keepVertexLayout) {
    _vertices.clear();
    _normals.clear();
    _uv.clear();
    _colors.clear();
    // Must run before the count drops to 1, or the later lists would keep triangles that reappear
    // when the count grows.
    for (int i = 0; i < _subMeshCount; ++i) _subMeshes[static_cast<std::size_t>(i)].clear();
    _subMeshCount = 1;
    _bounds = Bounds();
    if (!keepVertexLayout) _indexFormat = IndexFormat::UInt16;
    Changed();
}

void Mesh::Refuse(const std::string& message) const {
    Logger::Log(LogType::Error, "Mesh \"" + name() + "\": " + message, this);
}
