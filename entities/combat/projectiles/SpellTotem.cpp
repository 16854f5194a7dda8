/*
 * Turns the landing of a thrown totem into a standing obstacle for the caster's side. Side and
 * point are copied before the base hit runs, then a pooled obstacle is placed, given its stats and
 * handed to the side.
 */
#include "entities/combat/projectiles/SpellTotem.h"

#include "core/app/Services.h"
#include "core/services/pools/IPoolService.h"
#include "entities/combat/AttackCommand.h"
#include "entities/framework/CharacterManager.h"
#include "entities/mortal/TotemObstacle.h"
#include "entities/units/StatsManager.h"

#include <engine/core/Transform.h>

namespace Vantu::Entities {

void SpellTotem::HitTarget() {
    // The side is the command's: the caster may have left its use meanwhile.
    const AttackCommand* command = Command();
    const bool hasSide = command != nullptr && command->HasSenderArmy();
    const ArmyType side = hasSide ? command->SenderArmyType() : ArmyType::Neutral;
    const Vector3 point = TargetPosition();
    Projectile::HitTarget();
    IPoolService* pools = Services::Pools();
    // Without a sender army the hit still counts, but no totem is raised.
    if (!hasSide || pools == nullptr) return;
    // The callback holds the locals by reference, so it has to run before TakeElement returns.
    pools->TakeElement<TotemObstacle>([&](TotemObstacle* totem) {
        totem->transform()->SetPosition(point);
        totem->InitStats(Managers::StatsManager::GetStats(MortalEntityType::TotemSpell, side));
        Managers::CharacterManager::DistributeEntity(totem, side);
    });
}

}  // namespace Vantu::Entities
