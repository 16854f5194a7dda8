#include "entities/mortal/EntityLifeTimer.h"

#include "entities/combat/AttackCommand.h"
#include "entities/framework/EntityTimer.h"
#include "entities/framework/TimerExtension.h"
#include "entities/mortal/MortalEntity.h"

#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(EntityLifeTimer, MortalEntityPart, LifeTime)

void EntityLifeTimer::Init(MortalEntity* mortalEntity) {
    MortalEntityPart::Init(mortalEntity);
    if (_lifeTimer != nullptr) _lifeTimer->Stop();
    _lifeTimer.reset();
    if (mortalEntity == nullptr) return;
    _lifeTimer = TimerExtension::StartEntityTimer(mortalEntity, LifeTime, [this] { OnLifeTimeEnded(); }, false);
    _lifeTimer->Stop();
}

void EntityLifeTimer::OnReset() {
    if (_lifeTimer == nullptr) return;
    _lifeTimer->SetCycleTime(LifeTime);
    _lifeTimer->RestartTimer();
}

void EntityLifeTimer::OnEntityDied() {
    if (_lifeTimer != nullptr) _lifeTimer->Stop();
}

void EntityLifeTimer::MultiplyLifetimer(float multiplier) {
    if (_lifeTimer == nullptr) return;
    _lifeTimer->SetCycleTime(LifeTime * multiplier);
    _lifeTimer->RestartTimer();
}

float EntityLifeTimer::GetTimerProgress() const {
    if (_lifeTimer == nullptr || _lifeTimer->GetCycleTime() <= 0.0f) return 0.0f;
    return _lifeTimer->GetCurrentTime() / _lifeTimer->GetCycleTime();
}

void EntityLifeTimer::OnLifeTimeEnded() {
    MortalEntity* host = GetMortalEntity();
    MortalEntity* tower = nullptr;
    if (host == nullptr || !AttackCommand::TryGetDefaultSender(host, tower)) return;
    auto command = std::make_shared<AttackCommand>(tower, 1.0f, END_DAMAGE);
    host->Hit(*command);
}

}  // namespace Vantu::Entities
