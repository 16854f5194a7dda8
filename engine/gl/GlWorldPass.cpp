/*
 * Draws one camera's view of the world with OpenGL. Draw sets the scissor, clears, then has
 * Collect turn the enabled renderers and queued mesh draws into opaque items, transparent items
 * and trails, which are rebuilt for each camera. LookOf folds material and property block into one
 * colour, texture and set of flags, and Add files the result in the matching list. DrawItems
 * writes a list's instance data into one shared buffer and merges neighbouring items that match
 * into instanced calls. Blended work follows the opaque items because it tests their depth without
 * writing its own.
 */
#include <engine/gl/GlWorldPass.h>

#if VANTU_HAS_GL
#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/gl/GlBuffers.h>
#include <engine/gl/GlUiPass.h>
#include <engine/math/Bounds.h>
#include <engine/render/Camera.h>
#include <engine/render/Graphics.h>
#include <engine/render/Material.h>
#include <engine/render/Mesh.h>
#include <engine/render/PrimitiveMesh.h>
#include <engine/render/Renderer.h>
#include <engine/render/SkinnedMeshRenderer.h>
#include <engine/render/SpriteRenderer.h>
#include <engine/render/TrailRenderer.h>
#include <engine/resources/Resources.h>
#include <engine/ui/Sprite.h>

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The count must equal the sum of the attribute sizes given to the vertex array: DrawTrail's 3 + 3
// + 2 + 4 = 12.
constexpr int WORLD_FLOATS = 12;  // the mesh cache's layout: position, normal, uv, colour
// Likewise the sum of the sky quad's attribute sizes in Clear, 3 + 4 + 2 = 9.
constexpr int UI_FLOATS = 9;      // the UI program's layout: position, colour, uv
// The sky's top: the background colour this far towards white.
constexpr float SKY_LIGHTEN = 0.35f;
// The height, above the object's position along the world's up, over which a
// mesh is not drawn (a castle part rising as it is built).
constexpr const char* BUILD_HIGH = "_BuildHigh";

// Searching backwards from position 0 can only match at the very start, so the rest of the string
// is never scanned.
bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// Bit n of the mask stands for layer n: mask 5 (binary 101) draws layers 0 and 2. The layer must
// lie in 0 to 31, as a wider shift is undefined.
bool LayerDrawn(int cullingMask, int layer) { return ((static_cast<unsigned>(cullingMask) >> layer) & 1u) != 0; }

// Rows of view × projection give the frustum's planes; a box wholly behind
// one plane is out of sight.
struct Frustum {
    // Each plane's xyz points into the view and its length is not normalised, so plane values are
    // good for their sign, not as distances.
    std::array<Vector4, 6> planes;

    // A point is in view when its clip x, y and z each lie between -w and w. The condition -w <= x
    // is (r3 + r0) · point >= 0, and x <= w is (r3 - r0) · point >= 0; y and z give the other four
    // planes in the same way.
    explicit Frustum(const Matrix4x4& m) {
        const Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
        planes = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    }

    bool Sees(const Bounds& box) const {
        const Vector3 c = box.center, e = box.extents;
        for (const Vector4& p : planes) {
            const float distance = p.x * c.x + p.y * c.y + p.z * c.z + p.w;
            // How far the box extends along the plane's normal, taken from its half sizes. It
            // carries the same unnormalised scale as the distance, so their sum still has the
            // right sign.
            const float reach = std::fabs(p.x) * e.x + std::fabs(p.y) * e.y + std::fabs(p.z) * e.z;
            // Even the corner furthest inside is behind this plane. The test errs towards drawing:
            // a box outside the view near a corner may be behind no single plane and still pass.
            if (distance + reach < 0.0f) return false;
        }
        return true;
    }
};

// The normals' matrix: the model's inverse transpose up to a scale, which
// the shader's normalising takes out.
std::array<float, 9> NormalMatrix(const Matrix4x4& model) {
    // The columns of the model's upper 3×3 part, which are the images of the local axes; the
    // translation does not affect normals.
    const Vector3 a(model.m(0, 0), model.m(1, 0), model.m(2, 0));
    const Vector3 b(model.m(0, 1), model.m(1, 1), model.m(2, 1));
    const Vector3 c(model.m(0, 2), model.m(1, 2), model.m(2, 2));
    // The cross products give the inverse transpose times the determinant, with no division, so a
    // flattened model cannot divide by zero. For a scale of (2, 1, 1) they are (1, 0, 0), (0, 2,
    // 0) and (0, 0, 2), which tilts the normal (1, 1, 0) to (1, 2, 0).
    Vector3 x = Vector3::Cross(b, c), y = Vector3::Cross(c, a), z = Vector3::Cross(a, b);
    // The dot product is the determinant, negative when the model mirrors. Normalising removes a
    // scale but not a sign, so without this flip a mirrored mesh's normals would point inwards.
    if (Vector3::Dot(a, x) < 0.0f) {
        x = x * -1.0f;
        y = y * -1.0f;
        z = z * -1.0f;
    }
    // Column after column, the order in which PointInstancesAt hands the three normal columns to
    // the shader.
    return {x.x, x.y, x.z, y.x, y.y, y.z, z.x, z.y, z.z};
}

}  // namespace

GlWorldPass::GlWorldPass(GlDevice& device) : _d(device) {}

// The GL objects named by this class's own fields are deleted in Release, not here, so Release has
// to run first, while the context is still current.
GlWorldPass::~GlWorldPass() = default;

// Needs the GL context current. Names and byte counts go back to zero together: the zero names
// make the next draw create the objects again, and the counts must not describe buffers that are
// gone.
void GlWorldPass::Release() {
    if (_skyVao != 0) glDeleteVertexArrays(1, &_skyVao);
    if (_skyVbo != 0) glDeleteBuffers(1, &_skyVbo);
    if (_trailVao != 0) glDeleteVertexArrays(1, &_trailVao);
    if (_instanceVbo != 0) glDeleteBuffers(1, &_instanceVbo);
    _instanceVbo = 0;
    _instanceBytes = 0;
    if (_trailVbo != 0) glDeleteBuffers(1, &_trailVbo);
    _particles.Release();
    _skyVao = _skyVbo = _trailVao = _trailVbo = 0;
    _trailBytes = 0;
}

// Returns the cached resource or loads it on first use; null for an empty path or a failed load. A
// failed path is remembered, so a missing file is not looked up again for every renderer in every
// frame. Materials and sprites share that set, so a path that failed as one is refused as the
// other too.
template <class T> T* GlWorldPass::LoadOnce(std::unordered_map<std::string, Ref<T>>& loaded, const std::string& path) {
    if (path.empty() || _missing.count(path) != 0) return nullptr;
    // This creates an empty entry for a new path. Testing the Ref rather than the entry's presence
    // also loads again when a cached Ref has become null.
    Ref<T>& cached = loaded[path];
    if (cached.Get() == nullptr) {
        cached = Resources::Load<T>(path);
        if (cached.Get() == nullptr) _missing.insert(path);
    }
    return cached.Get();
}

Material* GlWorldPass::MaterialAt(const std::string& path) { return LoadOnce(_materials, path); }

Sprite* GlWorldPass::SpriteAt(const std::string& path) { return LoadOnce(_sprites, path); }

namespace {

// An entity's tint and its flashes: "_BaseColor" (the tint in place of
// "_Color" where a source gives both), "_DamageLerp" towards "_DamageColor" and
// "_DieLerp" towards "_DieColor". Read from the material, then the
// renderer's block over it, and folded into the one colour an instance
// carries, so entities with different values still draw in one batch.
struct Tint {
    // With no property given these defaults yield plain white, which leaves a texture's colours
    // unchanged when multiplied.
    Color color = Color::white();
    float damageLerp = 0.0f;
    Color damageColor = Color::white();
    float dieLerp = 0.0f;
    Color dieColor{0.2f, 0.2f, 0.2f, 1.0f};

    // Within one source "_BaseColor" is the tint; a later source (the block)
    // giving either name overrides what an earlier one (the material) gave.
    template <class Source> void Read(const Source& source) {
        if (source.HasProperty("_BaseColor")) {
            color = source.GetColor("_BaseColor");
        } else if (source.HasProperty("_Color")) {
            color = source.GetColor("_Color");
        }
        // Each value is taken on its own, so a block that sets only "_DamageLerp" still flashes
        // towards the material's "_DamageColor".
        if (source.HasProperty("_DamageLerp")) damageLerp = source.GetFloat("_DamageLerp");
        if (source.HasProperty("_DamageColor")) damageColor = source.GetColor("_DamageColor");
        if (source.HasProperty("_DieLerp")) dieLerp = source.GetFloat("_DieLerp");
        if (source.HasProperty("_DieColor")) dieColor = source.GetColor("_DieColor");
    }

    // The flashes mix the colour only; the tint's alpha (its transparency) stays.
    Color Final() const {
        Color c = color;
        const float alpha = c.a;
        // The damage flash comes first and the die colour is mixed over it: with damageLerp 1 and
        // dieLerp 0.5 the result is halfway between damageColor and dieColor, and with dieLerp 1
        // the damage no longer shows. Clamping keeps weights outside 0 to 1 from overshooting.
        c = Color::Lerp(c, damageColor, std::clamp(damageLerp, 0.0f, 1.0f));
        c = Color::Lerp(c, dieColor, std::clamp(dieLerp, 0.0f, 1.0f));
        c.a = alpha;
        return c;
    }
};

}  // namespace

// Both material and block may be null; without either, the look keeps its defaults and a white
// tint. The material is read first so that the block can override it value by value.
GlWorldPass::Look GlWorldPass::LookOf(const Material* material, const MaterialPropertyBlock* block,
                                      bool alwaysTransparent) {
    Look look;
    Tint tint;
    const Texture* texture = nullptr;
    if (material != nullptr) {
        tint.Read(*material);
        texture = material->GetTexture("_MainTex");
        const std::string& shader = material->shader();
        // Lighting and transparency are decided from the shader's name alone: a prefix turns
        // lighting off, while "Transparent" counts anywhere in the name.
        look.lit = !StartsWith(shader, "Unlit") && !StartsWith(shader, "Sprites") && !StartsWith(shader, "UI/");
        look.transparent = shader.find("Transparent") != std::string::npos;
    }
    // The renderer's own values win over the shared material's.
    if (material != nullptr && material->HasProperty(BUILD_HIGH)) look.cutHeight = material->GetFloat(BUILD_HIGH);
    if (block != nullptr && !block->isEmpty()) {
        tint.Read(*block);
        if (const Texture* own = block->GetTexture("_MainTex")) texture = own;
        if (block->HasProperty(BUILD_HIGH)) look.cutHeight = block->GetFloat(BUILD_HIGH);
    }
    look.color = tint.Final();
    // This has to follow the final colour, because an alpha below 1 from the tint moves even an
    // opaque shader's draw into the blended list.
    look.transparent = look.transparent || alwaysTransparent || look.color.a < 1.0f;
    look.texture = _d.textures.Get(texture);
    return look;
}

// Returns null when the mesh cache has no entry for the mesh. The returned pointer leads into a
// vector, so it holds only until the next Add to the same list.
GlWorldPass::Item* GlWorldPass::Add(const Mesh& mesh, int subMesh, const Matrix4x4& model, const Look& look,
                                     float depth, bool cull) {
    const GlMeshCache::Entry* entry = _d.meshes.Get(mesh, _d.frame);
    if (entry == nullptr) return nullptr;
    Item& item = (look.transparent ? _transparent : _opaque).emplace_back();
    item.mesh = entry;
    item.subMesh = subMesh;
    item.model = model;
    item.color = look.color;
    item.texture = look.texture;
    item.lit = look.lit;
    item.cull = cull;
    // The model's y row without its translation: its dot product with a local position is the
    // height above the object's origin in world units. At scale 2, a vertex at local y 1.5 is at
    // height 3 wherever the object stands, and that is comparable with the cut in w.
    item.cut = {model.m(1, 0), model.m(1, 1), model.m(1, 2), look.cutHeight};
    item.depth = depth;
    return &item;
}

void GlWorldPass::Collect(const Camera& camera, const Matrix4x4& viewProjection) {
    _opaque.clear();
    _transparent.clear();
    _trails.clear();
    const Frustum frustum(viewProjection);
    const Vector3 eye = camera.transform()->position();
    const Vector3 forward = camera.transform()->forward();
    const int mask = camera.cullingMask();
    // Distance along the view direction, not straight-line distance from the eye, so points on a
    // plane parallel to the screen share one depth.
    auto depthOf = [&](const Vector3& point) { return Vector3::Dot(point - eye, forward); };

    for (const auto& [id, renderer] : Renderer::enabledRenderers()) {
        if (!renderer->isActiveAndEnabled() || !LayerDrawn(mask, renderer->gameObject()->layer())) continue;
        const MaterialPropertyBlock& block = renderer->propertyBlock();
        if (const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(renderer)) {
            // A skinned mesh draws morphed by its blend-shape weights.
            const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(meshRenderer);
            const Mesh* mesh = skinned != nullptr ? skinned->drawnMesh() : meshRenderer->mesh();
            if (mesh == nullptr) continue;
            const Bounds bounds = meshRenderer->bounds();
            // Testing before LookOf spares hidden meshes the material lookup and the texture
            // fetch.
            if (!frustum.Sees(bounds)) continue;
            const Look look = LookOf(MaterialAt(renderer->sharedMaterialPath()), &block, false);
            // A sub-mesh of -1 means all of them; DrawItems skips others only when the index is
            // zero or more.
            Add(*mesh, -1, renderer->transform()->localToWorldMatrix(), look, depthOf(bounds.center), true);
        } else if (const auto* spriteRenderer = dynamic_cast<const SpriteRenderer*>(renderer)) {
            const Sprite* sprite = SpriteAt(spriteRenderer->spritePath());
            const Mesh* quad = PrimitiveMesh::Shared(PrimitiveType::Quad);
            // Without a sprite nothing is drawn, as there is no size to draw.
            if (sprite == nullptr || quad == nullptr) continue;
            // Forcing transparency puts sprites in the depth-sorted list even when their colour is
            // fully opaque, so soft texture edges blend.
            Look look = LookOf(MaterialAt(renderer->sharedMaterialPath()), &block, true);
            look.lit = false;
            look.cutHeight = NO_CUT;
            const Color tint = spriteRenderer->color();
            look.color = look.color * tint;
            look.texture = _d.textures.Get(sprite->texture());
            // Pixels to world units: 128 pixels at 64 per unit become 2 units.
            const Vector2 size = sprite->size() * (1.0f / sprite->pixelsPerUnit());
            // The pivot is a fraction of the sprite's size. The offset below moves the quad so
            // that this point lands on the transform's position: pivot (0.5, 0) and a height of 2
            // raise the quad by 1. It is applied in local space, so it turns and scales with the
            // object.
            const Vector2 pivot = sprite->pivot();
            const Matrix4x4 model =
                renderer->transform()->localToWorldMatrix() *
                Matrix4x4::TRS({(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0.0f}, Quaternion::identity(),
                               {size.x, size.y, 1.0f});
            const Vector4 uv = sprite->outerUV();
            if (Item* item = Add(*quad, -1, model, look, depthOf(renderer->transform()->position()), false)) {
                // Two corners become origin and size: (0.25, 0.5, 0.75, 1) gives (0.25, 0.5, 0.5,
                // 0.5). Sprites with different rectangles cannot share an instanced call, as the
                // rectangle is a uniform.
                item->uvRect = {uv.x, uv.y, uv.z - uv.x, uv.w - uv.y};
            }
        } else if (const auto* trail = dynamic_cast<const TrailRenderer*>(renderer)) {
            // DrawTrail divides by the point count less one, so a single point must not get
            // through. The pointer is kept only for this camera's draw.
            if (trail->positionCount() >= 2) _trails.push_back(trail);
        }
    }

    for (const MeshDraw& draw : Graphics::meshDraws()) {
        const Mesh* mesh = draw.mesh.Get();
        const Material* material = draw.material.Get();
        if (mesh == nullptr || material == nullptr || !LayerDrawn(mask, draw.layer)) continue;
        const Camera* only = draw.camera.Get();
        // A draw with no camera set (id 0) goes to every camera, and one with a live camera only
        // to that one.
        if (only != nullptr && only != &camera) continue;
        if (draw.camera.id() != 0 && only == nullptr) continue;  // its camera is gone
        const Look look = LookOf(material, &draw.properties, false);
        Add(*mesh, draw.subMesh, Matrix4x4::TRS(draw.position, draw.rotation, Vector3::one()), look,
            depthOf(draw.position), true);
    }

    // Opaque draws grouped by texture and mesh, so fewer binds; the rest far to near.
    std::sort(_opaque.begin(), _opaque.end(), [](const Item& a, const Item& b) {
        // DrawItems merges only neighbours, so this order also decides how many items share an
        // instanced call. Draw order among opaque items is free, since the depth test settles what
        // is in front.
        if (a.texture != b.texture) return a.texture < b.texture;
        return a.mesh->vao < b.mesh->vao;
    });
    // Blending depends on order, and the stable sort keeps items of equal depth in the order
    // collected instead of letting them swap.
    std::stable_sort(_transparent.begin(), _transparent.end(),
                     [](const Item& a, const Item& b) { return a.depth > b.depth; });
}

// Relies on the scissor Draw has already set: glClear ignores the viewport, and only the scissor
// keeps it from wiping the rest of the framebuffer. Clear flags other than the three handled here
// clear nothing.
void GlWorldPass::Clear(const Camera& camera, const GlViewport& viewport, bool screen) {
    const CameraClearFlags flags = camera.clearFlags();
    const Color bg = camera.backgroundColor();
    // On screen the target is left opaque; otherwise the background's own alpha is kept in the
    // result.
    const float alpha = screen ? 1.0f : bg.a;
    // glClear obeys the depth mask, and the transparent part of an earlier draw turns depth writes
    // off, so they must be on again before the depth buffer can be cleared.
    glDepthMask(GL_TRUE);
    _d.state.SetDepth(false, true);
    if (flags == CameraClearFlags::SolidColor) {
        glClearColor(bg.r, bg.g, bg.b, alpha);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    } else if (flags == CameraClearFlags::Depth) {
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    } else if (flags == CameraClearFlags::Skybox) {
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        if (_skyVao == 0) {
            const int sizes[] = {3, 4, 2};
            GlBuffers::MakeVertexArray(_skyVao, _skyVbo, nullptr, sizes, 3);
        }
        // A background channel of 0.2 becomes 0.2 + 0.35 × 0.8 = 0.48 at the top, and
        // interpolation between the vertices makes the gradient.
        const Color top = Color::Lerp(bg, Color::white(), SKY_LIGHTEN);
        // The corners are already clip coordinates, hence the identity matrix below, and they are
        // ordered for a triangle strip.
        const float v[4 * UI_FLOATS] = {
            -1, -1, 0, bg.r,  bg.g,  bg.b,  alpha, 0, 0,  //
            1,  -1, 0, bg.r,  bg.g,  bg.b,  alpha, 1, 0,  //
            -1, 1,  0, top.r, top.g, top.b, alpha, 0, 1,  //
            1,  1,  0, top.r, top.g, top.b, alpha, 1, 1,
        };
        _d.state.BindVertexArray(_skyVao);
        glBindBuffer(GL_ARRAY_BUFFER, _skyVbo);
        glBufferData(GL_ARRAY_BUFFER, sizeof v, v, GL_STREAM_DRAW);
        _d.state.UseProgram(_d.programs.ui.id);
        const Matrix4x4 identity = Matrix4x4::identity();
        glUniformMatrix4fv(_d.programs.ui.mvp, 1, GL_FALSE, identity.values);
        glUniform1i(_d.programs.ui.coverage, 0);
        glUniform1f(_d.programs.ui.grayscale, 0.0f);
        glUniform1i(_d.programs.ui.clipAlpha, 0);
        glDisable(GL_STENCIL_TEST);
        _d.state.SetBlend(false);
        _d.state.SetCull(false);
        // The UI program samples a texture, and plain white lets the vertex colours through
        // unchanged.
        _d.state.BindTexture(_d.textures.white());
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        // Counted as two separate triangles, though the strip sends four vertices.
        _d.Counted(6);
    }
    (void)viewport;
}

namespace {

// Adds 16 + 9 + 4 + 4 = 33 floats. Their order and number must match the attributes in
// PointInstancesAt and the stride from INSTANCE_FLOATS.
void AppendInstance(std::vector<float>& out, const Matrix4x4& mvp, const std::array<float, 9>& normals,
                    const Color& color, const Vector4& cut) {
    out.insert(out.end(), mvp.values, mvp.values + 16);
    out.insert(out.end(), normals.begin(), normals.end());
    out.insert(out.end(), {color.r, color.g, color.b, color.a});
    out.insert(out.end(), {cut.x, cut.y, cut.z, cut.w});
}

// The bound vertex array reads its instances from the bound array buffer, from instance `first` on.
void PointInstancesAt(std::size_t first) {
    using World = GlPrograms::World;
    const auto stride = static_cast<GLsizei>(World::INSTANCE_FLOATS * sizeof(float));
    // Shifting the pointers to the group's first instance lets a plain instanced call start
    // mid-buffer: with 33 floats an instance, first = 3 starts at byte 396.
    std::uintptr_t offset = first * static_cast<std::uintptr_t>(stride);
    auto attribute = [&](GLuint location, int size) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
        // A divisor of 1 advances the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(location, 1);
        offset += static_cast<std::uintptr_t>(size) * sizeof(float);
    };
    // A matrix attribute takes one location per column, so the four columns are set one by one.
    for (GLuint column = 0; column < 4; ++column) attribute(World::INSTANCE_MVP + column, 4);
    for (GLuint column = 0; column < 3; ++column) attribute(World::INSTANCE_NORMAL + column, 3);
    attribute(World::INSTANCE_COLOR, 4);
    attribute(World::INSTANCE_CUT, 4);
}

}  // namespace

void GlWorldPass::DrawItems(const std::vector<Item>& items, const Matrix4x4& viewProjection) {
    if (items.empty()) return;
    const GlPrograms::World& p = _d.programs.world;
    _d.state.UseProgram(p.id);
    _d.state.ForgetBindings();
    // Every item's instance values in one buffer, written once for the list.
    _instances.clear();
    static const std::array<float, 9> UNLIT{1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (const Item& item : items) {
        // Unlit items get an identity, which spares the cross products.
        AppendInstance(_instances, viewProjection * item.model, item.lit ? NormalMatrix(item.model) : UNLIT,
                       item.color, item.cut);
    }
    if (_instanceVbo == 0) glGenBuffers(1, &_instanceVbo);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceVbo);
    GlBuffers::Store(GL_ARRAY_BUFFER, _instanceBytes, _instances.data(), _instances.size() * sizeof(float), true);

    // Items drawn in one instanced call: the same mesh, sub-mesh, texture, faces and lighting.
    auto sameDraw = [](const Item& a, const Item& b) {
        // Colour, matrices and cut may differ, as they travel per instance; whatever is bound or
        // set as a uniform must match.
        return a.mesh == b.mesh && a.subMesh == b.subMesh && a.texture == b.texture && a.cull == b.cull &&
               a.lit == b.lit && a.uvRect == b.uvRect;
    };
    // Neither starting value can equal a real item's lighting flag or a usual rectangle, so the
    // first item sets the uniforms; after that they are sent only on a change.
    int lit = -1;
    Vector4 uvRect{-1.0f, -1.0f, -1.0f, -1.0f};
    for (std::size_t first = 0; first < items.size();) {
        const Item& item = items[first];
        // The run grows over neighbours only, which keeps the far-to-near order of transparent
        // items. Items A, A, B give one call with two instances from 0, then one with a single
        // instance from 2.
        std::size_t end = first + 1;
        while (end < items.size() && sameDraw(items[end], item)) ++end;
        _d.state.BindVertexArray(item.mesh->vao);
        // glVertexAttribPointer records the buffer bound at the time of the call, so the instance
        // buffer must be bound first. The pointers belong to the mesh's vertex array and are set
        // anew for each group, as the last use left them at another offset.
        glBindBuffer(GL_ARRAY_BUFFER, _instanceVbo);
        PointInstancesAt(first);
        _d.state.BindTexture(item.texture);
        _d.state.SetCull(item.cull);
        if (lit != static_cast<int>(item.lit)) {
            lit = item.lit;
            glUniform1i(p.lit, lit);
        }
        if (!(uvRect == item.uvRect)) {
            uvRect = item.uvRect;
            glUniform4f(p.uvRect, uvRect.x, uvRect.y, uvRect.z, uvRect.w);
        }
        const auto instances = static_cast<GLsizei>(end - first);
        const GLenum type = item.mesh->wideIndices ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT;
        const auto& ranges = item.mesh->subMeshes;
        for (std::size_t sub = 0; sub < ranges.size(); ++sub) {
            if (item.subMesh >= 0 && static_cast<int>(sub) != item.subMesh) continue;
            if (ranges[sub].count == 0) continue;
            glDrawElementsInstanced(GL_TRIANGLES, ranges[sub].count, type,
                                    reinterpret_cast<const void*>(ranges[sub].offset), instances);
            _d.Counted(ranges[sub].count * instances);
        }
        first = end;
    }
}

// Expects at least two points, which Collect ensures. It builds a camera-facing strip with two
// vertices per point, so the vertices are computed anew for each camera.
void GlWorldPass::DrawTrail(const TrailRenderer& trail, const Camera& camera, const Matrix4x4& viewProjection) {
    if (_trailVao == 0) {
        const int sizes[] = {3, 3, 2, 4};
        GlBuffers::MakeVertexArray(_trailVao, _trailVbo, nullptr, sizes, 4);
    }
    const Look look = LookOf(MaterialAt(trail.sharedMaterialPath()), &trail.propertyBlock(), true);
    _d.state.ForgetBindings();
    const int count = trail.positionCount();
    const Vector3 eye = camera.transform()->position();
    const float halfWidth = 0.5f * trail.widthMultiplier;
    _trailVertices.resize(static_cast<std::size_t>(count) * 2 * WORLD_FLOATS);
    float* out = _trailVertices.data();
    for (int i = 0; i < count; ++i) {
        const Vector3 p = trail.GetPosition(i);
        // The direction runs between the two neighbours, which smooths the bends; at the ends the
        // index is clamped and the point itself stands in for the missing neighbour.
        const Vector3 along = trail.GetPosition(std::min(i + 1, count - 1)) - trail.GetPosition(std::max(i - 1, 0));
        // Across the trail and across the line of sight: the strip faces the camera.
        Vector3 side = Vector3::Cross(along, eye - p);
        const float length = side.magnitude();
        // The cross product vanishes when the points coincide or the trail runs straight at the
        // eye. The strip then narrows to nothing there instead of dividing by zero.
        side = length > 1e-6f ? side * (halfWidth / length) : Vector3::zero();
        // The newest point is the head, where the gradient starts.
        const float t = 1.0f - static_cast<float>(i) / static_cast<float>(count - 1);
        const Color c = trail.colorGradient.Evaluate(t);
        for (float s : {-1.0f, 1.0f}) {
            const Vector3 v = p + side * s;
            const float vertex[WORLD_FLOATS] = {v.x, v.y, v.z, 0, 0, 0, t, s < 0 ? 0.0f : 1.0f, c.r, c.g, c.b, c.a};
            std::copy(vertex, vertex + WORLD_FLOATS, out);
            out += WORLD_FLOATS;
        }
    }
    _d.state.BindVertexArray(_trailVao);
    glBindBuffer(GL_ARRAY_BUFFER, _trailVbo);
    GlBuffers::Store(GL_ARRAY_BUFFER, _trailBytes, _trailVertices.data(), _trailVertices.size() * sizeof(float), true);
    const GlPrograms::World& p = _d.programs.world;
    _d.state.UseProgram(p.id);
    _d.state.BindTexture(look.texture);
    _d.state.SetCull(false);
    // The strip's vertices are in world space.
    p.SetWorldSpaceInstance(viewProjection.values, look.color.r, look.color.g, look.color.b, look.color.a);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, count * 2);
    // Each segment counts as two triangles: 5 points make 4 segments, so 24.
    _d.Counted((count - 1) * 6);
}

// The order of steps matters: the scissor before the clear, the opaque items before the blended
// ones, and the world canvases last over both.
void GlWorldPass::Draw(const Camera& camera, const GlViewport& viewport, bool screen, GlUiPass& ui) {
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
    Clear(camera, viewport, screen);
    glDisable(GL_STENCIL_TEST);
    const Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    Collect(camera, viewProjection);

    _d.state.SetBlend(false);
    _d.state.SetDepth(true, true);
    DrawItems(_opaque, viewProjection);
    _d.state.SetBlend(true);
    // Blended items are still hidden by opaque ones but write no depth, so they cannot cut out
    // what is drawn behind them later.
    _d.state.SetDepth(true, false);
    DrawItems(_transparent, viewProjection);
    // Trails come after all transparent items, in the order collected, and are not sorted by depth
    // among them.
    for (const TrailRenderer* trail : _trails) DrawTrail(*trail, camera, viewProjection);
    _particles.Draw(camera, viewProjection, [this](const std::string& path) { return MaterialAt(path); });

    ui.DrawWorldCanvases(camera, viewProjection, viewport);
    // The scissor test is global GL state; left on, it would clip later drawing to this camera's
    // viewport.
    glDisable(GL_SCISSOR_TEST);
}

#endif
