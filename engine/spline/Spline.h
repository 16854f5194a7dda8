#pragma once
#include <engine/core/Behaviour.h>
#include <engine/math/Vector3.h>

#include <vector>

/// How a spline passes from one knot to the next.
enum class SplineMode { Linear = 0, CatmullRom = 1 };

/// A curve through knots given in the object's local space: straight
/// segments, or a Catmull-Rom curve that passes through every knot. A
/// closed spline also joins the last knot back to the first. Sampling is by
/// distance along the curve, measured in local units (the object's scale
/// stretches the curve in the world, not the distances), over a length
/// table rebuilt whenever the knots, the mode or the closed flag change.
/// It has no per-frame work; disabling it changes nothing in sampling.
///
/// Serialized fields: "knots" (list of local positions), "closed" (false),
/// "mode" (CatmullRom).
class Spline : public Behaviour {
public:
    std::vector<Vector3> knots;
    bool closed = false;
    SplineMode mode = SplineMode::CatmullRom;

    /// The curve's length in local units; 0 with fewer than two knots.
    float length() const;
    /// The local point at `distance` along the curve, clamped to [0, length]
    /// (wrapped round for a closed spline). The first knot (or the origin
    /// without knots) when the curve has no length.
    Vector3 GetLocalPointAtDistance(float distance) const;
    /// The same point in world space.
    Vector3 GetPointAtDistance(float distance) const;

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "Spline"; }

protected:
    void Awake() override;

private:
    /// Samples a segment is cut into for the length table.
    static constexpr int SAMPLES_PER_SEGMENT = 16;

    int SegmentCount() const;
    Vector3 Knot(int index) const;
    Vector3 SegmentPoint(int segment, float t) const;
    void UpdateTable() const;

    // The table: sampled points and the distance along the curve to each.
    mutable std::vector<Vector3> _samples;
    mutable std::vector<float> _distances;
    // What the table was built from.
    mutable std::vector<Vector3> _tableKnots;
    mutable bool _tableClosed = false;
    mutable SplineMode _tableMode = SplineMode::CatmullRom;
    mutable bool _tableBuilt = false;
};

/// Registers the spline component. Idempotent.
void RegisterSplineTypes();
