/*
 * Hands four component classes to the type registry, each under a string equal to its class name;
 * renaming a class leaves the registered name unchanged unless the string is edited too.
 */
#include "battle/drawing/HandTypes.h"

#include "battle/drawing/HandCardsUI.h"
#include "battle/drawing/SpellCard.h"
#include "battle/drawing/SpellsUI.h"
#include "battle/screens/CardsSelectUI.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu::UI {

void RegisterHandTypes() {
    TypeRegistry::RegisterComponent<HandCardsUI>("HandCardsUI");
    TypeRegistry::RegisterComponent<SpellCard>("SpellCard");
    TypeRegistry::RegisterComponent<SpellsUI>("SpellsUI");
    TypeRegistry::RegisterComponent<CardsSelectUI>("CardsSelectUI");
}

}  // namespace Vantu::UI
