/*
 * Lets one counter serve whichever currency a reward converts to. Init asks the wallet service for
 * the wallet type and the icon's pool type, and the icon methods then use that stored type at run
 * time. Until Init has succeeded there is no pool type, so no icon is taken and clearing does
 * nothing.
 */
#include "ui/widgets/counters/WalletMultiplierUI.h"

#include "core/app/Services.h"
#include "core/managers/FeedbackManager.h"
#include "core/services/pools/IPoolService.h"
#include "core/util/Debug.h"
#include "core/app/IWalletService.h"
#include "ui/widgets/icons/ObjectToBarUI.h"

namespace Vantu::UI {

using Feedback = Managers::FeedbackManager;
using MoneySound = Managers::FeedbackManager::MoneySoundType;

void WalletMultiplierUI::Init(RewardType rewardType, ::RectTransform* icon, ::Text* counter) {
    IWalletService* wallet = Services::Wallet();
    if (wallet == nullptr) {
        Debug::LogError("WalletMultiplierUI: no wallet service to convert the reward");
        return;
    }
    // Both conversions first: either may throw, and a refused reward must
    // not leave the counter half changed.
    const WalletType walletType = wallet->RewardToWalletType(rewardType);
    const std::type_index poolType = wallet->GetObjectToBarType(walletType);
    _walletType = walletType;
    // A further Init also switches the pool that ClearWalletsToBarPool empties, so icons of the
    // former kind should be back before it.
    _objectPoolType = poolType;
    SetIcon(icon);
    SetText(counter);
}

ObjectToBarUI* WalletMultiplierUI::GetWalletToBar() {
    IPoolService* pools = Services::Pools();
    if (pools == nullptr || !_objectPoolType) return nullptr;
    // The pool is addressed by a runtime type, so the element needs a checked cast; one of another
    // class gives null.
    return dynamic_cast<ObjectToBarUI*>(pools->TakeElement(*_objectPoolType, {}));
}

void WalletMultiplierUI::ClearWalletsToBarPool() {
    IPoolService* pools = Services::Pools();
    if (pools != nullptr && _objectPoolType) pools->ClearPool(*_objectPoolType);
}

void WalletMultiplierUI::FlyStartSound() {
    Feedback::PlayMoneySound(MoneySound::ManyOut);
    Feedback::PlayMoneySound(MoneySound::Loop);
}

void WalletMultiplierUI::FlyEndSound() {
    Feedback::StopMoneySounds();
    Feedback::PlayMoneySound(MoneySound::ManyIn);
}

}  // namespace Vantu::UI
