#pragma once
#include <engine/core/GameObject.h>

namespace Vantu::Entities {

/// Plays or stops an effect object (a stand-in for a particle system: it is
/// shown while it plays). Playing it again starts it over. Null is skipped.
// STAND-IN: particle systems (the engine has none yet)
inline void SetEffectPlaying(GameObject* effect, bool playing) {
    if (effect == nullptr) return;
    if (playing) effect->SetActive(false);
    effect->SetActive(playing);
}

}  // namespace Vantu::Entities
