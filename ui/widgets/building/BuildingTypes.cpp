/*
 * Enters the castle-building panel and its roadmap in the type registry, each under its own class
 * name as text.
 */
#include "ui/widgets/building/BuildingTypes.h"

#include "ui/widgets/building/MenuBuildingPanelUI.h"
#include "ui/widgets/building/UnitsRoadmapUI.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu::UI {

void RegisterBuildingTypes() {
    TypeRegistry::RegisterComponent<MenuBuildingPanelUI>("MenuBuildingPanelUI");
    TypeRegistry::RegisterComponent<UnitsRoadmapUI>("UnitsRoadmapUI");
}

}  // namespace Vantu::UI
