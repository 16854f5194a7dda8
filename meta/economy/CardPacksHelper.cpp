#include "core/managers/CardPacksHelper.h"

#include "core/app/IWalletService.h"
#include "core/app/Services.h"

namespace Vantu::Managers {

void CardPacksHelper::AddLevelCardPack(int packIndex) {
    (void)packIndex;
    if (IWalletService* wallet = Services::Wallet()) wallet->InLevelRewards()[RewardType::CardsPack] += 1;
}

}  // namespace Vantu::Managers
