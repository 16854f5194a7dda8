/*
 * Ties each screen, popup, panel and list item class of the menu to a string name in the type
 * registry, and two wallet methods to names in the UI method table. It is one flat run of calls
 * with no state of its own and no result. A class needs both its header included above and its own
 * line in the function.
 */
#include "screens/ScreenTypes.h"

#include "screens/CastleBuildingUI.h"
#include "screens/CastleInvasionsUI.h"
#include "screens/InventoryUI.h"
#include "screens/LeaderboardUI.h"
#include "screens/MenuButtonsPanelUI.h"
#include "screens/MenuUI.h"
#include "screens/PreludeSeasonUI.h"
#include "screens/ShopUI.h"
#include "screens/chests/ChestDetailsUI.h"
#include "screens/chests/ChestItem.h"
#include "screens/chests/ChestItemsList.h"
#include "screens/chests/ChestRewardsList.h"
#include "screens/chests/ChestsPanelUI.h"
#include "screens/inventory/InventoryCard.h"
#include "screens/inventory/InventoryCardsList.h"
#include "screens/rewards/CardsRewardUI.h"
#include "screens/rewards/ItemsRewardScreenUI.h"
#include "screens/stubs/DebugUI.h"
#include "screens/stubs/NoAdsOfferUI.h"
#include "screens/stubs/PlayerAvatarUI.h"
#include "screens/stubs/ShopDescriptionPacksUI.h"
#include "screens/stubs/TipsUI.h"
#include "screens/stubs/UpgradeDeckGuideUI.h"
#include "screens/menu/MenuButtonLock.h"
#include "screens/menu/MenuPanelButton.h"
#include "screens/menu/MissionNotificationTracker.h"
#include "screens/wallets/WalletGemsUI.h"
#include "screens/wallets/WalletStarsUI.h"

#include <engine/serialization/TypeRegistry.h>
#include <engine/ui/events/UIMethods.h>

namespace Vantu::UI {

// Each call pairs a template argument with a separately written string, and the compiler doesn't
// check that the two agree. When a class is added or renamed, change both halves of its line
// together.
void RegisterScreenTypes() {
    TypeRegistry::RegisterComponent<MenuUI>("MenuUI");
    // InventoryUI::TypeName() returns this same text, so the two literals have to change together.
    TypeRegistry::RegisterComponent<InventoryUI>("InventoryUI");
    TypeRegistry::RegisterComponent<CastleBuildingUI>("CastleBuildingUI");
    TypeRegistry::RegisterComponent<CastleInvasionsUI>("CastleInvasionsUI");
    TypeRegistry::RegisterComponent<InventoryCard>("InventoryCard");
    TypeRegistry::RegisterComponent<InventoryCardsList>("InventoryCardsList");
    TypeRegistry::RegisterComponent<LeaderboardUI>("LeaderboardUI");
    TypeRegistry::RegisterComponent<ShopUI>("ShopUI");
    TypeRegistry::RegisterComponent<PreludeSeasonUI>("PreludeSeasonUI");
    TypeRegistry::RegisterComponent<UpgradeDeckGuideUI>("UpgradeDeckGuideUI");
    // The popups the game service opens around a match and in debug builds.
    TypeRegistry::RegisterComponent<NoAdsOfferUI>("NoAdsOfferUI");
    TypeRegistry::RegisterComponent<ShopDescriptionPacksUI>("ShopDescriptionPacksUI");
    TypeRegistry::RegisterComponent<TipsUI>("TipsUI");
    // Registered without any build condition, so the type is known to the registry in every build
    // that runs this function.
    TypeRegistry::RegisterComponent<DebugUI>("DebugUI");
    // The menu's own panels that the bars and the inventory open.
    TypeRegistry::RegisterComponent<MenuButtonsPanelUI>("MenuButtonsPanelUI");
    TypeRegistry::RegisterComponent<PlayerAvatarUI>("PlayerAvatarUI");
    TypeRegistry::RegisterComponent<MenuPanelButton>("MenuPanelButton");
    TypeRegistry::RegisterComponent<LeaderboardMenuButtonLock>("LeaderboardMenuButtonLock");
    TypeRegistry::RegisterComponent<PreludeSeasonButtonMenuLock>("PreludeSeasonButtonMenuLock");
    TypeRegistry::RegisterComponent<ShopMenuButtonLock>("ShopMenuButtonLock");
    TypeRegistry::RegisterComponent<MissionNotificationTracker>("MissionNotificationTracker");
    // The menu's wallet bars, which open the shop and the avatars.
    TypeRegistry::RegisterComponent<WalletStarsUI>("WalletStarsUI");
    TypeRegistry::RegisterComponent<WalletGemsUI>("WalletGemsUI");
    // These two entries register single methods by name, next to the component itself. The string
    // is independent of the member pointer: renaming the method in code breaks the build here, but
    // a changed string compiles without complaint.
    UIMethods::Register<WalletStarsUI>("OnPlusButtonClicked", &WalletStarsUI::OnPlusButtonClicked);
    UIMethods::Register<WalletStarsUI>("PlayAvatarPull", &WalletStarsUI::PlayAvatarPull);
    // The menu's chest slots and the chest popup.
    TypeRegistry::RegisterComponent<ChestsPanelUI>("ChestsPanelUI");
    TypeRegistry::RegisterComponent<ChestItemsList>("ChestItemsList");
    TypeRegistry::RegisterComponent<ChestItem>("ChestItem");
    TypeRegistry::RegisterComponent<ChestRewardsList>("ChestRewardsList");
    // The popup's TypeName() returns the same text. ChestRewardsList is registered as a component
    // of its own because the popup holds it through a serialized reference and doesn't create it.
    TypeRegistry::RegisterComponent<ChestDetailsUI>("ChestDetailsUI");
    // The reward popups the rewards queue shows one at a time.
    TypeRegistry::RegisterComponent<ItemsRewardScreenUI>("ItemsRewardScreenUI");
    TypeRegistry::RegisterComponent<CardsRewardUI>("CardsRewardUI");
}

}  // namespace Vantu::UI
