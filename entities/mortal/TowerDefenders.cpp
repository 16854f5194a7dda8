// The castle defenders that sit on a tower's seats: they fight for the
// tower's side without counting as units of its army.
#include "entities/mortal/Tower.h"

#include "core/config/Configs.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/mortal/MountPoint.h"
#include "entities/units/MortalEntityExtensions.h"
#include "entities/units/StatsManager.h"
#include "core/config/CastlesConfig.h"

#include <vector>

namespace Vantu::Entities {

void Tower::RegisterCastleDefenders(ArmyController* controller) {
    const Configs::CastlesConfig* castles = Configs::Get<Configs::CastlesConfig>();
    const bool useCastleDefence = castles != nullptr && castles->UseCastleDefence;
    for (MountPoint* point : GetComponentsInChildren<MountPoint>(true)) {
        auto* defender = point->GetComponentInChildren<MortalEntity>(true);
        if (defender == nullptr) continue;
        if (!useCastleDefence) {
            defender->ReturnToPool();
            continue;
        }
        defender->RegisterArmyController(controller);
        if (controller != nullptr) {
            // A seated defender waits inactive in the tower's template, so it
            // has not woken yet and has not read its own kind: its class tells.
            const MortalEntityType kind = MortalEntityExtensions::GetMortalEntityType(*defender);
            defender->InitStats(Managers::StatsManager::GetStats(kind, controller->ArmyType()));
        }
        defender->ResetEntity();
        defender->TakenFromPool();
        ForceMount(defender, point);
        if (controller != nullptr) controller->RemoveEntity(defender);
    }
}

}  // namespace Vantu::Entities
