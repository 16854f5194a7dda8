#pragma once
#include "ui/widgets/counters/WalletMaster.h"

#include <optional>
#include <typeindex>

namespace Vantu::UI {

/// A counter the finish screen makes for one reward row: its currency and
/// icon class come from the reward, through the wallet service. The finish
/// screen calls Init, then UpdateCount, then activates it and later starts
/// inward flows on it. It sounds like the coins counter.
class WalletMultiplierUI : public WalletMaster {
public:
    /// Takes the reward's currency and that currency's icon class, the icon
    /// and the number text. A reward without either (the wallet service
    /// throws its error) leaves the counter exactly as it was.
    void Init(RewardType rewardType, ::RectTransform* icon, ::Text* counter);

    WalletType GetWalletType() const override { return _walletType; }
    /// An icon from the pool of the icon class; null before Init.
    ObjectToBarUI* GetWalletToBar() override;
    void ClearWalletsToBarPool() override;
    void FlyStartSound() override;
    void FlyEndSound() override;

    const char* TypeName() const override { return "WalletMultiplierUI"; }

private:
    WalletType _walletType = WalletType::Coins;
    std::optional<std::type_index> _objectPoolType;
};

}  // namespace Vantu::UI
