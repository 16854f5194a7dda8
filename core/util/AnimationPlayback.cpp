#include "core/util/AnimationPlayback.h"

#include "core/util/Debug.h"

#include <engine/animation/Animation.h>
#include <engine/core/GameObject.h>
#include <engine/loop/Time.h>

// The animation is found on the object itself at creation, never read from data.
VANTU_DEFINE_FIELDS(AnimationPlayback, Behaviour, _clipNames, VANTU_FIELD_FLAGS(_updateType, FieldFlags::EnumAsName),
                    _playAutomatically, _deltaTime)

void AnimationPlayback::Awake() {
    _animation = GetComponent<Animation>();
    Animation* animation = _animation.Get();
    if (animation == nullptr) {
        Debug::LogError("AnimationPlayback on '" + gameObject()->name() + "' needs an Animation");
        return;
    }
    // This component decides when the clips play; the animation must not start them itself.
    animation->SetPlayAutomatically(false);
    // This component's clock moves the clips; the frame must not move them too.
    animation->SetManualTime(true);
    if (_clipNames.empty() && !animation->clip().empty()) _clipNames.push_back(animation->clip());
}

void AnimationPlayback::OnEnable() {
    if (_playAutomatically) {
        Play();
    } else {
        Stop();
    }
}

void AnimationPlayback::Play() {
    if (Animation* animation = _animation.Get()) animation->Play();
}

void AnimationPlayback::Stop() {
    if (Animation* animation = _animation.Get()) animation->Stop();
}

bool AnimationPlayback::AnimationEnabled() const {
    const Animation* animation = _animation.Get();
    return animation != nullptr && animation->enabled();
}

void AnimationPlayback::Update() {
    if (!AnimationEnabled()) return;
    switch (_updateType) {
        case UpdateType::Default:
            _deltaTime = Time::deltaTime();
            break;
        case UpdateType::Unscaled:
            _deltaTime = Time::unscaledDeltaTime();
            break;
        case UpdateType::Fixed:
            return;  // FixedUpdate moves the clips
        default:
            break;  // an unknown kind from data keeps the last step
    }
    Advance(_deltaTime);
}

void AnimationPlayback::FixedUpdate() {
    if (_updateType != UpdateType::Fixed || !AnimationEnabled()) return;
    Advance(Time::fixedDeltaTime());
}

void AnimationPlayback::Advance(float step) {
    Animation* animation = _animation.Get();
    for (const std::string& name : _clipNames) {
        AnimationState* state = animation->state(name);
        if (state == nullptr || !state->enabled()) continue;
        state->SetTime(state->time() + step);
    }
    animation->Sample();
}
