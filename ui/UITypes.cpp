/*
 * Gathers the type registration of the separate ui groups into one call, so that a caller needs a
 * single function. Each callee registers its own group of types. A new group reaches the type
 * registry through this call only once its function is listed here.
 */
#include "ui/UITypes.h"

#include "ui/framework/buttons/UIFrameworkWidgetTypes.h"
#include "ui/framework/layout/LayoutComponentTypes.h"
#include "ui/framework/panels/PanelTypes.h"
#include "ui/particles/ParticleSystemUITypes.h"
#include "ui/popups/PopupTypes.h"
#include "ui/widgets/WidgetTypes.h"
#include "ui/widgets/building/BuildingTypes.h"
#include "ui/widgets/cards/CardTypes.h"
#include "ui/widgets/counters/CounterTypes.h"
#include "ui/widgets/icons/IconTypes.h"
#include "ui/widgets/looting/LootingTypes.h"
#include "ui/widgets/tweens/TweenComponentTypes.h"

namespace Vantu::UI {

void RegisterUITypes() {
    RegisterPanelTypes();
    RegisterUIFrameworkWidgetTypes();
    RegisterLayoutComponentTypes();
    RegisterTweenComponentTypes();
    RegisterWidgetTypes();
    RegisterIconTypes();
    RegisterCounterTypes();
    RegisterCardTypes();
    RegisterLootingTypes();
    RegisterPopupTypes();
    RegisterBuildingTypes();
    VFX::RegisterParticleSystemUITypes();
}

}  // namespace Vantu::UI
