/*
 * Turns rounded rectangles and ellipses into triangles. Each OnPopulateMesh cuts its outline into
 * a list of points, then passes the list to the shared helpers: a fan fills it, a band between two
 * lists makes a hollow shape, and a second band outside fades out for the blur. Lists joined in a
 * band must match point for point, so each shape takes its inner, outer and grown lists from the
 * same generator. The setters only store a value and mark the vertices dirty when it changes.
 */
#include <engine/ui/Shape.h>

#include <engine/math/Mathf.h>
#include <engine/serialization/FieldVisitor.h>

#include <algorithm>
#include <cmath>

void Shape::SetBlur(float blur) {
    // Clamped before the comparison, so setting -3 on a shape without blur counts as no change.
    blur = std::max(blur, 0.0f);
    if (_blur == blur) return;
    _blur = blur;
    SetVerticesDirty();
}

void Shape::AddBand(VertexHelper& vh, const std::vector<Vector2>& inner, const std::vector<Vector2>& outer,
                    const Color& innerColor, const Color& outerColor, bool closed) {
    // Surplus points of the longer list are ignored, and fewer than two pairs add nothing.
    std::size_t n = std::min(inner.size(), outer.size());
    if (n < 2) return;
    // The helper may already hold vertices, as when a fringe follows a fill, so the indices are
    // offset by its count.
    int start = vh.currentVertCount();
    for (std::size_t i = 0; i < n; ++i) vh.AddVert({inner[i].x, inner[i].y, 0.0f}, innerColor, {0.0f, 0.0f});
    for (std::size_t i = 0; i < n; ++i) vh.AddVert({outer[i].x, outer[i].y, 0.0f}, outerColor, {1.0f, 1.0f});
    int count = static_cast<int>(n);
    int segments = closed ? count : count - 1;
    for (int i = 0; i < segments; ++i) {
        // The modulo matters only for the last segment of a closed band: with 4 points and start
        // 0, i = 3 joins inner 3 and 0 to outer 7 and 4.
        int next = (i + 1) % count;
        int a = start + i, b = start + next, c = start + count + next, d = start + count + i;
        vh.AddTriangle(a, d, c);
        vh.AddTriangle(c, b, a);
    }
}

void Shape::AddFan(VertexHelper& vh, Vector2 centre, const std::vector<Vector2>& outline, bool closed) const {
    int first = vh.currentVertCount();
    vh.AddVert({centre.x, centre.y, 0.0f}, color(), {0.5f, 0.5f});
    for (Vector2 p : outline) vh.AddVert({p.x, p.y, 0.0f}, color(), {0.0f, 0.0f});
    // An empty outline gives 0 or -1 segments, so the loop and its modulo by n never run; only the
    // centre vertex is added.
    int n = static_cast<int>(outline.size());
    int segments = closed ? n : n - 1;
    for (int i = 0; i < segments; ++i) vh.AddTriangle(first, first + 1 + i, first + 1 + (i + 1) % n);
}

void Shape::AddFringe(VertexHelper& vh, const std::vector<Vector2>& outline, const std::vector<Vector2>& grown,
                      bool closed) const {
    // Only alpha changes across the fringe, so the edge fades without shifting in hue.
    Color faded = color();
    faded.a = 0.0f;
    AddBand(vh, outline, grown, color(), faded, closed);
}

void Shape::VisitFields(FieldVisitor& v) {
    MaskableGraphic::VisitFields(v);
    Visit(v, "blur", _blur);
    // Reading writes the field directly, past SetBlur, so the lower bound is applied again.
    if (v.reading()) _blur = std::max(_blur, 0.0f);
}

void RoundedRectangle::SetRadius(float radius) {
    if (_radius == radius) return;
    // Stored unclamped: the limit depends on the rectangle, so OnPopulateMesh applies it at each
    // build and a large radius returns when the rectangle grows.
    _radius = radius;
    SetVerticesDirty();
}

void RoundedRectangle::SetThickness(float thickness) {
    if (_thickness == thickness) return;
    _thickness = thickness;
    SetVerticesDirty();
}

std::vector<Vector2> RoundedRectangle::Outline(const Rect& r, float radius) {
    float rad = Mathf::Clamp(radius, 0.0f, std::min(r.width, r.height) / 2.0f);
    const Vector2 centres[4] = {
        {r.xMax() - rad, r.yMin() + rad},  // bottom right, -90..0
        {r.xMax() - rad, r.yMax() - rad},  // top right, 0..90
        {r.xMin() + rad, r.yMax() - rad},  // top left, 90..180
        {r.xMin() + rad, r.yMin() + rad},  // bottom left, 180..270
    };
    std::vector<Vector2> points;
    points.reserve(4 * (CORNER_SEGMENTS + 1));
    for (int corner = 0; corner < 4; ++corner) {
        float from = -90.0f + 90.0f * static_cast<float>(corner);
        // Both ends of the arc are included, and the straight edges are the gaps between one
        // corner's last point and the next one's first. A radius of 0 repeats the corner point 9
        // times, which keeps the count at 36 for AddBand.
        for (int s = 0; s <= CORNER_SEGMENTS; ++s) {
            float a = (from + 90.0f * static_cast<float>(s) / CORNER_SEGMENTS) * Mathf::Deg2Rad;
            points.push_back({centres[corner].x + std::cos(a) * rad, centres[corner].y + std::sin(a) * rad});
        }
    }
    return points;
}

void RoundedRectangle::OnPopulateMesh(VertexHelper& vh) {
    Rect r = GetPixelAdjustedRect();
    if (r.width <= 0.0f || r.height <= 0.0f) return;
    // Clamped here as well as in Outline because the inner and blurred radii derive from it:
    // radius 10 in 100 x 12 becomes 6, so thickness 2 gives 4 inside and blur 3 gives 9 outside.
    float rad = Mathf::Clamp(_radius, 0.0f, std::min(r.width, r.height) / 2.0f);
    std::vector<Vector2> outer = Outline(r, rad);
    float half = std::min(r.width, r.height) / 2.0f;
    // From half the shorter side on, the inset rectangle would have no area left, so the shape is
    // filled.
    if (_thickness <= 0.0f || _thickness >= half) {
        AddFan(vh, r.center(), outer, true);
    } else {
        Rect inset = Rect::MinMaxRect(r.xMin() + _thickness, r.yMin() + _thickness, r.xMax() - _thickness,
                                      r.yMax() - _thickness);
        AddBand(vh, Outline(inset, std::max(rad - _thickness, 0.0f)), outer, color(), color(), true);
    }
    if (_blur > 0.0f) {
        Rect grown = Rect::MinMaxRect(r.xMin() - _blur, r.yMin() - _blur, r.xMax() + _blur, r.yMax() + _blur);
        AddFringe(vh, outer, Outline(grown, rad + _blur), true);
    }
}

void RoundedRectangle::VisitFields(FieldVisitor& v) {
    Shape::VisitFields(v);
    Visit(v, "radius", _radius);
    Visit(v, "thickness", _thickness);
}

void Circle::SetFillAmount(float amount) {
    amount = Mathf::Clamp01(amount);
    if (_fillAmount == amount) return;
    _fillAmount = amount;
    SetVerticesDirty();
}

void Circle::SetThickness(float thickness) {
    if (_thickness == thickness) return;
    _thickness = thickness;
    SetVerticesDirty();
}

void Circle::OnPopulateMesh(VertexHelper& vh) {
    Rect r = GetPixelAdjustedRect();
    if (_fillAmount <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) return;
    Vector2 c = r.center();
    Vector2 radii{r.width / 2.0f, r.height / 2.0f};
    // Segments shrink with the fill: 0.25 gives 16, and a sliver of 0.001 still gets 1.
    int steps = std::max(1, static_cast<int>(std::ceil(SEGMENTS * _fillAmount)));
    auto ring = [&](Vector2 rad) {
        std::vector<Vector2> points;
        for (int s = 0; s <= steps; ++s) {
            float turned = 360.0f * _fillAmount * static_cast<float>(s) / static_cast<float>(steps);
            // Angles fall from 90 degrees, hence clockwise from the top: at fill 0.25 the last
            // point has turned 90 and lies at angle 0, on the right.
            float a = (90.0f - turned) * Mathf::Deg2Rad;
            points.push_back({c.x + std::cos(a) * rad.x, c.y + std::sin(a) * rad.y});
        }
        return points;
    };
    std::vector<Vector2> outer = ring(radii);
    if (_thickness <= 0.0f || _thickness >= std::min(radii.x, radii.y)) {
        // Left open even at full fill, where the last point has turned 360 degrees and meets the
        // first.
        AddFan(vh, c, outer, false);
    } else {
        AddBand(vh, ring({radii.x - _thickness, radii.y - _thickness}), outer, color(), color(), false);
    }
    // The fringe follows the arc only, not the straight sides of a partial pie.
    if (_blur > 0.0f) AddFringe(vh, outer, ring({radii.x + _blur, radii.y + _blur}), false);
}

void Circle::VisitFields(FieldVisitor& v) {
    Shape::VisitFields(v);
    Visit(v, "fillAmount", _fillAmount);
    Visit(v, "thickness", _thickness);
    if (v.reading()) _fillAmount = Mathf::Clamp01(_fillAmount);
}
