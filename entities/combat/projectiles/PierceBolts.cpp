/*
 * Makes a shot strike the enemies along its way. A launch swaps the aim for a point beyond the
 * shooter's range, trigger contacts deal the blows, and the base class flies and ends the shot.
 * Each bolt owns a PierceFlight, whose struck list must be reset at launch because pooled copies
 * are reused.
 */
#include "entities/combat/projectiles/PierceBolts.h"

#include "entities/combat/AttackCommand.h"
#include "entities/mortal/MortalEntity.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/physics/Collider.h>

#include <algorithm>

namespace Vantu::Entities {

namespace {

/// How far past the shooter's attack range a piercing bolt flies.
constexpr float PIERCE_EXTRA_RANGE = 1.0f;

}  // namespace

Vector3 PierceFlight::EndPoint(const MortalEntity* shooter, Vector3 aim) {
    if (shooter == nullptr) return aim;
    const Vector3 origin = shooter->Position();
    const Vector3 direction = (aim - origin).normalized();
    // With an attack radius of 6 the end lies 7 units from the shooter, however near the aim was.
    const float range = shooter->EntityData.CurrentStats.AttackRadius + PIERCE_EXTRA_RANGE;
    return origin + direction * range;
}

void PierceFlight::OnContact(Projectile& bolt, ::Collider* other) {
    AttackCommand* command = bolt.Command();
    if (command == nullptr || other == nullptr || !command->HasSenderArmy()) return;
    auto* entity = other->gameObject()->GetComponent<MortalEntity>();
    ArmyType side = ArmyType::Neutral;
    if (entity == nullptr || !entity->IsAlive() || !entity->TryGetArmyType(side)) return;
    if (side == command->SenderArmyType()) return;
    // The use index is part of the key, so an entity that returns from its pool during the flight
    // counts as new.
    const std::pair<InstanceId, int> key{entity->GetInstanceID(), entity->UseIndex()};
    if (std::find(_struck.begin(), _struck.end(), key) != _struck.end()) return;
    _struck.push_back(key);
    if (!bolt.IsOwnerInSameUse()) {
        // The shooter has left the use it fired in: the blow lands on its own.
        entity->Hit(*command);
        return;
    }
    bolt.Owner()->ApplyMainTargetAttackHit(*command, entity, bolt.CenterTowardOwner(entity->Position()));
}

void BallistaPierceBolt::FlyToTarget(MortalEntity* owner, std::shared_ptr<AttackCommand> attackCommand,
                                     Vector3 targetPosition) {
    _pierce.Reset();
    // The base entity overload sets a target and then dispatches here; clearing it stops the
    // homing and makes the arrival a destination hit.
    SetTarget(nullptr);
    Projectile::FlyToTarget(owner, std::move(attackCommand),
                            PierceFlight::EndPoint(owner, targetPosition));
}

void BallistaPierceBoltDouble::FlyToTarget(MortalEntity* owner, std::shared_ptr<AttackCommand> attackCommand,
                                           Vector3 targetPosition) {
    _pierce.Reset();
    SetTarget(nullptr);
    Projectile::FlyToTarget(owner, std::move(attackCommand),
                            PierceFlight::EndPoint(owner, targetPosition));
}

}  // namespace Vantu::Entities
