#pragma once
#include <engine/core/GameObject.h>
#include <engine/particles/ParticleSystem.h>

namespace Vantu::Entities {

/// Plays or stops an effect object: playing shows it and starts every
/// particle system in it over from the top; stopping ends their emission and
/// lets the particles already out play to their end. An effect object with
/// no particle system is simply shown while it plays. Null is skipped.
inline void SetEffectPlaying(GameObject* effect, bool playing) {
    if (effect == nullptr) return;
    ParticleSystem* system = effect->GetComponentInChildren<ParticleSystem>(true);
    if (playing) {
        effect->SetActive(true);
        if (system == nullptr) return;
        system->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
        system->Play();
        return;
    }
    if (system != nullptr) {
        system->Stop();
    } else {
        effect->SetActive(false);
    }
}

}  // namespace Vantu::Entities
