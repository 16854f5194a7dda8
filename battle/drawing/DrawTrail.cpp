/*
 * Runs a pooled stroke trail on a countdown: a take from the pool restores the look captured in
 * Awake, each SetPosition refills the timer from the line's trail time, and Update drains it until
 * the trail returns itself. Awake has to run before the first take, since the reset reads the
 * alpha keys and dot scale stored there. Stop only animates the shrink; the return to the pool
 * still comes from the countdown.
 */
#include "battle/drawing/DrawTrail.h"

#include "core/services/tweens/TweenExtensions.h"
#include "core/types/ArmyDrawSettings.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/loop/Time.h>
#include <engine/render/SpriteRenderer.h>
#include <engine/render/TrailRenderer.h>
#include <engine/serialization/FieldVisitor.h>

#include <cstddef>

namespace Vantu {

VANTU_DEFINE_FIELDS(DrawTrail, Element, _yOffset, _startPointRenderer, _disappearCurve, _defaultColor,
                    _defaultPointColor, _trailRenderer)

TrailRenderer* DrawTrail::Line() const { return _trailRenderer.Get(); }

SpriteRenderer* DrawTrail::StartPoint() const { return _startPointRenderer.Get(); }

void DrawTrail::Awake() {
    Element::Awake();
    // What the template looks like; colours are applied on top of it later.
    if (TrailRenderer* line = Line()) _defaultAphaKeys = line->colorGradient.alphaKeys();
    if (SpriteRenderer* dot = StartPoint()) {
        _defaultPointApha = dot->color().a;
        _defaultPointScale = dot->transform()->localScale();
    }
}

void DrawTrail::OnTakeFromPool() {
    Element::OnTakeFromPool();
    ++_useCount;
    ApplyShrink(1.0f);
    if (TrailRenderer* line = Line()) {
        line->Clear();
        // The grey trail's alpha builds on the keys it finds: start each use
        // from the template's, so a copy used many times looks like a new one.
        line->colorGradient.SetKeys(line->colorGradient.colorKeys(), _defaultAphaKeys);
    }
    _destructTimeMultiplier = 1.0f;
    _destructTime = TrailTime();
}

void DrawTrail::SetPosition(Vector3 position, float timeMultiplier) {
    _destructTimeMultiplier = timeMultiplier;
    transform()->SetPosition(position + Vector3::up() * _yOffset);
    _destructTime = TrailTime();
}

void DrawTrail::Stop() {
    if (!gameObject()->activeInHierarchy()) return;
    if (_stopTween) _stopTween->Stop();
    // The shrink lasts exactly as long as the countdown restarted below: with a trail time of 1
    // and a multiplier of 2 both take half a second, so the trail vanishes as it goes back.
    const float duration = TrailTime() / _destructTimeMultiplier;
    _stopTween = TweenExtensions::TweenTo01(this, duration, [this](float t) {
        // Without curve keys the shrink is linear.
        const float eased = _disappearCurve.keys().empty() ? t : _disappearCurve.Evaluate(t);
        ApplyShrink(1.0f - eased);
    });
    _destructTime = TrailTime();
}

void DrawTrail::ApplyColor(const ArmyDrawSettings& settings) {
    ApplyColor(settings.DrawTrailColor, settings.DrawTrailColor);
}

void DrawTrail::ApplyColor(Color trailColor, Color pointColor) {
    TrailRenderer* line = Line();
    std::vector<GradientAlphaKey> alphaKeys = _defaultAphaKeys;
    if (pointColor == _defaultPointColor) {
        // Starts from the line's present keys, not the captured ones: a captured alpha of 0.5
        // becomes 0.25 on a fresh trail, and a second call in the same use would make it 0.125.
        if (line != nullptr) alphaKeys = line->colorGradient.alphaKeys();
        for (std::size_t i = 0; i < alphaKeys.size() && i < _defaultAphaKeys.size(); ++i) {
            alphaKeys[i].alpha *= _defaultAphaKeys[i].alpha;
        }
    } else {
        pointColor.a = _defaultPointApha;
    }
    if (SpriteRenderer* dot = StartPoint()) dot->SetColor(pointColor);
    if (line == nullptr) return;
    std::vector<GradientColorKey> colorKeys = line->colorGradient.colorKeys();
    // A gradient without colour keys gets one at time 0, so the loop below has something to tint.
    if (colorKeys.empty()) colorKeys.emplace_back(trailColor, 0.0f);
    for (GradientColorKey& key : colorKeys) key.color = trailColor;
    line->colorGradient.SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void DrawTrail::Update() {
    _destructTime -= Time::deltaTime() * _destructTimeMultiplier;
    // With no line the trail time is 0, so the first update with a positive delta returns the
    // trail.
    if (_destructTime < 0.0f) ReturnToPool();
}

void DrawTrail::ApplyShrink(float value) {
    if (SpriteRenderer* dot = StartPoint()) dot->transform()->SetLocalScale(_defaultPointScale * value);
    if (TrailRenderer* line = Line()) line->widthMultiplier = value;
}

float DrawTrail::TrailTime() const {
    const TrailRenderer* line = Line();
    return line != nullptr ? line->time : 0.0f;
}

}  // namespace Vantu
