#include "entities/effects/SkipitParticle.h"

#include "core/app/Services.h"
#include "core/services/tweens/TweenExtensions.h"
#include "core/services/tweens/TweensHost.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/loop/Waits.h>
#include <engine/math/Mathf.h>
#include <engine/math/Vector3.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/Text.h>

#include <string>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(SkipitParticle, Element, _minusText)

void SkipitParticle::OnTakeFromPool() {
    Element::OnTakeFromPool();
    ++_use;
    _taken = true;
    StopRoutine(_lifetime);
    // Placed under a hidden parent it cannot run; like every pooled effect it
    // then waits for its next use.
    if (gameObject()->activeInHierarchy()) _lifetime = StartRoutine(ReturnAfterLifetime());
}

void SkipitParticle::OnReturnedToPool() {
    _taken = false;
    Element::OnReturnedToPool();
}

void SkipitParticle::OnDisable() {
    Element::OnDisable();
    if (!_taken) return;
    ITweenable* host = Services::TweensHost();
    if (host == nullptr) return;  // a bare world: the copy stays taken until its pool is cleared
    Ref<SkipitParticle> self(this);
    const int use = _use;
    TweenExtensions::TweenDelay(host, RETURN_AFTER_HIDDEN)->OnComplete([self, use] {
        SkipitParticle* particle = self.Get();
        // Already back (its own return hid it), or taken again meanwhile: nothing to do.
        if (particle != nullptr && particle->_taken && particle->_use == use) particle->ReturnToPool();
    });
}

void SkipitParticle::Init(int count) {
    if (Text* label = _minusText.Get()) label->SetText("-" + std::to_string(count));
    SetLabelScale(0.0f);
    if (_showTween) _showTween->Stop();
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

Routine SkipitParticle::ReturnAfterLifetime() {
    co_await WaitForSeconds(LIFE_TIME);
    ReturnToPool();
}

}  // namespace Vantu::Entities
