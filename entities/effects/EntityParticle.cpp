/*
 * Plays and stops the particle systems found once in Awake under an entity. Play starts only the
 * first one and can arm a single delayed stop, while Stop cancels that tween and clears every
 * cached system.
 */
#include "entities/effects/EntityParticle.h"

#include "core/services/tweens/TweenExtensions.h"

#include <engine/particles/ParticleSystem.h>

namespace Vantu::Entities {

void EntityParticle::Awake() {
    Entity::Awake();
    _particleSystem = GetComponentInChildren<::ParticleSystem>(true);
    for (::ParticleSystem* system : GetComponentsInChildren<::ParticleSystem>(true)) _allParticleSystems.emplace_back(system);
}

void EntityParticle::Play(float time) {
    ::ParticleSystem* system = _particleSystem.Get();
    if (system == nullptr) return;
    // A pending stop must go before the replay: after Play(2) and then Play(-1), the surviving
    // tween would still cut the second run short.
    if (_stopTween) _stopTween->Stop();
    _stopTween = nullptr;
    system->Play();
    if (time <= 0.0f) return;
    Ref<EntityParticle> self(this);
    _stopTween = TweenExtensions::TweenDelay(this, time);
    _stopTween->OnComplete([self] {
        if (EntityParticle* particle = self.Get()) {
            if (::ParticleSystem* played = particle->_particleSystem.Get()) played->Stop();
        }
    });
}

void EntityParticle::Stop() {
    if (_stopTween) _stopTween->Stop();
    _stopTween = nullptr;
    for (const Ref<::ParticleSystem>& system : _allParticleSystems) {
        if (::ParticleSystem* each = system.Get()) each->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
    }
}

}  // namespace Vantu::Entities
