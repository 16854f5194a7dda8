/*
 * Moves a dying host's body in a short hop and then damages what is around it. The hop and the
 * base delay are separate tweens of the same length, so the blast is centred about where the body
 * lands.
 */
#include "entities/skills/DeathExplosionSkill.h"

#include "core/services/tweens/TweenExtensions.h"
#include "entities/combat/SplashAttack.h"
#include "entities/effects/CombatParticles.h"
#include "entities/mortal/MortalEntity.h"
#include "entities/skills/SkillEffects.h"

#include <engine/math/Random.h>
#include <engine/serialization/FieldVisitor.h>

#include <algorithm>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(DeathExplosionSkill, DeathEffectSkill, _damageFactor, _damageRadius, _maxOffsetAngle, _flyOffset)

void DeathExplosionSkill::StartEffect() {
    DeathEffectSkill::StartEffect();
    MortalEntity* host = GetMortalEntity();
    if (host == nullptr) return;
    const Vector3 start = host->Position();
    // Maps a random 0 to 1 onto both sides of forward: with a limit of 90, a value of 0.75 turns
    // 45 degrees and 0.25 turns -45.
    const float turn = _maxOffsetAngle * (2.0f * Random::value() - 1.0f);
    const Vector3 direction = Quaternion::Euler(0.0f, turn, 0.0f) * host->transform()->forward();
    // The cap makes full-length hops common: a random 0.5 gives 0.65 of the offset, 0.975 at the
    // default 1.5, while values above about 0.77 give the whole 1.5.
    const float distance = std::min(1.3f * Random::value(), 1.0f) * _flyOffset;
    const Vector3 end = start + direction * distance;
    Ref<MortalEntity> body(host);
    // A hop left from an earlier death must not pull the body against the new one.
    if (_hop != nullptr) _hop->Stop();
    _hop = TweenExtensions::TweenTo01(this, _effectDelay, [body, start, end](float value) {
        if (MortalEntity* entity = body.Get()) entity->transform()->SetPosition(Vector3::LerpUnclamped(start, end, value));
    });
    if (_hop != nullptr) _hop->SetEase(Ease::InSine);
}

void DeathExplosionSkill::ApplyEffect() {
    MortalEntity* host = GetMortalEntity();
    if (host == nullptr) return;
    SplashAttack::ApplyRadiusDamage(host, _damageRadius, _damageFactor);
    PlaySkillEffect<GyroDeathParticle>(host->Position() + Vector3::up() * 0.5f);
}

}  // namespace Vantu::Entities
