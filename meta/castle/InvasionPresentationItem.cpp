/*
 * Shows one raider by the castle. Init stores the raid, sets the avatar and starts or stops the
 * clip; from then on each Update turns the clip's progress into a uniform scale. Awake must come
 * before the first pose, because it reads the template's own scale, which every pose overwrites.
 */
#include "meta/castle/InvasionPresentationItem.h"

#include "core/managers/AvatarsManager.h"
#include "core/types/AvatarInfo.h"

#include <engine/animation/Animation.h>
#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/math/Mathf.h>
#include <engine/particles/ParticleSystem.h>
#include <engine/render/SpriteRenderer.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {
namespace {

// Share of the appear clip the raider overshoots to before it settles.
constexpr float OVERSHOOT = 0.15f;

// 0 → 1 + OVERSHOOT at two thirds of the clip → 1 at its end.
float AppearScale(float t) {
    constexpr float PEAK = 2.0f / 3.0f;
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    if (t < PEAK) {
        // Eased rise: at t = 1/3, u is 0.5 and the scale is 1.15 * 0.5 = 0.575. At the peak both
        // branches give 1.15, so the curve has no jump.
        const float u = t / PEAK;
        return (1.0f + OVERSHOOT) * u * u * (3.0f - 2.0f * u);
    }
    return Mathf::Lerp(1.0f + OVERSHOOT, 1.0f, (t - PEAK) / (1.0f - PEAK));
}

}  // namespace

VANTU_DEFINE_FIELDS(InvasionPresentationItem, Entity, _avatarSprite, _explosionEffect, _animation)

void InvasionPresentationItem::Awake() {
    if (_animation.Get() == nullptr) _animation = Ref<::Animation>(GetComponent<::Animation>());
    // Only x is read, and Pose writes it to all three axes.
    _baseScale = transform()->localScale().x;
}

void InvasionPresentationItem::Init(const Managers::InvasionData& invasionData, bool animated) {
    _invasionData = invasionData;
    if (::SpriteRenderer* sprite = _avatarSprite.Get())
        sprite->SetSpritePath(Managers::AvatarsManager::GetAvatarBySeed(invasionData.InvaderAvatarSeed).AvatarSprite);
    ::Animation* animation = _animation.Get();
    if (animated && animation != nullptr) {
        animation->Play();
    } else if (animation != nullptr) {
        animation->Stop();
    }
    // Posed at once, so the raider does not keep its former size until the next Update.
    Pose();
}

void InvasionPresentationItem::Revenged() { gameObject()->SetActive(false); }

void InvasionPresentationItem::PlayEffect() {
    if (::ParticleSystem* effect = _explosionEffect.Get()) effect->Play();
}

const std::string& InvasionPresentationItem::AvatarSpritePath() const {
    static const std::string none;
    const ::SpriteRenderer* sprite = _avatarSprite.Get();
    return sprite != nullptr ? sprite->spritePath() : none;
}

void InvasionPresentationItem::Update() { Pose(); }

void InvasionPresentationItem::Pose() {
    const ::Animation* animation = _animation.Get();
    // With no clip playing the scale is 1, the value AppearScale ends on, so the raider does not
    // jump when the clip finishes.
    float scale = 1.0f;
    if (animation != nullptr && animation->isPlaying()) {
        if (const AnimationState* state = animation->state(animation->clip())) scale = AppearScale(state->normalizedTime());
    }
    const float size = _baseScale * scale;
    transform()->SetLocalScale({size, size, size});
}

}  // namespace Vantu::Entities
