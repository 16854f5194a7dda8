#pragma once
#include <engine/gl/GlDevice.h>
#include <engine/math/Matrix4x4.h>

#include <functional>
#include <string>
#include <vector>

class Camera;
class Material;
class ParticleSystem;

/// Draws the particle systems a camera sees as quads facing it, after the
/// world's transparent items: blended, depth-tested without depth writes,
/// systems far to near and each system's particles far to near. The quads
/// are built on the CPU in one buffer, one draw per system.
class GlParticlePass {
public:
    /// Loads a material by path, once (the world pass's cache).
    using MaterialLookup = std::function<Material*(const std::string&)>;

    explicit GlParticlePass(GlDevice& device) : _d(device) {}
    GlParticlePass(const GlParticlePass&) = delete;
    GlParticlePass& operator=(const GlParticlePass&) = delete;

    void Draw(const Camera& camera, const Matrix4x4& viewProjection, const MaterialLookup& materialAt);
    void Release();

private:
    void DrawSystem(const ParticleSystem& system, const Camera& camera, const Matrix4x4& viewProjection,
                    const MaterialLookup& materialAt);

    struct Sorted {
        const ParticleSystem* system;
        float depth;
    };
    GlDevice& _d;
    std::vector<Sorted> _systems;
    std::vector<int> _order;
    std::vector<float> _depths;
    std::vector<float> _vertices;
    unsigned _vao = 0;
    unsigned _vbo = 0;
    std::size_t _bytes = 0;
};
