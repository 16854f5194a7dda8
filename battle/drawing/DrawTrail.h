#pragma once
#include "core/entity/Element.h"
#include "core/services/tweens/Tween.h"

#include <engine/core/Ref.h>
#include <engine/math/AnimationCurve.h>
#include <engine/math/Color.h>
#include <engine/math/Gradient.h>
#include <engine/math/Vector3.h>
#include <engine/serialization/FieldMacros.h>

#include <vector>

class SpriteRenderer;
class TrailRenderer;

namespace Vantu {

struct ArmyDrawSettings;

/// The pooled line that follows a stroke, with a dot at its head: the
/// player's drawing and the bots' wave drawer each take one per stroke and
/// move it to every new point. It goes back to its pool on its own once it
/// has received no point for its trail time (scaled by the time multiplier
/// of the last point), and a stopped trail shrinks to nothing over that time.
class DrawTrail : public Element {
public:
    int GetPoolStartElementsCount() const override { return 4; }
    /// Resets the dot's scale and the line's width, clears the line and
    /// restarts the countdown.
    void OnTakeFromPool() override;

    void SetPosition(Vector3 position) { SetPosition(position, 1.0f); }
    /// Moves the trail to `position` raised by its height offset and
    /// restarts the countdown, which then runs `timeMultiplier` times as fast.
    void SetPosition(Vector3 position, float timeMultiplier);
    /// Shrinks the dot and the line to nothing over the rest of the trail's
    /// life; nothing for a trail that is not out.
    void Stop();

    void ApplyDefaultColor() { ApplyColor(_defaultColor, _defaultPointColor); }
    void ApplyColor(const ArmyDrawSettings& settings);
    /// The line's colour keys take `trailColor`, the dot `pointColor`. The
    /// default point colour marks the grey trail, whose alpha keys are the
    /// captured ones faded by themselves; any other keeps the captured alpha
    /// keys and gives the dot its captured alpha.
    void ApplyColor(Color trailColor, Color pointColor);

    /// Counts the takes from the pool: a holder of a trail compares it with
    /// the use it took, as a trail that went back may serve someone else.
    int UseCount() const { return _useCount; }
    /// Seconds left before the trail goes back to its pool.
    float DestructTime() const { return _destructTime; }
    float DestructTimeMultiplier() const { return _destructTimeMultiplier; }
    TrailRenderer* Line() const;
    SpriteRenderer* StartPoint() const;

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "DrawTrail"; }

protected:
    void Awake() override;
    void Update() override;

private:
    void ApplyShrink(float value);
    float TrailTime() const;

    float _yOffset = 0.2f;
    Ref<SpriteRenderer> _startPointRenderer;
    AnimationCurve _disappearCurve;
    Color _defaultColor = Color::gray();
    Color _defaultPointColor = Color::gray();
    Ref<TrailRenderer> _trailRenderer;

    std::vector<GradientAlphaKey> _defaultAphaKeys;
    float _destructTime = 0.0f;
    float _defaultPointApha = 1.0f;
    float _destructTimeMultiplier = 1.0f;
    Vector3 _defaultPointScale = Vector3::one();
    TweenPtr _stopTween;
    int _useCount = 0;
};

}  // namespace Vantu
