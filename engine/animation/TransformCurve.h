#pragma once
#include <engine/math/Vector3.h>

#include <array>
#include <string>
#include <vector>

class FieldVisitor;

/// Which local value of a transform a curve poses.
enum class TransformCurveProperty { LocalEulerAngles, LocalPosition, LocalScale };

/// A clip's curve for one local value of one transform: "path" relative to
/// the animator's object ("" for that object itself, "Body/RightArm" for a
/// descendant), "property" ("localEulerAngles", "localPosition" or
/// "localScale") and "keys" [[time, x, y, z], ...] in seconds of the clip,
/// linear between keys and held at the first and last key outside them.
struct TransformCurve {
    std::string path;
    TransformCurveProperty property = TransformCurveProperty::LocalPosition;
    std::vector<std::array<float, 4>> keys;

    /// The value at `time` seconds (zero without keys).
    Vector3 Evaluate(float time) const;
    void VisitFields(FieldVisitor& visitor);
};
