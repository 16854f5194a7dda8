/*
 * Awake finds the animator, and each OnEnable writes a new random value to its "Offset" parameter,
 * drawn from one generator that the instances share.
 */
#include "core/util/AnimatorRandomOffset.h"

#include "core/util/Debug.h"

#include <engine/animation/Animator.h>
#include <engine/core/GameObject.h>
#include <engine/core/StaticSlot.h>
#include <engine/math/SeededRandom.h>

namespace {

constexpr int COSMETIC_SEED = 0x0FF5;

SeededRandom& CosmeticRandom() {
    // With a fixed seed, an object's offset depends on its turn in the order of enabling.
    static StaticSlot<SeededRandom> slot("AnimatorRandomOffset.random", SeededRandom(COSMETIC_SEED));
    return *slot;
}

}  // namespace

const int AnimatorRandomOffset::ANIMATOR_OFFSET = Animator::StringToHash("Offset");

void AnimatorRandomOffset::Awake() {
    _animator = GetComponent<Animator>();
    if (!_animator) Debug::LogError("AnimatorRandomOffset on '" + gameObject()->name() + "' needs an Animator");
}

void AnimatorRandomOffset::OnEnable() {
    Animator* animator = _animator.Get();
    // Awake has already logged the missing animator.
    if (animator == nullptr) return;
    animator->SetFloat(ANIMATOR_OFFSET, static_cast<float>(CosmeticRandom().NextDouble()));
}
