/*
 * Ages the trail and extends it once per late update, and serializes its settings but not its
 * points.
 */
#include <engine/render/TrailRenderer.h>

#include <engine/core/Transform.h>
#include <engine/loop/Time.h>
#include <engine/serialization/FieldVisitor.h>

#include <algorithm>

void TrailRenderer::LateUpdate() {
    const float now = Time::time();
    // Points are appended in time order, so the expired ones form a prefix. With time 5 at now 12,
    // stamp 7 goes and 7.5 stays.
    auto expired = std::find_if(_points.begin(), _points.end(), [&](const Point& p) { return now - p.stamp < time; });
    _points.erase(_points.begin(), expired);
    // Checked after expiry, so a trail that stopped emitting still fades.
    if (!emitting) return;
    const Vector3 position = transform()->position();
    const bool moved = _points.empty() ||
                       (position - _points.back().position).sqrMagnitude() >= minVertexDistance * minVertexDistance;
    if (moved) _points.push_back({position, now});
}

void TrailRenderer::VisitFields(FieldVisitor& v) {
    Renderer::VisitFields(v);
    Visit(v, "time", time);
    Visit(v, "minVertexDistance", minVertexDistance);
    Visit(v, "widthMultiplier", widthMultiplier);
    Visit(v, "emitting", emitting);
    Visit(v, "colorGradient", colorGradient);
}
