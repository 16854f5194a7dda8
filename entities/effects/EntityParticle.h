#pragma once
#include "core/entity/Entity.h"
#include "core/services/tweens/Tween.h"

#include <engine/core/Ref.h>

#include <vector>

class ParticleSystem;

namespace Vantu::Entities {

/// A particle system that lives on an entity (its hit sparks, its stun
/// stars), played for a while or until stopped. Not pooled: it lives as long
/// as its entity.
class EntityParticle : public Entity {
public:
    // No per-frame hook: a battle holds hundreds of these.
    EntityParticle() { SetIdleFrameHooks(ALL_FRAME_HOOKS); }
    /// Plays; with `time` > 0 it stops emitting after `time` seconds (a later
    /// play replaces that stop).
    void Play(float time);
    /// Stops emitting and drops the particles, children included.
    void Stop();
    /// The first particle system in the children (this object's own first).
    ::ParticleSystem* GetParticleSystem() const { return _particleSystem.Get(); }
    /// Every particle system in the children.
    const std::vector<Ref<::ParticleSystem>>& GetAllParticleSystems() const { return _allParticleSystems; }

protected:
    void Awake() override;

private:
    Ref<::ParticleSystem> _particleSystem;
    std::vector<Ref<::ParticleSystem>> _allParticleSystems;
    TweenPtr _stopTween;
};

}  // namespace Vantu::Entities
