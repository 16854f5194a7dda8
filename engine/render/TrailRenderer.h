#pragma once
#include <engine/math/Gradient.h>
#include <engine/math/Vector3.h>
#include <engine/render/Renderer.h>

#include <vector>

/// The streak behind a moving object. Headless nothing is drawn: it keeps
/// the points its object passed through during the last `time` seconds
/// (one each frame the object moved at least `minVertexDistance`), so that
/// code and tests can read the trail back and clear it.
///
/// Serialized fields (beside the renderer's): "time", "minVertexDistance",
/// "widthMultiplier", "emitting".
class TrailRenderer : public Renderer {
public:
    /// Only LateUpdate, where the trail takes its new point, is called.
    TrailRenderer() { SetIdleFrameHooks(UPDATE_HOOK | FIXED_UPDATE_HOOK); }

    /// Seconds a point stays on the trail.
    float time = 5.0f;
    float minVertexDistance = 0.1f;
    float widthMultiplier = 1.0f;
    bool emitting = true;
    Gradient colorGradient;

    /// Drops every point: a trail moved elsewhere draws no streak from its old place.
    void Clear() { _points.clear(); }
    int positionCount() const { return static_cast<int>(_points.size()); }
    Vector3 GetPosition(int index) const { return _points[static_cast<std::size_t>(index)].position; }

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "TrailRenderer"; }

protected:
    void LateUpdate() override;

private:
    struct Point {
        Vector3 position;
        float stamp;
    };
    std::vector<Point> _points;
};
