/*
 * Decides whether the coins bar may show with its screen.
 */
#include "ui/widgets/wallets/WalletCurrencyParts.h"

#include "core/managers/LevelsManager.h"
#include "core/app/ISceneService.h"
#include "core/app/Services.h"

namespace Vantu::UI {

bool WalletCoinsUI::IsShowAvailable() const {
    ISceneService* scenes = Services::Scene();
    // The level type matters only in a game scene; without a scene service the bar shows.
    if (scenes == nullptr || !scenes->IsGameScene()) return true;
    return !Managers::LevelsManager::IsDefenseLevel();
}

}  // namespace Vantu::UI
