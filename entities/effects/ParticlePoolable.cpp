#include "entities/effects/ParticlePoolable.h"

#include "entities/mortal/MortalEntity.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/loop/Time.h>
#include <engine/loop/Waits.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(ParticlePoolable, Element, _lifeTime, _stopAfterDeath)

void ParticlePoolable::OnTakeFromPool() {
    Element::OnTakeFromPool();
    _currentLifeTime = _lifeTime;
    _target = nullptr;
    StopRoutine(_play);
    if (gameObject()->activeInHierarchy()) _play = StartRoutine(PlayRoutine());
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
    while (_playTime < _currentLifeTime) {
        _playTime += Time::deltaTime();
        if (MortalEntity* target = _target.Get()) {
            transform()->SetPosition(target->Position() + _offset);
            if (_stopAfterDeath && !target->IsAlive()) break;
        }
        co_await NextFrame{};
    }
    OnEffectEnded();
    co_await WaitForSeconds{GetExtraLifetime()};
    ReturnToPool();
}

}  // namespace Vantu::Entities
