/*
 * Makes the counter and currency bar classes known to the engine by name. Components go into
 * TypeRegistry and plus-button handlers into UIMethods, each under a string that stands for the
 * class or method. The registration has to run before anything looks these types up by name.
 */
#include "ui/widgets/counters/CounterTypes.h"

#include "ui/widgets/counters/WalletMasterStars.h"
#include "ui/widgets/counters/WalletMasters.h"
#include "ui/widgets/counters/WalletMultiplierUI.h"
#include "ui/widgets/wallets/TitleUI.h"
#include "ui/widgets/wallets/WalletCurrencyParts.h"
#include "ui/widgets/wallets/WalletMissionEnergyUI.h"
#include "ui/widgets/wallets/WalletPvpTicketsUI.h"

#include <engine/serialization/TypeRegistry.h>
#include <engine/ui/events/UIMethods.h>

namespace Vantu::UI {

void RegisterCounterTypes() {
    // The strings are plain text that the compiler does not compare with the class names, so
    // renaming a class means checking its string against the data that uses it.
    TypeRegistry::RegisterComponent<WalletMasterCoins>("WalletMasterCoins");
    TypeRegistry::RegisterComponent<WalletMasterBricks>("WalletMasterBricks");
    TypeRegistry::RegisterComponent<WalletMasterRaidPoints>("WalletMasterRaidPoints");
    TypeRegistry::RegisterComponent<WalletMasterSkipits>("WalletMasterSkipits");
    TypeRegistry::RegisterComponent<WalletMasterGems>("WalletMasterGems");
    TypeRegistry::RegisterComponent<WalletMasterPvpTickets>("WalletMasterPvpTickets");
    TypeRegistry::RegisterComponent<WalletMasterCards>("WalletMasterCards");
    TypeRegistry::RegisterComponent<WalletMasterMissionEnergy>("WalletMasterMissionEnergy");
    TypeRegistry::RegisterComponent<WalletMasterStars>("WalletMasterStars");
    TypeRegistry::RegisterComponent<WalletMultiplierUI>("WalletMultiplierUI");

    TypeRegistry::RegisterComponent<WalletCoinsUI>("WalletCoinsUI");
    TypeRegistry::RegisterComponent<WalletBricksUI>("WalletBricksUI");
    TypeRegistry::RegisterComponent<WalletSkipitsUI>("WalletSkipitsUI");
    TypeRegistry::RegisterComponent<WalletPvpTicketsUI>("WalletPvpTicketsUI");
    TypeRegistry::RegisterComponent<WalletMissionEnergyUI>("WalletMissionEnergyUI");
    TypeRegistry::RegisterComponent<TitleUI>("TitleUI");

    // The four bars share one method name, so it is the class given as the template argument that
    // tells them apart. The mission energy bar and the title have no handler registered here.
    UIMethods::Register<WalletCoinsUI>("OnPlusButtonClicked", &WalletCoinsUI::OnPlusButtonClicked);
    UIMethods::Register<WalletBricksUI>("OnPlusButtonClicked", &WalletBricksUI::OnPlusButtonClicked);
    UIMethods::Register<WalletSkipitsUI>("OnPlusButtonClicked", &WalletSkipitsUI::OnPlusButtonClicked);
    UIMethods::Register<WalletPvpTicketsUI>("OnPlusButtonClicked", &WalletPvpTicketsUI::OnPlusButtonClicked);
}

}  // namespace Vantu::UI
