/*
 * Turns events of the host entity into effects. Awake finds the host and subscribes, OnDestroy
 * takes the same three handlers off again, and OnEnable restarts the hit delay and hides the
 * shield. A hit passes through OnHostHited, which checks the delay and then calls
 * PlayHitParticles, while stun and shield events go straight to their effects.
 */
#include "entities/effects/EntityParticlesContainer.h"

#include "entities/combat/AttackCommand.h"
#include "entities/effects/EntityParticle.h"
#include "entities/framework/EntityTimer.h"
#include "entities/framework/TimerExtension.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/framework/army/ArmySettings.h"
#include "entities/mortal/MortalEntity.h"

#include <engine/core/Delegate.h>
#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/particles/ParticleSystem.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(EntityParticlesContainer, Entity, HitParticles, StunParticles, ShieldParticles, UseHitPosition,
                    UseArmyColor, HitDelay)

void EntityParticlesContainer::Awake() {
    Entity::Awake();
    Host = GetComponentInParent<MortalEntity>(true);
    MortalEntity* host = Host.Get();
    if (host == nullptr) {
        // Without a host there is nothing to listen to, so the object switches itself off and
        // subscribes to nothing.
        gameObject()->SetActive(false);
        return;
    }
    host->OnHited += HANDLER(this, EntityParticlesContainer::OnHostHited);
    host->OnStunned += HANDLER(this, EntityParticlesContainer::OnHostStunned);
    host->OnShieldStateChanged += HANDLER(this, EntityParticlesContainer::OnShieldStateChanged);
}

void EntityParticlesContainer::OnDestroy() {
    if (MortalEntity* host = Host.Get()) {
        host->OnHited -= HANDLER(this, EntityParticlesContainer::OnHostHited);
        host->OnStunned -= HANDLER(this, EntityParticlesContainer::OnHostStunned);
        host->OnShieldStateChanged -= HANDLER(this, EntityParticlesContainer::OnShieldStateChanged);
    }
    Entity::OnDestroy();
}

void EntityParticlesContainer::OnEnable() {
    Entity::OnEnable();
    if (MortalEntity* host = Host.Get()) {
        // One timer object is kept across enables and started afresh each time. With HitDelay 0.5,
        // a hit 0.3 seconds after enabling shows nothing, and one at 0.6 plays and starts the next
        // wait.
        if (_hitDelay == nullptr) {
            _hitDelay = TimerExtension::StartEntityTimer(host, HitDelay, {}, false);
        } else {
            _hitDelay->Startimer(host, HitDelay, {}, false);
        }
    }
    // A shield left visible when the object was disabled must not show on the next enable, so it
    // stays off until the host reports a change.
    OnShieldStateChanged(false);
}

void EntityParticlesContainer::OnHostHited(Vector3 hitPosition, AttackCommand* attackCommand) {
    MortalEntity* host = Host.Get();
    if (host == nullptr) return;
    const bool hidden = attackCommand != nullptr && attackCommand->HideDamageFeedback;
    if (_hitDelay != nullptr && _hitDelay->GetCurrentTime() <= 0.0f && host->isActiveAndEnabled() && !hidden) {
        PlayHitParticles();
        _hitDelay->RestartTimer();
        if (EntityParticle* hit = HitParticles.Get()) {
            Transform* placed = hit->transform();
            if (UseHitPosition) placed->SetPosition(hitPosition);
            // Only the height is flattened, in the parent's space: a local position of (1.2, 0.8,
            // 0.3) becomes (1.2, 0, 0.3). This also happens when the hit position is not used.
            Vector3 local = placed->localPosition();
            local.y = 0.0f;
            placed->SetLocalPosition(local);
        }
    }
    // Outside the delay check on purpose of order: a killing hit that is hidden or comes too soon
    // after the last one still ends the stun effect.
    if (!host->IsAlive()) {
        if (EntityParticle* stun = StunParticles.Get()) stun->Stop();
    }
}

void EntityParticlesContainer::PlayHitParticles() {
    EntityParticle* hit = HitParticles.Get();
    if (hit == nullptr) return;
    // The colour is set before Play so that the new particles start with it. If the controller or
    // its settings are missing, the systems keep the colour they have.
    if (UseArmyColor) {
        const MortalEntity* host = Host.Get();
        const ArmyController* controller = host != nullptr ? host->GetArmyController() : nullptr;
        if (const ArmySettings* settings = controller != nullptr ? controller->GetArmySettings() : nullptr) {
            for (const Ref<::ParticleSystem>& system : hit->GetAllParticleSystems()) {
                if (::ParticleSystem* each = system.Get()) each->main.startColor = settings->HitParticleColor;
            }
        }
    }
    hit->Play(-1.0f);
}

void EntityParticlesContainer::OnHostStunned(float time) {
    if (EntityParticle* stun = StunParticles.Get()) stun->Play(time);
}

void EntityParticlesContainer::OnShieldStateChanged(bool state) {
    if (EntityParticle* shield = ShieldParticles.Get()) shield->gameObject()->SetActive(state);
}

}  // namespace Vantu::Entities
