/*
 * Keeps a GL copy of each mesh that is drawn, looked up by instance id. Get creates or refreshes
 * the copy and stamps it with the current frame; Sweep later uses that stamp to free what has gone
 * unused. Both must be given the same frame counter. An upload goes through scratch vectors shared
 * by all meshes, and leaves the mesh's vertex array bound.
 */
#include <engine/gl/GlMeshCache.h>

#if VANTU_HAS_GL
#include <engine/gl/GlBuffers.h>
#include <engine/render/Mesh.h>

#include <epoxy/gl.h>

#include <cstring>

namespace {

constexpr int FLOATS_PER_VERTEX = 12;  // position 3, normal 3, uv 2, colour 4
// An unused mesh keeps its buffers this many frames: a pooled unit hidden
// for a moment comes back without a new upload.
constexpr int UNUSED_FRAMES = 600;

// Positions decide the vertex count. A shorter normal, uv or colour list is padded with defaults,
// vertex by vertex.
void Fill(const Mesh& mesh, std::vector<float>& out) {
    const auto& positions = mesh.vertices();
    const auto& normals = mesh.normals();
    const auto& uvs = mesh.uv();
    const auto& colors = mesh.colors();
    out.resize(positions.size() * FLOATS_PER_VERTEX);
    float* at = out.data();
    for (std::size_t i = 0; i < positions.size(); ++i, at += FLOATS_PER_VERTEX) {
        at[0] = positions[i].x;
        at[1] = positions[i].y;
        at[2] = positions[i].z;
        const Vector3 n = i < normals.size() ? normals[i] : Vector3::zero();
        at[3] = n.x;
        at[4] = n.y;
        at[5] = n.z;
        const Vector2 uv = i < uvs.size() ? uvs[i] : Vector2::zero();
        at[6] = uv.x;
        at[7] = uv.y;
        const Color c = i < colors.size() ? colors[i] : Color::white();
        at[8] = c.r;
        at[9] = c.g;
        at[10] = c.b;
        at[11] = c.a;
    }
}

}  // namespace

GlMeshCache::~GlMeshCache() = default;

const GlMeshCache::Entry* GlMeshCache::Get(const Mesh& mesh, int frame) {
    if (mesh.vertexCount() == 0) return nullptr;
    auto [at, made] = _entries.try_emplace(mesh.GetInstanceID());
    Entry& entry = at->second;
    if (made) {
        // Must add up to FLOATS_PER_VERTEX and follow the order Fill writes.
        const int sizes[] = {3, 3, 2, 4};
        GlBuffers::MakeVertexArray(entry.vao, entry.vbo, &entry.ebo, sizes, 4);
        Upload(mesh, entry);
    } else if (entry.changeCount != mesh.changeCount()) {
        // Upload writes to whatever is bound, so this mesh's own array and buffer have to be bound
        // first. The new-entry branch gets this from MakeVertexArray.
        glBindVertexArray(entry.vao);
        glBindBuffer(GL_ARRAY_BUFFER, entry.vbo);
        Upload(mesh, entry);
    }
    entry.lastUsedFrame = frame;
    return &entry;
}

void GlMeshCache::Upload(const Mesh& mesh, Entry& entry) {
    Fill(mesh, _vertexScratch);
    GlBuffers::Store(GL_ARRAY_BUFFER, entry.vertexBytes, _vertexScratch.data(), _vertexScratch.size() * sizeof(float),
          mesh.isDynamic());
    // Every sub-mesh in one buffer, one after the other.
    _indexScratch.clear();
    entry.subMeshes.clear();
    // Up to 65535 vertices the highest index is 65534, which fits 16 bits.
    entry.wideIndices = mesh.vertexCount() > 65535;
    for (int sub = 0; sub < mesh.subMeshCount(); ++sub) {
        const auto triangles = mesh.GetTriangles(sub);
        const std::size_t first = _indexScratch.size();
        _indexScratch.insert(_indexScratch.end(), triangles.begin(), triangles.end());
        // Offsets are in bytes: after a first sub-mesh of 6 indices, the second starts at 12 with
        // narrow indices or 24 with wide ones.
        entry.subMeshes.push_back(
            {first * (entry.wideIndices ? 4u : 2u), static_cast<int>(triangles.size())});
    }
    const void* indices = _indexScratch.data();
    std::size_t bytes = _indexScratch.size() * sizeof(std::uint32_t);
    if (!entry.wideIndices) {
        // Indices are gathered at 32 bits and narrowed here in one pass.
        _narrowScratch.assign(_indexScratch.begin(), _indexScratch.end());
        indices = _narrowScratch.data();
        bytes = _narrowScratch.size() * sizeof(std::uint16_t);
    }
    // The element buffer belongs to the vertex array, which is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.ebo);
    GlBuffers::Store(GL_ELEMENT_ARRAY_BUFFER, entry.indexBytes, indices, bytes, mesh.isDynamic());
    // Recorded last, so the next Get skips the upload until the mesh changes again.
    entry.changeCount = mesh.changeCount();
}

void GlMeshCache::Sweep(int frame) {
    for (auto it = _entries.begin(); it != _entries.end();) {
        // A mesh last used at frame 100 is kept through frame 699 and freed at 700. One that is no
        // longer alive goes at once.
        if (Object::IsAlive(it->first) && frame - it->second.lastUsedFrame < UNUSED_FRAMES) {
            ++it;
            continue;
        }
        Entry& entry = it->second;
        glDeleteVertexArrays(1, &entry.vao);
        glDeleteBuffers(1, &entry.vbo);
        glDeleteBuffers(1, &entry.ebo);
        // Erasing returns the next entry, so the loop must not advance by itself here.
        it = _entries.erase(it);
    }
}

void GlMeshCache::Release() {
    for (auto& [id, entry] : _entries) {
        glDeleteVertexArrays(1, &entry.vao);
        glDeleteBuffers(1, &entry.vbo);
        glDeleteBuffers(1, &entry.ebo);
    }
    _entries.clear();
}

#endif
