/*
 * Manages a totem's trigger and side effects over its pooled life: the trigger's radius is
 * remembered at creation, restored at each take from the pool and set to zero on death. Death
 * comes in two steps, with IsAlive cleared at once and the inherited Die run by a coroutine in the
 * next frame.
 */
#include "entities/mortal/TotemObstacle.h"

#include "entities/effects/CombatParticles.h"
#include "entities/effects/PooledPlacement.h"

#include <engine/core/GameObject.h>
#include <engine/loop/Waits.h>
#include <engine/physics/SphereCollider.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(TotemObstacle, ObstacleBuilding, StatsModifiers, _triggerCollider, _playerFx, _enemyFx)

void TotemObstacle::AwakeTotem() {
    if (SphereCollider* trigger = _triggerCollider.Get()) _defaultSize = trigger->radius();
}

void TotemObstacle::OnTakeFromPool() {
    ObstacleBuilding::OnTakeFromPool();
    SetTriggerRadius(_defaultSize);
}

void TotemObstacle::SetTriggerRadius(float radius) {
    if (SphereCollider* trigger = _triggerCollider.Get()) trigger->SetRadius(radius);
}

void TotemObstacle::ApplyMainMaterial(const std::string& materialPath) {
    ObstacleBuilding::ApplyMainMaterial(materialPath);
    ArmyType side = ArmyType::Neutral;
    TryGetArmyType(side);
    // Any side but Player, Neutral included, shows the enemy effect.
    const bool player = side == ArmyType::Player;
    if (GameObject* fx = _playerFx.Get()) fx->SetActive(player);
    if (GameObject* fx = _enemyFx.Get()) fx->SetActive(!player);
}

void TotemObstacle::Die() {
    EntityData.IsAlive = false;
    SetTriggerRadius(0.0f);
    StartRoutine(DieNextFrame());
}

Routine TotemObstacle::DieNextFrame() {
    co_await NextFrame{};
    TakePooledAt<BarellDestructParticles>(Position());
    // Comes last because it returns the totem to its pool.
    ObstacleBuilding::Die();
}

}  // namespace Vantu::Entities
