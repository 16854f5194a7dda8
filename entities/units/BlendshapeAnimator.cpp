/*
 * Runs one routine per blend-shape key, held by key name, that moves the shape's weight along its
 * curve and then puts back the weight found at set-up. ResetRenderer has to find the mesh first,
 * since the routine works with the indices and default weights stored there. Starting a key stops
 * its earlier routine, so two routines do not write the same weight.
 */
#include "entities/units/BlendshapeAnimator.h"

#include <engine/core/GameObject.h>
#include <engine/loop/Time.h>
#include <engine/loop/Waits.h>
#include <engine/render/SkinnedMeshRenderer.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

namespace {

constexpr float FULL_WEIGHT = 100.0f;

}  // namespace

void BlendshapeKey::VisitFields(FieldVisitor& v) {
    Visit(v, "AnimationCurve", AnimationCurve);
    Visit(v, "ParentAnimation", ParentAnimation);
    Visit(v, "PlayTime", PlayTime);
    Visit(v, "KeyName", KeyName);
}

VANTU_DEFINE_FIELDS(BlendshapeAnimator, Behaviour, _blendshapeKeys, _autoPlay)

void BlendshapeAnimator::ResetRenderer() {
    // Looks through the children again, so a model swapped since the last call is picked up. The
    // stored indices belong to this mesh alone.
    _renderer = GetComponentInChildren<SkinnedMeshRenderer>(true);
    SkinnedMeshRenderer* renderer = _renderer.Get();
    if (renderer == nullptr) {
        gameObject()->SetActive(false);
        return;
    }
    for (BlendshapeKey& key : _blendshapeKeys) {
        key.BlendShapeIndex = renderer->GetBlendShapeIndex(key.KeyName);
        key.DefaultValue = renderer->GetBlendShapeWeight(key.BlendShapeIndex);
    }
}

void BlendshapeAnimator::OnEnable() {
    if (_autoPlay) Play();
}

void BlendshapeAnimator::Play() {
    for (const BlendshapeKey& key : _blendshapeKeys) Play(&key);
}

void BlendshapeAnimator::Play(int keyIndex, PlayMode playMode) {
    if (keyIndex < 0 || keyIndex >= static_cast<int>(_blendshapeKeys.size())) return;
    Play(&_blendshapeKeys[static_cast<std::size_t>(keyIndex)], playMode);
}

void BlendshapeAnimator::Play(const std::string& key, PlayMode playMode) {
    for (const BlendshapeKey& entry : _blendshapeKeys) {
        if (entry.KeyName == key) {
            Play(&entry, playMode);
            return;
        }
    }
}

// The other overloads end here. The routine keeps the pointer, so the key list must not be resized
// while a key plays.
void BlendshapeAnimator::Play(const BlendshapeKey* key, PlayMode /*playMode*/) {
    // A switched-off model (a tower's intact look once damaged) shows nothing.
    if (key == nullptr || !isActiveAndEnabled()) return;
    Stop(key->KeyName);
    _animationCoroutines[key->KeyName] = StartRoutine(KeyRoutine(key));
}

void BlendshapeAnimator::Stop(const std::string& key) {
    auto found = _animationCoroutines.find(key);
    if (found == _animationCoroutines.end()) return;
    // The handle stays in the map after the stop, which is what lets Stop() walk the map while
    // calling this method.
    StopRoutine(found->second);
    SkinnedMeshRenderer* renderer = _renderer.Get();
    if (renderer == nullptr) return;
    for (const BlendshapeKey& entry : _blendshapeKeys) {
        if (entry.KeyName == key) renderer->SetBlendShapeWeight(entry.BlendShapeIndex, 0.0f);
    }
}

void BlendshapeAnimator::Stop() {
    for (auto& [name, handle] : _animationCoroutines) Stop(name);
}

// Moves l from 0 to 1 over the play time divided by the divider: a PlayTime of 1 with a divider of
// 2 takes half a second.
Routine BlendshapeAnimator::KeyRoutine(const BlendshapeKey* key) {
    SkinnedMeshRenderer* renderer = _renderer.Get();
    if (key->BlendShapeIndex < 0 || renderer == nullptr) co_return;
    // A key of no length, or a divider of 0, has nothing to show.
    const float duration = _divider > 0.0f ? key->PlayTime / _divider : 0.0f;
    // Starting at 1 skips the loop, so the division by duration below is not reached with 0 and
    // the key goes straight to its default weight.
    float l = duration > 0.0f ? 0.0f : 1.0f;
    while (l < 1.0f) {
        l += Time::deltaTime() / duration;
        // With a parent clip of 30 frames per second and a PlayTime of 2, l = 0.5 reads the curve
        // at frame 30; without one it reads it at 0.5.
        const float t = key->ParentAnimation ? l * key->ParentAnimation->frameRate * key->PlayTime : l;
        renderer->SetBlendShapeWeight(key->BlendShapeIndex, key->AnimationCurve.Evaluate(t) * FULL_WEIGHT);
        co_await NextFrame{};
    }
    // The last step can carry l past 1, so the end weight is set outright instead of being left to
    // the curve.
    renderer->SetBlendShapeWeight(key->BlendShapeIndex, key->DefaultValue);
}

}  // namespace Vantu::Entities
