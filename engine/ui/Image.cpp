/*
 * Turns a sprite, or a plain rectangle without one, into mesh quads or a triangle fan, and reports
 * the sizes that layout asks for. The setters mark the mesh stale, and also the layout where a
 * size depends on the value; OnPopulateMesh later picks one generator by type. Radial fills are
 * worked out in a unit square first: RadialSweep gives the angles, SweepOutline the border points,
 * and GenerateRadial maps them to the rectangle and the UVs. Sprite pixels become rectangle units
 * through PixelScale, for the mesh and the layout sizes alike.
 */
#include <engine/ui/Image.h>

#include <engine/core/GameObject.h>
#include <engine/math/Mathf.h>
#include <engine/resources/Resources.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/UIFields.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

template <> struct EnumNames<Image::Type> {
    static constexpr std::pair<Image::Type, const char*> entries[] = {
        {Image::Type::Simple, "Simple"},
        {Image::Type::Sliced, "Sliced"},
        {Image::Type::Tiled, "Tiled"},
        {Image::Type::Filled, "Filled"},
    };
};

template <> struct EnumNames<Image::FillMethod> {
    static constexpr std::pair<Image::FillMethod, const char*> entries[] = {
        {Image::FillMethod::Horizontal, "Horizontal"}, {Image::FillMethod::Vertical, "Vertical"},
        {Image::FillMethod::Radial90, "Radial90"},     {Image::FillMethod::Radial180, "Radial180"},
        {Image::FillMethod::Radial360, "Radial360"},
    };
};

namespace {

constexpr int MAX_TILES = 4096;

// Sprite pixels per rectangle unit: sprites authored at 100 pixels per unit
// map one pixel to one canvas unit.
float PixelScale(const Sprite* sprite, float multiplier) {
    // At 200 pixels per unit and multiplier 1 the scale is 2, so a 64 pixel sprite measures 32
    // units. Callers divide by the result, hence the fallback to 1 for zero or less.
    float scale = (sprite != nullptr ? sprite->pixelsPerUnit() : 100.0f) / 100.0f * multiplier;
    return scale > 0.0f ? scale : 1.0f;
}

// UV rectangles are packed as x, y for the minimum corner and z, w for the maximum; without a
// sprite the whole 0..1 range is used.
Vector4 UVsOf(const Sprite* sprite) { return sprite != nullptr ? sprite->outerUV() : Vector4{0.0f, 0.0f, 1.0f, 1.0f}; }

void AddQuad(VertexHelper& vh, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, const Color& color) {
    // Empty or inverted quads are dropped here, so the generators may pass cells of zero size,
    // such as the column of a missing border.
    if (max.x <= min.x || max.y <= min.y) return;
    vh.AddRectQuad(min, max, uvMin, uvMax, color);
}

// A radial sweep in the rectangle's unit square: around `centre`, from
// `start` degrees by `sweep` degrees (negative turns clockwise).
struct Sweep {
    Vector2 centre;
    float start = 0.0f;
    float sweep = 0.0f;
};

// Angles are in degrees, counter-clockwise from the right. Counter-clockwise fills start at the
// pivot's lower angle, clockwise ones at its upper angle with a negative sweep: Radial90 at origin
// 0 with amount 0.5 gives 0 and +45, or 90 and -45.
Sweep RadialSweep(Image::FillMethod method, int origin, bool clockwise, float amount) {
    struct Pivot {
        Vector2 centre;
        float min;
        float max;
    };
    static constexpr std::array<Pivot, 4> corners{{
        {{0.0f, 0.0f}, 0.0f, 90.0f},     // bottom left
        {{0.0f, 1.0f}, -90.0f, 0.0f},    // top left
        {{1.0f, 1.0f}, 180.0f, 270.0f},  // top right
        {{1.0f, 0.0f}, 90.0f, 180.0f},   // bottom right
    }};
    static constexpr std::array<Pivot, 4> edges{{
        {{0.5f, 0.0f}, 0.0f, 180.0f},    // bottom
        {{0.0f, 0.5f}, -90.0f, 90.0f},   // left
        {{0.5f, 1.0f}, 180.0f, 360.0f},  // top
        {{1.0f, 0.5f}, 90.0f, 270.0f},   // right
    }};
    // The order differs from the edges table: origin 1 is the right side here but the left side
    // for Radial180.
    static constexpr std::array<float, 4> fullStarts{270.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
    // Wraps any origin into 0..3, negative ones included: -1 becomes 3, and 5 becomes 1.
    int o = ((origin % 4) + 4) % 4;
    if (method == Image::FillMethod::Radial360) {
        return {{0.5f, 0.5f}, fullStarts[static_cast<std::size_t>(o)], (clockwise ? -360.0f : 360.0f) * amount};
    }
    const Pivot& p = method == Image::FillMethod::Radial90 ? corners[static_cast<std::size_t>(o)]
                                                            : edges[static_cast<std::size_t>(o)];
    float span = (p.max - p.min) * amount;
    return clockwise ? Sweep{p.centre, p.max, -span} : Sweep{p.centre, p.min, span};
}

// Where a ray from inside the unit square leaves it.
Vector2 ExitPoint(Vector2 c, float degrees) {
    float a = degrees * Mathf::Deg2Rad;
    float dx = std::cos(a), dy = std::sin(a);
    float t = 1e9f;
    // The centre may lie on a side of the square. Near 90 degrees the cosine is a tiny rounding
    // error instead of zero; without this margin a slightly negative one would give distance 0 on
    // the left side and collapse the point onto the centre.
    constexpr float eps = 1e-6f;
    if (dx > eps) t = std::min(t, (1.0f - c.x) / dx);
    if (dx < -eps) t = std::min(t, -c.x / dx);
    if (dy > eps) t = std::min(t, (1.0f - c.y) / dy);
    if (dy < -eps) t = std::min(t, -c.y / dy);
    return {Mathf::Clamp01(c.x + dx * t), Mathf::Clamp01(c.y + dy * t)};
}

// The fan's outline: the start exit point, the square's corners passed on
// the way, the end exit point.
std::vector<Vector2> SweepOutline(const Sweep& s) {
    // Example: Radial360 from the bottom, counter-clockwise, amount 0.5, has start 270 and sweep
    // 180. The outline is (0.5, 0), then the corners (1, 0) at 45 and (1, 1) at 135 degrees along,
    // then (0.5, 1).
    std::vector<Vector2> outline{ExitPoint(s.centre, s.start)};
    float length = std::fabs(s.sweep);
    float direction = s.sweep < 0.0f ? -1.0f : 1.0f;
    std::vector<std::pair<float, Vector2>> passed;
    for (Vector2 corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
        Vector2 d = corner - s.centre;
        // A corner that is itself the centre, as in Radial90, has no direction.
        if (d.sqrMagnitude() < 1e-12f) continue;
        float angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        // Degrees travelled from the start in the turning direction, brought into 0..360. From 270
        // counter-clockwise, a corner at 45 gives -225, hence 135.
        float along = std::fmod((angle - s.start) * direction, 360.0f);
        if (along < 0.0f) along += 360.0f;
        // Corners at either end are left out, because the exit points already stand there and
        // would be doubled.
        if (along > 1e-3f && along < length - 1e-3f) passed.emplace_back(along, corner);
    }
    // The corners were tried in a fixed order; the fan needs them in the order the sweep meets
    // them, or its triangles would overlap.
    std::sort(passed.begin(), passed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : passed) outline.push_back(entry.second);
    outline.push_back(ExitPoint(s.centre, s.start + s.sweep));
    return outline;
}

}  // namespace

void Image::SetSprite(Sprite* sprite) {
    if (_sprite.Get() == sprite) return;
    _sprite = sprite;
    SetAllDirty();
}

void Image::SetOverrideSprite(Sprite* sprite) {
    if (_overrideSprite.Get() == sprite) return;
    _overrideSprite = sprite;
    SetAllDirty();
}

void Image::SetType(Type type) {
    if (_type == type) return;
    _type = type;
    SetVerticesDirty();
    // minWidth and minHeight count borders only for Sliced and Tiled, so a change of type can
    // change the layout.
    SetLayoutDirty();
}

void Image::SetPreserveAspect(bool value) {
    if (_preserveAspect == value) return;
    _preserveAspect = value;
    SetVerticesDirty();
}

void Image::SetFillCenter(bool value) {
    if (_fillCenter == value) return;
    _fillCenter = value;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
    if (_fillMethod == method) return;
    _fillMethod = method;
    _fillOrigin = 0;  // origins mean different sides per method
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    // Clamped before comparing, so setting 1.5 on a full image changes nothing and rebuilds
    // nothing.
    amount = Mathf::Clamp01(amount);
    if (_fillAmount == amount) return;
    _fillAmount = amount;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool value) {
    if (_fillClockwise == value) return;
    _fillClockwise = value;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
    if (_fillOrigin == origin) return;
    _fillOrigin = origin;
    SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float value) {
    // Kept above zero because sizes are divided by it; a smaller multiplier makes the sprite
    // measure larger, which is why the layout is told as well.
    value = std::max(value, 0.01f);
    if (_pixelsPerUnitMultiplier == value) return;
    _pixelsPerUnitMultiplier = value;
    SetVerticesDirty();
    SetLayoutDirty();
}

bool Image::hasBorder() const {
    Sprite* s = activeSprite();
    if (s == nullptr) return false;
    const Vector4& b = s->border();
    return b.x > 0.0f || b.y > 0.0f || b.z > 0.0f || b.w > 0.0f;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (rt == nullptr || activeSprite() == nullptr) return;
    // The preferred size is the sprite's pixel size in rectangle units, so the pixels per unit and
    // the multiplier both count.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferredWidth());
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferredHeight());
}

float Image::minWidth() const {
    Sprite* s = activeSprite();
    if (s == nullptr || (_type != Type::Sliced && _type != Type::Tiled)) return 0.0f;
    // Border x and z are the left and right widths, y and w the bottom and top heights. Their sum
    // is the least width at which the borders need not shrink.
    return (s->border().x + s->border().z) / PixelScale(s, _pixelsPerUnitMultiplier);
}

float Image::minHeight() const {
    Sprite* s = activeSprite();
    if (s == nullptr || (_type != Type::Sliced && _type != Type::Tiled)) return 0.0f;
    return (s->border().y + s->border().w) / PixelScale(s, _pixelsPerUnitMultiplier);
}

float Image::preferredWidth() const {
    Sprite* s = activeSprite();
    return s != nullptr ? s->size().x / PixelScale(s, _pixelsPerUnitMultiplier) : 0.0f;
}

float Image::preferredHeight() const {
    Sprite* s = activeSprite();
    return s != nullptr ? s->size().y / PixelScale(s, _pixelsPerUnitMultiplier) : 0.0f;
}

Rect Image::DrawingRect() const {
    Rect r = GetPixelAdjustedRect();
    Sprite* s = activeSprite();
    // The height checks also guard the two divisions below; a rectangle that fails them comes back
    // unfitted.
    if (!_preserveAspect || s == nullptr || s->size().x <= 0.0f || s->size().y <= 0.0f || r.height <= 0.0f) return r;
    float aspect = s->size().x / s->size().y;
    Vector2 pivot = rectTransform() != nullptr ? rectTransform()->pivot() : Vector2{0.5f, 0.5f};
    // Too wide for the sprite: the width shrinks and the pivot decides where the spare room goes.
    // A square sprite in a 200 by 100 rectangle with pivot 0.5 becomes 100 wide, moved right by
    // 50.
    if (r.width / r.height > aspect) {
        float width = r.height * aspect;
        r.x += (r.width - width) * pivot.x;
        r.width = width;
    } else {
        float height = r.width / aspect;
        r.y += (r.height - height) * pivot.y;
        r.height = height;
    }
    return r;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    Sprite* s = activeSprite();
    if (s == nullptr) {
        // No sprite: a plain coloured rectangle, whatever the type, except
        // that a fill still cuts it (bars made of a tinted rectangle).
        if (_type == Type::Filled) {
            GenerateFilled(vh, GetPixelAdjustedRect(), {0.0f, 0.0f, 1.0f, 1.0f});
        } else {
            GenerateSimple(vh, GetPixelAdjustedRect(), {0.0f, 0.0f, 1.0f, 1.0f});
        }
        return;
    }
    // Only Simple and Filled go through DrawingRect, so preserveAspect has no effect on Sliced and
    // Tiled.
    switch (_type) {
        case Type::Simple: GenerateSimple(vh, DrawingRect(), UVsOf(s)); break;
        case Type::Sliced: hasBorder() ? GenerateSliced(vh, GetPixelAdjustedRect())
                                       : GenerateSimple(vh, GetPixelAdjustedRect(), UVsOf(s));
            break;
        case Type::Tiled: GenerateTiled(vh, GetPixelAdjustedRect()); break;
        case Type::Filled: GenerateFilled(vh, DrawingRect(), UVsOf(s)); break;
    }
}

void Image::GenerateSimple(VertexHelper& vh, const Rect& r, const Vector4& uv) const {
    AddQuad(vh, r.min(), r.max(), {uv.x, uv.y}, {uv.z, uv.w}, color());
}

void Image::GenerateSliced(VertexHelper& vh, const Rect& r) const {
    Sprite* s = activeSprite();
    Vector4 outer = s->outerUV();
    Vector4 inner = s->innerUV();
    Vector4 b = s->border();
    float scale = PixelScale(s, _pixelsPerUnitMultiplier);
    b = {b.x / scale, b.y / scale, b.z / scale, b.w / scale};
    // Borders wider than the rectangle shrink in proportion, so the corners meet.
    if (b.x + b.z > r.width && b.x + b.z > 0.0f) {
        // Borders of 30 and 30 in a width of 40 get the factor 2/3 and become 20 each, leaving the
        // middle column no width. The UVs stay as they are, so the border art is squeezed, not
        // cut.
        float f = r.width / (b.x + b.z);
        b.x *= f;
        b.z *= f;
    }
    if (b.y + b.w > r.height && b.y + b.w > 0.0f) {
        float f = r.height / (b.y + b.w);
        b.y *= f;
        b.w *= f;
    }
    // Four cut lines per axis, with matching UV cuts, bound a 3 by 3 grid. Corners keep their
    // border size while the edges and the middle stretch.
    std::array<float, 4> xs{r.xMin(), r.xMin() + b.x, r.xMax() - b.z, r.xMax()};
    std::array<float, 4> ys{r.yMin(), r.yMin() + b.y, r.yMax() - b.w, r.yMax()};
    std::array<float, 4> us{outer.x, inner.x, inner.z, outer.z};
    std::array<float, 4> vs{outer.y, inner.y, inner.w, outer.w};
    for (std::size_t x = 0; x < 3; ++x) {
        for (std::size_t y = 0; y < 3; ++y) {
            // Cell 1, 1 is the middle; leaving it out draws a frame only.
            if (!_fillCenter && x == 1 && y == 1) continue;
            AddQuad(vh, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}, color());
        }
    }
}

void Image::GenerateTiled(VertexHelper& vh, const Rect& r) const {
    Sprite* s = activeSprite();
    Vector4 uv = s->outerUV();
    float scale = PixelScale(s, _pixelsPerUnitMultiplier);
    float tileW = s->size().x / scale, tileH = s->size().y / scale;
    // A tile without size would keep the loops below from advancing, so such cases become one
    // stretched quad.
    if (tileW <= 0.0f || tileH <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) {
        GenerateSimple(vh, r, uv);
        return;
    }
    double count = std::ceil(r.width / tileW) * std::ceil(r.height / tileH);
    if (count > MAX_TILES) {
        // The excess is shared by both sides, so tiles keep their proportions: 16384 tiles are 4
        // times the limit, giving a factor of 2 times 1.01, or 2.02.
        float grow = static_cast<float>(std::sqrt(count / MAX_TILES)) * 1.01f;
        tileW *= grow;
        tileH *= grow;
    }
    for (float y0 = r.yMin(); y0 < r.yMax(); y0 += tileH) {
        float y1 = std::min(y0 + tileH, r.yMax());
        // The last row and column are cut at the rectangle's edge and their UVs with them: with
        // tiles of 40 in a width of 100, the third is 20 wide and shows half the sprite.
        float v1 = uv.y + (uv.w - uv.y) * (y1 - y0) / tileH;
        for (float x0 = r.xMin(); x0 < r.xMax(); x0 += tileW) {
            float x1 = std::min(x0 + tileW, r.xMax());
            float u1 = uv.x + (uv.z - uv.x) * (x1 - x0) / tileW;
            AddQuad(vh, {x0, y0}, {x1, y1}, {uv.x, uv.y}, {u1, v1}, color());
        }
    }
}

void Image::GenerateFilled(VertexHelper& vh, const Rect& r, const Vector4& uv) const {
    if (_fillAmount <= 0.0f) return;
    if (_fillMethod == FillMethod::Horizontal || _fillMethod == FillMethod::Vertical) {
        Vector2 min = r.min(), max = r.max();
        Vector2 uvMin{uv.x, uv.y}, uvMax{uv.z, uv.w};
        int axis = _fillMethod == FillMethod::Horizontal ? 0 : 1;
        // One code path serves both directions by indexing x as axis 0 and y as axis 1.
        float length = max[axis] - min[axis];
        float uvLength = uvMax[axis] - uvMin[axis];
        // The UVs are cut by the same share as the rectangle, so the picture is revealed, not
        // squeezed. A width of 200 at amount 0.25 keeps the last 50 units here, and the first 50
        // for any other origin.
        if (_fillOrigin == 1) {  // from the right or top edge
            min[axis] = max[axis] - length * _fillAmount;
            uvMin[axis] = uvMax[axis] - uvLength * _fillAmount;
        } else {
            max[axis] = min[axis] + length * _fillAmount;
            uvMax[axis] = uvMin[axis] + uvLength * _fillAmount;
        }
        AddQuad(vh, min, max, uvMin, uvMax, color());
        return;
    }
    GenerateRadial(vh, r, uv);
}

void Image::GenerateRadial(VertexHelper& vh, const Rect& r, const Vector4& uv) const {
    // The fan does not pass through AddQuad, so an empty rectangle is stopped here.
    if (r.width <= 0.0f || r.height <= 0.0f) return;
    Sweep sweep = RadialSweep(_fillMethod, _fillOrigin, _fillClockwise, _fillAmount);
    std::vector<Vector2> outline = SweepOutline(sweep);
    auto vertexAt = [&](Vector2 unit) {
        return UIVertex{{r.x + unit.x * r.width, r.y + unit.y * r.height, 0.0f},
                        color(),
                        {uv.x + unit.x * (uv.z - uv.x), uv.y + unit.y * (uv.w - uv.y)}};
    };
    // Indices count from the vertices already in the helper, so the fan also works when the mesh
    // is not empty.
    int centre = vh.currentVertCount();
    vh.AddVert(vertexAt(sweep.centre));
    for (Vector2 point : outline) vh.AddVert(vertexAt(point));
    // Each neighbouring pair of outline points forms a triangle with the centre: the four points
    // of a half-filled Radial360 give three triangles.
    for (int i = 0; i + 1 < static_cast<int>(outline.size()); ++i) {
        vh.AddTriangle(centre, centre + 1 + i, centre + 2 + i);
    }
}

void Image::VisitFields(FieldVisitor& v) {
    MaskableGraphic::VisitFields(v);
    VisitSpriteField(v, "sprite", _sprite);
    Visit(v, "imageType", _type);  // "type" names the component class in data
    Visit(v, "preserveAspect", _preserveAspect);
    Visit(v, "fillCenter", _fillCenter);
    Visit(v, "fillMethod", _fillMethod);
    Visit(v, "fillAmount", _fillAmount);
    Visit(v, "fillClockwise", _fillClockwise);
    Visit(v, "fillOrigin", _fillOrigin);
    Visit(v, "pixelsPerUnitMultiplier", _pixelsPerUnitMultiplier);
    // Reading fills the members past their setters, so the same limits are applied again; the
    // generators and PixelScale rely on them.
    if (v.reading()) {
        _fillAmount = Mathf::Clamp01(_fillAmount);
        _pixelsPerUnitMultiplier = std::max(_pixelsPerUnitMultiplier, 0.01f);
    }
}
