#include "entities/effects/ParticlePoolable.h"

#include "core/app/Services.h"
#include "core/services/tweens/TweenExtensions.h"
#include "core/services/tweens/TweensHost.h"
#include "entities/mortal/MortalEntity.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/loop/Time.h>
#include <engine/loop/Waits.h>
#include <engine/particles/ParticleSystem.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(ParticlePoolable, Element, _lifeTime, _stopAfterDeath)

void ParticlePoolable::Awake() {
    Element::Awake();
    _particleSystem = GetComponentInChildren<::ParticleSystem>(true);
}

void ParticlePoolable::OnTakeFromPool() {
    Element::OnTakeFromPool();
    ++_use;
    _taken = true;
    _currentLifeTime = _lifeTime;
    _target = nullptr;
    if (::ParticleSystem* system = _particleSystem.Get()) {
        // From the top of its cycle, with nothing left over from the last use.
        system->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
        system->Play();
    }
    StopRoutine(_play);
    if (gameObject()->activeInHierarchy()) _play = StartRoutine(PlayRoutine());
}

void ParticlePoolable::OnReturnedToPool() {
    _taken = false;
    Element::OnReturnedToPool();
}

void ParticlePoolable::OnDisable() {
    Element::OnDisable();
    if (!_taken) return;
    Pool* pool = GetPool();
    if (pool == nullptr || !pool->ContainsElement(this)) return;
    ITweenable* host = Services::TweensHost();
    if (host == nullptr) return;  // a bare world: the copy stays taken until its pool is cleared
    Ref<ParticlePoolable> self(this);
    const int use = _use;
    TweenExtensions::TweenDelay(host, RETURN_AFTER_HIDDEN)->OnComplete([self, use] {
        ParticlePoolable* effect = self.Get();
        // Already back, or taken again meanwhile: nothing to do.
        if (effect != nullptr && effect->_taken && effect->_use == use) effect->ReturnToPool();
    });
}

void ParticlePoolable::SetLifeTime(float lifeTime) {
    _currentLifeTime = lifeTime;
    Reset();
}

void ParticlePoolable::ConnectTo(MortalEntity* target, Vector3 offset) {
    _target = target;
    _offset = offset;
}

Routine ParticlePoolable::PlayRoutine() {
    co_await NextFrame{};
    Reset();
    do {
        _playTime += Time::deltaTime();
        if (MortalEntity* target = _target.Get()) {
            transform()->SetPosition(target->Position() + _offset);
            if (_stopAfterDeath && !target->IsAlive()) break;
        }
        co_await NextFrame{};
    } while (_playTime < _currentLifeTime);

    ::ParticleSystem* system = _particleSystem.Get();
    // The particles already emitted play out while the effect waits.
    if (system != nullptr) system->Stop();
    // Also without particles, so that what the effect switched on (a damage
    // zone) is off before it sleeps.
    OnEffectEnded();
    if (system != nullptr) co_await WaitForSeconds{GetExtraLifetime()};
    ReturnToPool();
}

}  // namespace Vantu::Entities
