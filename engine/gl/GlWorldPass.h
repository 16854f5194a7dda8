#pragma once
#include <engine/core/Ref.h>
#include <engine/gl/GlDevice.h>
#include <engine/gl/GlParticlePass.h>
#include <engine/math/Color.h>
#include <engine/math/Matrix4x4.h>
#include <engine/math/Vector4.h>

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class Camera;
class GlUiPass;
class Material;
class MaterialPropertyBlock;
class Mesh;
class Sprite;
class TrailRenderer;

/// One camera's picture of the world: clears its viewport per its clear
/// flags, then draws what its culling mask and frustum let through (mesh
/// renderers, sprite renderers and Graphics::DrawMesh draws) opaque first,
/// then the transparent ones back to front with blending and without depth
/// writes, then the trails, then the particles, then the world-space canvases
/// on its layers.
class GlWorldPass {
public:
    explicit GlWorldPass(GlDevice& device);
    ~GlWorldPass();
    GlWorldPass(const GlWorldPass&) = delete;
    GlWorldPass& operator=(const GlWorldPass&) = delete;

    /// Into the bound framebuffer; `screen` keeps the cleared alpha opaque (a
    /// screenshot is a picture, not a layer).
    void Draw(const Camera& camera, const GlViewport& viewport, bool screen, GlUiPass& ui);
    void Release();

private:
    struct Item {
        const GlMeshCache::Entry* mesh = nullptr;
        /// -1 for every sub-mesh.
        int subMesh = -1;
        Matrix4x4 model;
        Color color;
        Vector4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};
        unsigned texture = 0;
        bool lit = true;
        bool cull = true;
        /// The model's up row and the height above the object's position
        /// where the mesh is cut off (see GlPrograms::World).
        Vector4 cut;
        /// Distance along the camera's forward, for the back-to-front order.
        float depth = 0.0f;
    };
    struct Look {
        Color color;
        unsigned texture = 0;
        bool lit = true;
        bool transparent = false;
        /// "_BuildHigh": nothing above this height is drawn.
        float cutHeight = NO_CUT;
    };
    static constexpr float NO_CUT = 3.4028235e38f;

    void Clear(const Camera& camera, const GlViewport& viewport, bool screen);
    void Collect(const Camera& camera, const Matrix4x4& viewProjection);
    Item* Add(const Mesh& mesh, int subMesh, const Matrix4x4& model, const Look& look, float depth, bool cull);
    Look LookOf(const Material* material, const MaterialPropertyBlock* block, bool alwaysTransparent);
    void DrawItems(const std::vector<Item>& items, const Matrix4x4& viewProjection);
    void DrawTrail(const TrailRenderer& trail, const Camera& camera, const Matrix4x4& viewProjection);
    // Resources by path, looked up once: a path that fails is not asked for again.
    template <class T> T* LoadOnce(std::unordered_map<std::string, Ref<T>>& loaded, const std::string& path);
    Material* MaterialAt(const std::string& path);
    Sprite* SpriteAt(const std::string& path);

    GlDevice& _d;
    GlParticlePass _particles{_d};
    std::vector<Item> _opaque;
    // Every drawn item's instance values (see GlPrograms::World), rewritten per list.
    std::vector<float> _instances;
    unsigned _instanceVbo = 0;
    std::size_t _instanceBytes = 0;
    std::vector<Item> _transparent;
    std::vector<const TrailRenderer*> _trails;
    std::unordered_map<std::string, Ref<Material>> _materials;
    std::unordered_map<std::string, Ref<Sprite>> _sprites;
    // Paths that failed to load: tried once, so a bad path logs once, not every frame.
    std::unordered_set<std::string> _missing;
    unsigned _skyVao = 0;
    unsigned _skyVbo = 0;
    unsigned _trailVao = 0;
    unsigned _trailVbo = 0;
    std::size_t _trailBytes = 0;
    std::vector<float> _trailVertices;
};
