/*
 * Turns the time of a show or hide clip into the uniform scale of one shield. Show and Hide record
 * the wanted state and start the matching clip through Play. Pose then computes the scale, right
 * after each start and again on every Update, so the transform follows the clip while it runs.
 */
#include "meta/castle/ShieldPresentationItem.h"

#include <engine/animation/Animation.h>
#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/serialization/FieldVisitor.h>

#include <algorithm>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(ShieldPresentationItem, Entity, _showAnimationName, _hideAnimationName, _animation)

void ShieldPresentationItem::Awake() {
    if (_animation.Get() == nullptr) _animation = Ref<::Animation>(GetComponent<::Animation>());
    // Read before the first Pose here, which overwrites the local scale. Only x is kept, so y and
    // z take the same size.
    _baseScale = transform()->localScale().x;
    Pose();
}

void ShieldPresentationItem::Show(bool instant) {
    _shown = true;
    Play(_showAnimationName, instant);
}

void ShieldPresentationItem::Hide(bool instant) {
    _shown = false;
    Play(_hideAnimationName, instant);
}

void ShieldPresentationItem::Play(const std::string& clip, bool instant) {
    ::Animation* animation = _animation.Get();
    if (animation != nullptr && animation->Play(clip) && instant) {
        // With the time past the end, the Pose below already gives the final scale in this same
        // call.
        if (AnimationState* state = animation->state(clip)) state->SetTime(INSTANT_TIME);
    }
    Pose();
}

void ShieldPresentationItem::Update() { Pose(); }

// A clip at or past its end stands at its last pose, whatever the frame
// does with its time afterwards.
void ShieldPresentationItem::Pose() {
    float target = _shown ? 1.0f : 0.0f;
    const ::Animation* animation = _animation.Get();
    const std::string& clip = _shown ? _showAnimationName : _hideAnimationName;
    if (animation != nullptr && animation->IsPlaying(clip)) {
        if (const AnimationState* state = animation->state(clip)) {
            const float t = std::min(state->normalizedTime(), 1.0f);
            // Smoothstep, slow at both ends: t = 0.25 gives 0.0625 * 2.5 = about 0.16 when showing
            // and 0.84 when hiding.
            const float eased = t * t * (3.0f - 2.0f * t);
            target = _shown ? eased : 1.0f - eased;
        }
    }
    _scale01 = target;
    const float size = _baseScale * _scale01;
    transform()->SetLocalScale({size, size, size});
}

}  // namespace Vantu::Entities
