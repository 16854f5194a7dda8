/*
 * Ties each concrete bar and badge class to the name by which templates refer to it. Shared bases
 * such as HealthBar2D and UnitLevelBadge are not registered themselves.
 */
#include "entities/bars/BarTypes.h"

#include "entities/bars/EnergyBar.h"
#include "entities/bars/HealthBar.h"
#include "entities/bars/TimerBar.h"
#include "entities/bars/UnitLevelBadge.h"
#include "entities/bars/UniversalBar.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu::Entities {

void RegisterBarTypes() {
    using namespace Bars;
    // The string is the key that templates use, so renaming one here means changing the templates
    // that carry it too.
    TypeRegistry::RegisterComponent<PlayerHealthBar2D>("PlayerHealthBar2D");
    TypeRegistry::RegisterComponent<EnemyHealthBar2D>("EnemyHealthBar2D");
    TypeRegistry::RegisterComponent<PlayerTowerHealthBar2D>("PlayerTowerHealthBar2D");
    TypeRegistry::RegisterComponent<EnemyTowerHealthBar2D>("EnemyTowerHealthBar2D");
    TypeRegistry::RegisterComponent<EnergyBar2D>("EnergyBar2D");
    TypeRegistry::RegisterComponent<TimerBar2D>("TimerBar2D");
    TypeRegistry::RegisterComponent<UniversalBar2D>("UniversalBar2D");
    TypeRegistry::RegisterComponent<PlayerUnitLevelBadge>("PlayerUnitLevelBadge");
    TypeRegistry::RegisterComponent<EnemyUnitLevelBadge>("EnemyUnitLevelBadge");
}

}  // namespace Vantu::Entities
