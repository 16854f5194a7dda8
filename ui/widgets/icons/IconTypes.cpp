/*
 * Enters the flying icon base and its currency kinds in the type registry, each under a string
 * equal to its class name. DelayedObjectToBarUI, which the waiting kinds share, has no entry of
 * its own. A new kind is absent from the registry until it is added here.
 */
#include "ui/widgets/icons/IconTypes.h"

#include "ui/widgets/icons/ObjectToBarKinds.h"
#include "ui/widgets/icons/ObjectToBarUI.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu::UI {

void RegisterIconTypes() {
    TypeRegistry::RegisterComponent<ObjectToBarUI>("ObjectToBarUI");
    TypeRegistry::RegisterComponent<CoinToBarUI>("CoinToBarUI");
    TypeRegistry::RegisterComponent<CrystalToBarUI>("CrystalToBarUI");
    TypeRegistry::RegisterComponent<StarToBarUI>("StarToBarUI");
    TypeRegistry::RegisterComponent<SkipitToBarUI>("SkipitToBarUI");
    TypeRegistry::RegisterComponent<PvpTicketToBarUI>("PvpTicketToBarUI");
    TypeRegistry::RegisterComponent<RaidPointToBarUI>("RaidPointToBarUI");
    TypeRegistry::RegisterComponent<CardToBarUI>("CardToBarUI");
    TypeRegistry::RegisterComponent<BrickToBarUI>("BrickToBarUI");
}

}  // namespace Vantu::UI
