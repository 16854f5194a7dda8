/*
 * Ties the names of the card widgets to their component types in the engine's TypeRegistry,
 * through one function that has to run before these types are looked up by name. It keeps no state
 * of its own.
 */
#include "ui/widgets/cards/CardTypes.h"

#include "ui/widgets/cards/CardsGrid.h"
#include "ui/widgets/cards/CardsList.h"
#include "ui/widgets/cards/InventoryCategory.h"
#include "ui/widgets/cards/UnitCard.h"
#include "ui/widgets/cards/UnitCardDebugInfo.h"
#include "ui/widgets/cards/UnitCardUpgradeInfo.h"
#include "ui/widgets/cards/UnitRarityColorUI.h"
#include "ui/widgets/cards/UnitRaritySpriteUI.h"
#include "ui/widgets/cards/UnitRarityUI.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu::UI {

void RegisterCardTypes() {
    // The string matches what the class returns from TypeName(), as it does for CardsList,
    // CardsGrid and InventoryCategory, so a rename has to change both.
    TypeRegistry::RegisterComponent<UnitCard>("UnitCard");
    TypeRegistry::RegisterComponent<UnitRarityUI>("UnitRarityUI");
    TypeRegistry::RegisterComponent<UnitRarityColorUI>("UnitRarityColorUI");
    TypeRegistry::RegisterComponent<UnitRaritySpriteUI>("UnitRaritySpriteUI");
    TypeRegistry::RegisterComponent<UnitCardUpgradeInfo>("UnitCardUpgradeInfo");
    TypeRegistry::RegisterComponent<UnitCardDebugInfo>("UnitCardDebugInfo");
    TypeRegistry::RegisterComponent<CardsList>("CardsList");
    TypeRegistry::RegisterComponent<CardsGrid>("CardsGrid");
    TypeRegistry::RegisterComponent<InventoryCategory>("InventoryCategory");
}

}  // namespace Vantu::UI
