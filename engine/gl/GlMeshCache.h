#pragma once
#include <engine/core/Object.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

class Mesh;

/// Meshes uploaded to the device, by the mesh's instance id: uploaded on
/// first use and again when its changeCount moved, freed once the mesh is
/// gone. Every mesh gets the same vertex layout (position, normal, UV,
/// colour; white and zero where the mesh lacks a channel), so one program
/// draws them all. Needs the renderer's context current.
class GlMeshCache {
public:
    struct Range {
        /// Byte offset into the index buffer.
        std::uintptr_t offset = 0;
        int count = 0;
    };
    struct Entry {
        unsigned vao = 0;
        unsigned vbo = 0;
        unsigned ebo = 0;
        std::uint64_t changeCount = 0;
        std::size_t vertexBytes = 0;
        std::size_t indexBytes = 0;
        bool wideIndices = false;
        std::vector<Range> subMeshes;
        int lastUsedFrame = 0;
    };

    ~GlMeshCache();
    /// The uploaded mesh, current with its changes; null for a mesh without vertices.
    const Entry* Get(const Mesh& mesh, int frame);
    /// Frees the entries of meshes that are gone or went unused for a while.
    void Sweep(int frame);
    void Release();

private:
    void Upload(const Mesh& mesh, Entry& entry);

    std::unordered_map<InstanceId, Entry> _entries;
    // Reused between uploads, so a mesh rebuilt every frame allocates nothing here.
    std::vector<float> _vertexScratch;
    std::vector<std::uint32_t> _indexScratch;
    std::vector<std::uint16_t> _narrowScratch;
};
