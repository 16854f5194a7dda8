/*
 * Draws the enabled particle systems a camera can see as quads that face it. Draw filters the
 * systems by layer, sorts them far to near and sets the shared render state; DrawSystem then sorts
 * the particles of one system the same way, builds their quads on the CPU and issues one draw
 * call. Sorting is per system, so particles of overlapping systems are not interleaved by depth.
 * One vertex buffer and the scratch vectors are reused from system to system.
 */
#include <engine/gl/GlParticlePass.h>

#if VANTU_HAS_GL
#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/gl/GlBuffers.h>
#include <engine/particles/ParticleSystem.h>
#include <engine/render/Camera.h>
#include <engine/render/Material.h>

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr int FLOATS = 12;  // the world program's layout: position, normal, uv, colour
constexpr float DEG_TO_RAD = 3.14159265358979f / 180.0f;

// Corners of a unit quad, two triangles, with their texture coordinates.
constexpr float CORNERS[6][2] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f},
                                 {-0.5f, -0.5f}, {0.5f, 0.5f},  {-0.5f, 0.5f}};

}  // namespace

void GlParticlePass::Release() {
    if (_vao != 0) glDeleteVertexArrays(1, &_vao);
    if (_vbo != 0) glDeleteBuffers(1, &_vbo);
    _vao = _vbo = 0;
    // Capacity must fall to zero with the buffer, or Store would write into a new buffer that has
    // no storage yet.
    _bytes = 0;
}

void GlParticlePass::Draw(const Camera& camera, const Matrix4x4& viewProjection, const MaterialLookup& materialAt) {
    const Vector3 eye = camera.transform()->position();
    const Vector3 forward = camera.transform()->forward();
    const auto mask = static_cast<unsigned>(camera.cullingMask());
    _systems.clear();
    for (const auto& [id, system] : ParticleSystem::enabledSystems()) {
        // Layer 5 passes when bit 5 of the mask is set. Empty systems are dropped here, so
        // DrawSystem gets at least one particle.
        if (system->particleCount() == 0 || ((mask >> system->gameObject()->layer()) & 1u) == 0) continue;
        // Depth is the distance along the view direction, not the straight-line distance to the
        // eye.
        _systems.push_back({system, Vector3::Dot(system->transform()->position() - eye, forward)});
    }
    if (_systems.empty()) return;
    // Stable, so systems at equal depth keep their relative order.
    std::stable_sort(_systems.begin(), _systems.end(), [](const Sorted& a, const Sorted& b) { return a.depth > b.depth; });
    _d.state.SetBlend(true);
    _d.state.SetDepth(true, false);
    _d.state.SetCull(false);
    for (const Sorted& s : _systems) DrawSystem(*s.system, camera, viewProjection, materialAt);
}

void GlParticlePass::DrawSystem(const ParticleSystem& system, const Camera& camera, const Matrix4x4& viewProjection,
                                const MaterialLookup& materialAt) {
    const Transform& view = *camera.transform();
    const Vector3 eye = view.position(), forward = view.forward(), right = view.right(), up = view.up();
    const std::vector<Particle>& particles = system.particles();
    const auto count = static_cast<int>(particles.size());

    // Far to near, so blended particles of one system cover each other as seen.
    _depths.resize(particles.size());
    for (int i = 0; i < count; ++i) {
        _depths[i] = Vector3::Dot(system.WorldPositionOf(particles[i]) - eye, forward);
    }
    // Indices are sorted instead of the particles, which belong to the system and are const here.
    _order.resize(particles.size());
    std::iota(_order.begin(), _order.end(), 0);
    std::stable_sort(_order.begin(), _order.end(), [&](int a, int b) { return _depths[a] > _depths[b]; });

    // Six vertices of 12 floats make 72 floats per particle.
    _vertices.resize(particles.size() * 6 * FLOATS);
    float* out = _vertices.data();
    for (int index : _order) {
        const Particle& p = particles[index];
        const Vector3 centre = system.WorldPositionOf(p);
        const float angle = p.rotation * DEG_TO_RAD;
        const float c = std::cos(angle) * p.size, s = std::sin(angle) * p.size;
        // The camera's right and up axes, turned by the particle's rotation and scaled by its
        // size. At 0 degrees across is right and along is up; at 90 degrees across is up and along
        // is minus right. Corners lie at plus or minus 0.5, so a quad's side equals the size.
        const Vector3 across = right * c + up * s, along = up * c - right * s;
        for (const auto& corner : CORNERS) {
            const Vector3 v = centre + across * corner[0] + along * corner[1];
            // The normal is left at zero, and shifting the corners by 0.5 gives texture
            // coordinates from 0 to 1.
            const float vertex[FLOATS] = {v.x, v.y, v.z, 0, 0, 0, corner[0] + 0.5f, corner[1] + 0.5f,
                                          p.color.r, p.color.g, p.color.b, p.color.a};
            std::copy(vertex, vertex + FLOATS, out);
            out += FLOATS;
        }
    }

    if (_vao == 0) {
        const int sizes[] = {3, 3, 2, 4};
        GlBuffers::MakeVertexArray(_vao, _vbo, nullptr, sizes, 4);
    }
    // MakeVertexArray binds through GL directly, bypassing _d.state, so the state's bindings are
    // dropped before it binds the array.
    _d.state.ForgetBindings();
    _d.state.BindVertexArray(_vao);
    // The array buffer binding is not part of the vertex array, so Store needs it bound
    // explicitly.
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    GlBuffers::Store(GL_ARRAY_BUFFER, _bytes, _vertices.data(), _vertices.size() * sizeof(float), true);

    const Material* material = materialAt(system.renderer.material);
    // Without a material the particles keep their own colours under a white tint.
    const Color tint = material != nullptr ? material->GetColor("_Color") : Color::white();
    const GlPrograms::World& program = _d.programs.world;
    _d.state.UseProgram(program.id);
    _d.state.BindTexture(_d.textures.Get(material != nullptr ? material->GetTexture("_MainTex") : nullptr));
    // The quads are in world space.
    program.SetWorldSpaceInstance(viewProjection.values, tint.r, tint.g, tint.b, tint.a);
    // Ten particles give 60 vertices, which Counted records as 20 triangles.
    glDrawArrays(GL_TRIANGLES, 0, count * 6);
    _d.Counted(count * 6);
}

#endif
