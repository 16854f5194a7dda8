/*
 * Counts down a summoned entity's life and ends it with a blow credited to a tower. Init builds
 * the timer stopped, OnReset starts it for each use, and the entity's death stops it. Tint and
 * progress share one property block, so writing either to the renderer keeps the other.
 */
#include "entities/mortal/EntityLifeTimer.h"

#include "entities/combat/AttackCommand.h"
#include "entities/framework/EntityTimer.h"
#include "entities/framework/TimerExtension.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/framework/army/ArmySettings.h"
#include "entities/mortal/MortalEntity.h"

#include <engine/render/Renderer.h>
#include <engine/serialization/FieldVisitor.h>

#include <algorithm>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(EntityLifeTimer, MortalEntityPart, LifeTime)

void EntityLifeTimer::Init(MortalEntity* mortalEntity) {
    MortalEntityPart::Init(mortalEntity);
    if (::Renderer* renderer = GetComponent<::Renderer>()) {
        _renderer = renderer;
        renderer->GetPropertyBlock(_mpBlock);
        _startSpriteAlpha = _mpBlock.GetColor(COLOR_PROPERTY).a;
    }
    // The old timer's callback holds a bare `this`, so it is stopped before being let go when Init
    // runs again.
    if (_lifeTimer != nullptr) _lifeTimer->Stop();
    _lifeTimer.reset();
    if (mortalEntity == nullptr) return;
    _lifeTimer = TimerExtension::StartEntityTimer(mortalEntity, LifeTime, [this] { OnLifeTimeEnded(); }, false);
    // Stopped at once so that no life runs out before OnReset starts it.
    _lifeTimer->Stop();
}

void EntityLifeTimer::OnReset() {
    TintSprite();
    if (_lifeTimer == nullptr) return;
    // Puts the plain life time back, so a multiplier from an earlier use does not carry over.
    _lifeTimer->SetCycleTime(LifeTime);
    _lifeTimer->RestartTimer();
}

void EntityLifeTimer::TintSprite() {
    ::Renderer* renderer = _renderer.Get();
    const MortalEntity* host = GetMortalEntity();
    if (renderer == nullptr || host == nullptr) return;
    const ArmyController* controller = host->GetArmyController();
    const ArmySettings* settings = controller != nullptr ? controller->GetArmySettings() : nullptr;
    if (settings == nullptr) return;
    Color color = settings->HitParticleColor;
    // The side gives only the hue; the alpha noted in Init is kept.
    color.a = _startSpriteAlpha;
    _mpBlock.SetColor(COLOR_PROPERTY, color);
    renderer->SetPropertyBlock(_mpBlock);
}

void EntityLifeTimer::OnEntityDied() {
    if (_lifeTimer != nullptr) _lifeTimer->Stop();
}

void EntityLifeTimer::MultiplyLifetimer(float multiplier) {
    if (_lifeTimer == nullptr) return;
    // Works from LifeTime, not the current cycle, so repeated calls do not compound: 10 seconds at
    // 1.5 gives 15, and 6 seconds left then reads as 0.4.
    _lifeTimer->SetCycleTime(LifeTime * multiplier);
    _lifeTimer->RestartTimer();
}

float EntityLifeTimer::GetTimerProgress() const {
    if (_lifeTimer == nullptr || _lifeTimer->GetCycleTime() <= 0.0f) return 0.0f;
    // The time left reads below 0 once the end has fired.
    return std::max(_lifeTimer->GetCurrentTime(), 0.0f) / _lifeTimer->GetCycleTime();
}

void EntityLifeTimer::Update() {
    ::Renderer* renderer = _renderer.Get();
    if (renderer == nullptr) return;
    _mpBlock.SetFloat(PROGRESS_PROPERTY, GetTimerProgress());
    renderer->SetPropertyBlock(_mpBlock);
}

void EntityLifeTimer::OnLifeTimeEnded() {
    MortalEntity* host = GetMortalEntity();
    MortalEntity* tower = nullptr;
    if (host == nullptr || !AttackCommand::TryGetDefaultSender(host, tower)) return;
    auto command = AttackCommand::Make(tower, 1.0f, END_DAMAGE);
    host->Hit(*command);
}

}  // namespace Vantu::Entities
