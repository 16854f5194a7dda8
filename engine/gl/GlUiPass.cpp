/*
 * Draws canvases by gathering their graphics into one vertex and index buffer and sending it to
 * the device when the drawing state has to change. The two public draw methods choose and sort the
 * canvases and set the projection and viewport that the rest reads; DrawCanvas then walks the
 * graphics in order and works out clip, mask and fade for each. AppendGraphic and AppendText add
 * geometry under a Batch: Use flushes if the batch differs from the open one, so it has to be
 * called before vertices are added. Masks nest through the stencil buffer, whose value at a pixel
 * is the number of open masks covering it.
 */
#include <engine/gl/GlUiPass.h>

#if VANTU_HAS_GL
#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/gl/GlBuffers.h>
#include <engine/platform/Screen.h>
#include <engine/render/Camera.h>
#include <engine/render/Material.h>
#include <engine/ui/Canvas.h>
#include <engine/ui/CanvasGroup.h>
#include <engine/ui/Fonts.h>
#include <engine/ui/Image.h>
#include <engine/ui/Mask.h>
#include <engine/ui/MaskableGraphic.h>
#include <engine/ui/RawImage.h>
#include <engine/ui/Text.h>

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int FLOATS = 9;  // position 3, colour 4, uv 2
// Screen-space canvases keep whatever z their objects have; this depth range takes them all.
constexpr float SCREEN_DEPTH = 100000.0f;
// How far an italic glyph leans: x moved per unit of height above the baseline.
constexpr float ITALIC_SHEAR = 0.2f;
// AppendText skips glyphs that would need more pixels than this.
constexpr int MAX_GLYPH_PIXELS = 512;

// Rectangles that do not meet give size 0, never a negative one, which glScissor would reject: x
// 0..100 against 150..200 gives a left edge of 150 and a right edge of 100, so the width becomes
// 0.
GlViewport Intersect(const GlViewport& a, const GlViewport& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

}  // namespace

// Equal batches are merged into one draw, so each field that Flush turns into GL state has to be
// compared here. One left out would let a graphic be drawn with its neighbour's state.
bool GlUiPass::Batch::operator==(const Batch& o) const {
    return texture == o.texture && coverage == o.coverage && grayscale == o.grayscale && stencil == o.stencil &&
           stencilRef == o.stencilRef && colourWrite == o.colourWrite && scissor.x == o.scissor.x &&
           scissor.y == o.scissor.y && scissor.width == o.scissor.width && scissor.height == o.scissor.height;
}

GlUiPass::GlUiPass(GlDevice& device) : _d(device) {}

GlUiPass::~GlUiPass() = default;

// Zeroing _vao makes the next Flush build new buffers, and the byte counts go back to 0 with the
// buffers they describe.
void GlUiPass::Release() {
    if (_vao != 0) glDeleteVertexArrays(1, &_vao);
    if (_vbo != 0) glDeleteBuffers(1, &_vbo);
    if (_ebo != 0) glDeleteBuffers(1, &_ebo);
    _vao = _vbo = _ebo = 0;
    _vertexBytes = _indexBytes = 0;
}

void GlUiPass::DrawScreenCanvases(int width, int height) {
    _canvases.clear();
    for (Canvas* canvas : Canvas::activeCanvases()) {
        // The root decides the mode, so a nested canvas is drawn in the same pass as the canvas
        // that holds it.
        const Canvas* root = canvas->rootCanvas();
        if (root != nullptr && root->renderMode() != RenderMode::WorldSpace) _canvases.push_back(canvas);
    }
    if (_canvases.empty()) return;
    // Stable, so canvases with the same sorting order stay in the order the active list gives
    // them.
    std::stable_sort(_canvases.begin(), _canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    // The projection spans the Screen's size while the viewport spans the framebuffer's, so a
    // difference between them scales the UI. With a Screen 1920 wide and a framebuffer 960 wide, x
    // = 960 lands on pixel 480.
    _mvp = Matrix4x4::Ortho(0.0f, static_cast<float>(std::max(Screen::width(), 1)), 0.0f,
                            static_cast<float>(std::max(Screen::height(), 1)), -SCREEN_DEPTH, SCREEN_DEPTH);
    _viewport = {0, 0, width, height};
    _screenSpace = true;
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    // Masks count up from 0, so old stencil values would let graphics through or hold them back.
    // The scissor test is off just above so that the clear reaches the whole framebuffer.
    glClear(GL_STENCIL_BUFFER_BIT);
    _d.state.SetDepth(false, false);
    for (const Canvas* canvas : _canvases) DrawCanvas(*canvas);
}

void GlUiPass::DrawWorldCanvases(const Camera& camera, const Matrix4x4& viewProjection, const GlViewport& viewport) {
    _canvases.clear();
    const unsigned mask = static_cast<unsigned>(camera.cullingMask());
    for (Canvas* canvas : Canvas::activeCanvases()) {
        const Canvas* root = canvas->rootCanvas();
        if (root == nullptr || root->renderMode() != RenderMode::WorldSpace) continue;
        // Bit n of the mask stands for layer n: a canvas on layer 5 is drawn when the bit of value
        // 32 is set. The layer is the canvas's own, not its root's.
        if (((mask >> canvas->gameObject()->layer()) & 1u) != 0) _canvases.push_back(canvas);
    }
    if (_canvases.empty()) return;
    std::stable_sort(_canvases.begin(), _canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    _mvp = viewProjection;
    _viewport = viewport;
    _screenSpace = false;
    glEnable(GL_SCISSOR_TEST);
    // Set before the clear, so that the stencil is wiped only inside this camera's part of the
    // framebuffer.
    glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
    glClear(GL_STENCIL_BUFFER_BIT);
    // In the world: hidden by what stands in front, hiding nothing itself.
    _d.state.SetDepth(true, false);
    for (const Canvas* canvas : _canvases) DrawCanvas(*canvas);
}

// Expects _mvp and _viewport to be set and the buffers to be empty. The Flush at its end leaves
// them empty for the next canvas, so resetting _batch here loses no geometry.
void GlUiPass::DrawCanvas(const Canvas& canvas) {
    const auto order = canvas.drawOrder();
    _masks.clear();
    _batch = Batch{};
    _batch.texture = 0;
    for (Graphic* graphic : *order) {
        if (!Object::IsAlive(graphic->GetInstanceID()) || !graphic->isActiveAndEnabled()) continue;
        // A mask is closed at the first graphic outside its subtree, which relies on the draw
        // order keeping a subtree together. Several masks may close at once.
        const Transform* at = graphic->transform();
        while (!_masks.empty() && !at->IsChildOf(_masks.back().transform)) PopMask();

        Batch batch;
        batch.scissor = _viewport;
        const auto* maskable = dynamic_cast<const MaskableGraphic*>(graphic);
        // A graphic that is not maskable ignores both the clip rect and the stencil test.
        const bool clipped = maskable != nullptr && maskable->maskable();
        bool culled = false;
        if (clipped) {
            if (const std::optional<Rect> clip = maskable->clipRect()) {
                const RectTransform* rt = graphic->rectTransform();
                culled = rt != nullptr && !clip->Overlaps(rt->worldRect());
                batch.scissor = ScissorFor(*clip);
            }
        }
        // The number of open masks is also the stencil value where all of them let through. For
        // two nested masks, the outer one raises 0 to 1 and the inner one 1 to 2, and the graphics
        // inside test for 2; closing them lowers 2 to 1 and 1 to 0.
        const int depth = static_cast<int>(_masks.size());
        if (clipped && depth > 0) {
            batch.stencil = StencilMode::Test;
            batch.stencilRef = depth;
        }
        const float alpha = graphic->canvasRendererAlpha() * CanvasGroup::EffectiveAlpha(graphic->gameObject());

        const Mask* mask = graphic->gameObject()->GetComponent<Mask>();
        if (mask != nullptr && mask->MaskEnabled() && mask->graphic() == graphic) {
            // The mask's shape raises the stencil by one where it covers what
            // the masks around it let through; its subtree draws only there.
            batch.stencil = StencilMode::Push;
            // The reference is the depth outside this mask. A pixel raised once no longer equals
            // it, so overlapping triangles in the shape cannot raise it twice.
            batch.stencilRef = depth;
            batch.colourWrite = mask->showMaskGraphic();
            // A culled mask writes nothing but still goes on the stack, so its maskable children
            // test for a value that is not there and stay hidden. A fully faded mask is appended
            // all the same, because its shape is still needed.
            if (!culled) AppendGraphic(*graphic, batch, alpha);
            _masks.push_back({at, graphic, depth + 1});
            continue;
        }
        if (culled || alpha <= 0.0f) continue;
        AppendGraphic(*graphic, batch, alpha);
    }
    while (!_masks.empty()) PopMask();
    // Sends what is left, including the shapes that closed the last masks, before another canvas
    // resets the batch.
    Flush();
}

// Draws the mask's shape again to lower the stencil where it was raised. The wide scissor does no
// harm, because only pixels equal to the mask's depth change. Colour writes are off, so the alpha
// of 1 is never seen.
void GlUiPass::PopMask() {
    // A copy, because pop_back ends the life of the element.
    const OpenMask open = _masks.back();
    _masks.pop_back();
    Batch batch;
    batch.scissor = _viewport;
    batch.stencil = StencilMode::Pop;
    batch.stencilRef = open.depth;
    batch.colourWrite = false;
    if (Object::IsAlive(open.graphic->GetInstanceID())) AppendGraphic(*open.graphic, batch, 1.0f);
}

// Projects all four corners, because a turned or perspective view can make any of them the
// outermost. A scissor box cannot be slanted, so the result is the box around them, cut to the
// viewport.
GlViewport GlUiPass::ScissorFor(const Rect& clip) const {
    const Vector2 a = ToPixels({clip.xMin(), clip.yMin(), 0.0f});
    const Vector2 b = ToPixels({clip.xMax(), clip.yMax(), 0.0f});
    const Vector2 c = ToPixels({clip.xMin(), clip.yMax(), 0.0f});
    const Vector2 d = ToPixels({clip.xMax(), clip.yMin(), 0.0f});
    const float x0 = std::min({a.x, b.x, c.x, d.x}), x1 = std::max({a.x, b.x, c.x, d.x});
    const float y0 = std::min({a.y, b.y, c.y, d.y}), y1 = std::max({a.y, b.y, c.y, d.y});
    const GlViewport rect{static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
                          static_cast<int>(std::lround(x1 - x0)), static_cast<int>(std::lround(y1 - y0))};
    return Intersect(rect, _viewport);
}

// Divides by w to get -1..1 and maps that to the viewport: with x = 100 and a width of 800, a
// value of 0.5 becomes 100 + 0.75 × 800 = 700.
Vector2 GlUiPass::ToPixels(const Vector3& world) const {
    const Vector4 clip = _mvp * Vector4(world.x, world.y, world.z, 1.0f);
    // Keeps a point in the camera's own plane from dividing by zero.
    const float w = std::fabs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    return {static_cast<float>(_viewport.x) + (clip.x / w * 0.5f + 0.5f) * static_cast<float>(_viewport.width),
            static_cast<float>(_viewport.y) + (clip.y / w * 0.5f + 0.5f) * static_cast<float>(_viewport.height)};
}

// Takes the batch by value because it fills in the grey-scale and texture that the caller leaves
// open.
void GlUiPass::AppendGraphic(Graphic& graphic, Batch batch, float alpha) {
    // Meshes carry the graphic's own colour already; what is left to apply
    // is the fade of the renderer alpha and the canvas groups, and the material's tint.
    Color tint{1.0f, 1.0f, 1.0f, alpha};
    if (const Material* material = graphic.materialForRendering()) {
        if (material->HasProperty("_Color")) tint = tint * material->GetColor("_Color");
        if (material->shader() == "UI/Grayscale") {
            batch.grayscale = material->HasProperty("_GrayscaleAmount") ? material->GetFloat("_GrayscaleAmount") : 1.0f;
        }
    }
    if (auto* text = dynamic_cast<Text*>(&graphic)) {
        AppendText(*text, batch, tint);
        return;
    }
    const Texture* texture = nullptr;
    if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
        if (const Sprite* sprite = image->activeSprite()) texture = sprite->texture();
    } else if (const auto* raw = dynamic_cast<const RawImage*>(&graphic)) {
        texture = raw->texture();
    }
    batch.texture = _d.textures.Get(texture);
    const VertexHelper& mesh = graphic.mesh();
    // Returns before Use, so that an empty graphic does not split the batch around it.
    if (mesh.currentIndexCount() == 0) return;
    Use(batch);
    const Matrix4x4& toWorld = graphic.transform()->localToWorldMatrix();
    // Has to be read after Use, which may flush and empty the vertex list. The mesh numbers its
    // vertices from 0: with 36 floats already stored, `first` is 4 and mesh index 2 becomes 6.
    const auto first = static_cast<std::uint32_t>(_vertices.size() / FLOATS);
    for (const UIVertex& v : mesh.vertices()) {
        AddVertex(toWorld.MultiplyPoint3x4(v.position), v.color * tint, v.uv0.x, v.uv0.y);
    }
    for (int index : mesh.indices()) _indices.push_back(first + static_cast<std::uint32_t>(index));
}

// Finds or draws each glyph in the atlas at its size on screen, then adds a quad measured in the
// text's local units.
void GlUiPass::AppendText(Text& text, Batch batch, const Color& tint) {
    const std::vector<TextGlyphQuad> quads = text.glyphQuads();
    if (quads.empty()) return;
    const Matrix4x4& toWorld = text.transform()->localToWorldMatrix();
    // Pixels per local unit where the text stands, so glyphs are drawn at the
    // size they show, whatever the canvas scale or the camera.
    const Vector3 origin = toWorld.MultiplyPoint3x4(Vector3::zero());
    // Measures how many pixels one local unit upwards covers at the text's origin. That one scale
    // is used for the whole text.
    const float unitPixels = (ToPixels(toWorld.MultiplyPoint3x4(Vector3::up())) - ToPixels(origin)).magnitude();
    // Glyphs drawn by another font source (or none, under the width model) are stale.
    if (_fontVersion != Fonts::version()) {
        // The waiting quads hold UVs into the atlas, so they must be drawn before it is emptied.
        Flush();
        _d.glyphs.Reset();
        _fontVersion = Fonts::version();
    }
    batch.texture = _d.glyphs.texture();
    batch.coverage = true;
    GlyphBitmap bitmap;
    for (const TextGlyphQuad& q : quads) {
        if (q.size <= 0.0f) continue;
        const int pixels = static_cast<int>(std::lround(q.size * unitPixels));
        if (pixels < 1 || pixels > MAX_GLYPH_PIXELS) continue;
        // Italic is not part of the key: the lean is applied to the corners below, so upright and
        // italic text share a glyph.
        const GlGlyphAtlas::Glyph* glyph = _d.glyphs.Find(q.codePoint, pixels, q.bold);
        if (glyph == nullptr) {
            const bool drawn = Fonts::Rasterize(q.codePoint, pixels, q.bold, bitmap);
            glyph = _d.glyphs.Add(q.codePoint, pixels, q.bold, drawn ? &bitmap : nullptr);
            if (glyph == nullptr) {
                // The atlas is full: draw what refers to it, then start it again.
                Flush();
                _d.glyphs.Reset();
                glyph = _d.glyphs.Add(q.codePoint, pixels, q.bold, &bitmap);
                if (glyph == nullptr) continue;
            }
        }
        // A glyph with nothing to show adds no quad and leaves the open batch alone.
        if (!glyph->visible) continue;
        Use(batch);
        // Turns atlas pixels back into local units. Size 20 at 1.5 pixels per unit is drawn at 30
        // pixels, so each pixel is 2/3 of a unit and a glyph 15 pixels wide covers 10.
        const float perPixel = q.size / static_cast<float>(pixels);
        const float x0 = q.pen.x + static_cast<float>(glyph->left) * perPixel;
        const float x1 = x0 + static_cast<float>(glyph->width) * perPixel;
        const float y1 = q.pen.y + static_cast<float>(glyph->top) * perPixel;
        const float y0 = y1 - static_cast<float>(glyph->height) * perPixel;
        // The lean is measured from the baseline: an edge 10 units above it moves right by 2, and
        // one 2 units below it moves left by 0.4.
        const float lean0 = q.italic ? (y0 - q.pen.y) * ITALIC_SHEAR : 0.0f;
        const float lean1 = q.italic ? (y1 - q.pen.y) * ITALIC_SHEAR : 0.0f;
        const Color colour = q.color * tint;
        const auto first = static_cast<std::uint32_t>(_vertices.size() / FLOATS);
        // The corners run bottom left, top left, top right, bottom right, and the two triangles
        // share the diagonal from the first to the third.
        AddVertex(toWorld.MultiplyPoint3x4({x0 + lean0, y0, 0.0f}), colour, glyph->u0, glyph->v0);
        AddVertex(toWorld.MultiplyPoint3x4({x0 + lean1, y1, 0.0f}), colour, glyph->u0, glyph->v1);
        AddVertex(toWorld.MultiplyPoint3x4({x1 + lean1, y1, 0.0f}), colour, glyph->u1, glyph->v1);
        AddVertex(toWorld.MultiplyPoint3x4({x1 + lean0, y0, 0.0f}), colour, glyph->u1, glyph->v0);
        _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
}

// Flush draws with _batch, so the old value has to stay in place until the waiting geometry is
// gone.
void GlUiPass::Use(const Batch& batch) {
    if (batch == _batch) return;
    Flush();
    _batch = batch;
}

// The nine floats have to match FLOATS, the 3, 4, 2 layout given in Flush and the inputs of the UI
// vertex shader.
void GlUiPass::AddVertex(const Vector3& p, const Color& c, float u, float v) {
    _vertices.insert(_vertices.end(), {p.x, p.y, p.z, c.r, c.g, c.b, c.a, u, v});
}

// Draws the waiting triangles with the open batch's state and empties the lists. It may be called
// at any time, and with no indices it issues no GL call.
void GlUiPass::Flush() {
    if (_indices.empty()) {
        _vertices.clear();
        return;
    }
    if (_vao == 0) {
        const int sizes[] = {3, 4, 2};
        GlBuffers::MakeVertexArray(_vao, _vbo, &_ebo, sizes, 3);
    }
    // Texture loads and glyph uploads since the last draw may have bound objects without GlState
    // knowing.
    _d.state.ForgetBindings();
    // Comes before the index upload, because the element buffer binding belongs to the vertex
    // array. The array buffer binding does not, so it is set separately.
    _d.state.BindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    GlBuffers::Store(GL_ARRAY_BUFFER, _vertexBytes, _vertices.data(), _vertices.size() * sizeof(float), true);
    GlBuffers::Store(GL_ELEMENT_ARRAY_BUFFER, _indexBytes, _indices.data(), _indices.size() * sizeof(std::uint32_t),
                     true);

    const GlPrograms::Ui& p = _d.programs.ui;
    _d.state.UseProgram(p.id);
    _d.state.BindTexture(_batch.texture);
    _d.state.SetBlend(true);
    _d.state.SetCull(false);
    glUniformMatrix4fv(p.mvp, 1, GL_FALSE, _mvp.values);
    glUniform1i(p.coverage, _batch.coverage ? 1 : 0);
    glUniform1f(p.grayscale, _batch.grayscale);
    // Shapes that raise or lower the stencil need the alpha clip: the stencil changes for each
    // fragment that is not discarded, so a transparent corner would otherwise count as part of the
    // mask.
    const bool writesStencil = _batch.stencil == StencilMode::Push || _batch.stencil == StencilMode::Pop;
    glUniform1i(p.clipAlpha, writesStencil ? 1 : 0);
    if (_batch.stencil == StencilMode::Off) {
        glDisable(GL_STENCIL_TEST);
    } else {
        glEnable(GL_STENCIL_TEST);
        glStencilMask(0xFF);
        glStencilFunc(GL_EQUAL, _batch.stencilRef, 0xFF);
        const GLenum pass = _batch.stencil == StencilMode::Push  ? GL_INCR
                            : _batch.stencil == StencilMode::Pop ? GL_DECR
                                                                 : GL_KEEP;
        // Fragments that fail the stencil or depth test leave the count alone; only those that
        // pass both change it.
        glStencilOp(GL_KEEP, GL_KEEP, pass);
    }
    // A hidden mask still has to be rasterised to mark the stencil, so its colour is masked out
    // instead of the draw being skipped.
    const GLboolean colour = _batch.colourWrite ? GL_TRUE : GL_FALSE;
    glColorMask(colour, colour, colour, colour);
    glEnable(GL_SCISSOR_TEST);
    glScissor(_batch.scissor.x, _batch.scissor.y, _batch.scissor.width, _batch.scissor.height);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_indices.size()), GL_UNSIGNED_INT, nullptr);
    _d.Counted(static_cast<int>(_indices.size()));
    // GlState does not remember the colour mask or the stencil test, so both are put back here; a
    // later clear or world draw would otherwise inherit them.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_STENCIL_TEST);
    _vertices.clear();
    _indices.clear();
}

#endif
