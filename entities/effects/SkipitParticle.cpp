/*
 * Fills the label of a pooled "-N" popup and animates its scale with one tween sequence, which
 * each Init replaces.
 */
#include "entities/effects/SkipitParticle.h"

#include "core/services/tweens/TweenExtensions.h"

#include <engine/core/Transform.h>
#include <engine/math/Mathf.h>
#include <engine/math/Vector3.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/Text.h>

#include <string>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(SkipitParticle, ParticlePoolable, _minusText)

void SkipitParticle::Init(int count) {
    if (Text* label = _minusText.Get()) label->SetText("-" + std::to_string(count));
    SetLabelScale(0.0f);
    // A copy used again may still have its old sequence running, and two sequences would fight
    // over the same scale.
    if (_showTween) _showTween->Stop();
    // The label stays at scale 0 for 0.2 seconds, then the scale runs from 1 down to 0 over 0.3,
    // so a value of 0.25 gives 0.75.
    _showTween = TweenExtensions::TweenSequence(
        this, {TweenExtensions::TweenDelay(this, SHOW_DELAY),
               TweenExtensions::TweenTo01(this, SHRINK_DURATION,
                                          [this](float value) { SetLabelScale(1.0f - Mathf::Clamp01(value)); })});
}

::RectTransform* SkipitParticle::RectTransform() {
    if (_rectTransform.Get() == nullptr) _rectTransform = dynamic_cast<::RectTransform*>(transform());
    return _rectTransform.Get();
}

void SkipitParticle::SetLabelScale(float scale) {
    if (Text* label = _minusText.Get()) label->transform()->SetLocalScale(Vector3::one() * scale);
}

}  // namespace Vantu::Entities
