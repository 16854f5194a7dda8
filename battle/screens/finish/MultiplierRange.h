#pragma once
#include <engine/core/Ref.h>
#include <engine/math/Color.h>
#include <engine/math/Vector2.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

class GameObject;
class Image;
class RectTransform;

namespace Vantu::UI {

/// One range of the multiplier fan: the multiplier it is worth, its colour
/// and its limits in degrees of needle rotation (counter-clockwise
/// positive). The limits are exclusive: a needle exactly on one is outside.
struct MultiplierRangeData {
    /// The limits are authored within -MAX_RANGE_VALUE to MAX_RANGE_VALUE.
    static constexpr float MAX_RANGE_VALUE = 50.0f;

    float OutputMultiplier = 1.0f;
    ::Color Color = ::Color::white();
    float _minRange = 0.0f;
    float _maxRange = 0.0f;

    float MinRange() const { return _minRange; }
    float MaxRange() const { return _maxRange; }
    bool Holds(float angle) const { return _minRange < angle && angle < _maxRange; }

    friend bool operator==(const MultiplierRangeData&, const MultiplierRangeData&) = default;

    VANTU_RECORD(OutputMultiplier, Color, _minRange, _maxRange)
};

/// The view of one range: its segment (`Pivot`), its label, the highlight
/// image that brightens while the needle is over it, and the glows lit on
/// the claimed range. The scales and the highlight colour ease toward their
/// targets every frame.
struct MultiplierRangeContainer {
    /// Easing speed of the scales per second (the colour eases twice as fast).
    static constexpr float LERP_VALUE = 25.0f;
    static constexpr float ACTIVE_PIVOT_SCALE = 1.05f;
    static constexpr float ACTIVE_LABEL_SCALE = 1.4f;

    ::Color ColorActive = ::Color(1.0f, 1.0f, 1.0f, 1.0f);
    ::Color ColorDeactive = ::Color(1.0f, 1.0f, 1.0f, 0.0f);
    Ref<::RectTransform> Pivot;
    Ref<::RectTransform> Label;
    Ref<::Image> SourceHighlight;
    Ref<GameObject> SourceRangeGlow;
    Ref<GameObject> SourceLabelGlow;
    Vector2 PivotScale = Vector2(1.0f, 1.0f);
    Vector2 LabelScale = Vector2(1.0f, 1.0f);
    ::Color CurrentColor = ::Color(1.0f, 1.0f, 1.0f, 0.0f);

    /// Sets the targets of the range under the needle or of another one;
    /// the pivot's x scale target is left as authored.
    void SetTargets(bool current);
    /// Moves the pivot, label and highlight toward their targets.
    void Ease(float deltaTime);
    void SetGlows(bool shown);

    void VisitFields(FieldVisitor& visitor);
};

}  // namespace Vantu::UI
