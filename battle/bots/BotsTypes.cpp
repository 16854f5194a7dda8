/*
 * Ties string names to the bots' classes in the engine's type registry, each under its own class
 * name. The two settings types go in as assets, while the brains, drawers and draw points go in as
 * components.
 */
#include "battle/bots/BotsTypes.h"

#include "battle/bots/ClassicModeBotBrain.h"
#include "battle/bots/JourneyModeBotBrain.h"
#include "battle/bots/TwoCardsBotBrain.h"
#include "battle/bots/SmartBotBrain.h"
#include "battle/bots/UnitsDrawerSettings.h"
#include "battle/bots/UnitsRatioSettings.h"
#include "battle/bots/DrawPoint.h"
#include "battle/bots/JourneyDrawer.h"
#include "battle/bots/UnitsDrawer.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu {

void RegisterBotsTypes() {
    TypeRegistry::RegisterAsset<UnitsRatioSettings>("UnitsRatioSettings");
    TypeRegistry::RegisterAsset<UnitsDrawerSettings>("UnitsDrawerSettings");
    TypeRegistry::RegisterComponent<ClassicModeBotBrain>("ClassicModeBotBrain");
    TypeRegistry::RegisterComponent<SmartBotBrain>("SmartBotBrain");
    TypeRegistry::RegisterComponent<JourneyModeBotBrain>("JourneyModeBotBrain");
    TypeRegistry::RegisterComponent<TwoCardsBotBrain>("TwoCardsBotBrain");
    TypeRegistry::RegisterComponent<UnitsDrawer>("UnitsDrawer");
    TypeRegistry::RegisterComponent<JourneyDrawer>("JourneyDrawer");
    // Only the three concrete point shapes are listed: their shared base UnitsDrawerPointBase
    // leaves GetCachePoints pure virtual, so no object of it can be made.
    TypeRegistry::RegisterComponent<UnitsDrawerPointCircle>("UnitsDrawerPointCircle");
    TypeRegistry::RegisterComponent<UnitsDrawerPointCurve>("UnitsDrawerPointCurve");
    TypeRegistry::RegisterComponent<UnitsDrawerPointSingle>("UnitsDrawerPointSingle");
}

}  // namespace Vantu
