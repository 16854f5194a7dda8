#include "screens/ScreenTypes.h"

#include "screens/InventoryCategory.h"
#include "screens/InventoryUI.h"
#include "screens/LeaderboardUI.h"
#include "screens/MenuButtonsPanelUI.h"
#include "screens/MenuUI.h"
#include "screens/PreludeSeasonUI.h"
#include "screens/ShopUI.h"
#include "screens/stubs/GameUI.h"
#include "screens/stubs/PlayerAvatarUI.h"
#include "screens/stubs/PreBattleInfoUI.h"
#include "screens/stubs/UpgradeDeckGuideUI.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu::UI {

void RegisterScreenTypes() {
    TypeRegistry::RegisterComponent<MenuUI>("MenuUI");
    TypeRegistry::RegisterComponent<InventoryUI>("InventoryUI");
    TypeRegistry::RegisterComponent<LeaderboardUI>("LeaderboardUI");
    TypeRegistry::RegisterComponent<ShopUI>("ShopUI");
    TypeRegistry::RegisterComponent<PreludeSeasonUI>("PreludeSeasonUI");
    TypeRegistry::RegisterComponent<GameUI>("GameUI");
    TypeRegistry::RegisterComponent<PreBattleInfoUI>("PreBattleInfoUI");
    TypeRegistry::RegisterComponent<UpgradeDeckGuideUI>("UpgradeDeckGuideUI");
    // The menu's own panels that the bars and the inventory open.
    TypeRegistry::RegisterComponent<MenuButtonsPanelUI>("MenuButtonsPanelUI");
    TypeRegistry::RegisterComponent<PlayerAvatarUI>("PlayerAvatarUI");
    TypeRegistry::RegisterComponent<InventoryCategory>("InventoryCategory");
}

}  // namespace Vantu::UI
