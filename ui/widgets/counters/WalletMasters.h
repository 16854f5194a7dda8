#pragma once
#include "ui/widgets/counters/WalletMaster.h"

#include <engine/core/Ref.h>

class ContentSizeFitter;
class LayoutGroup;

namespace Vantu::UI {

class UIFillBase;

/// The counters of the currencies whose only differences are their icon
/// kind, their sounds and small display details. Each takes its icons from
/// the pool of its icon class.

/// A counter whose box is fitted to its number: after each update it lays
/// out its row again and refits the box at the end of the frame. Clearing
/// it also stops the money sounds.
class WalletMasterLayouted : public WalletMaster {
public:
    void ClearFlyWallet() override;
    Routine DelayedUpdateWallet() override;

    VANTU_DECLARE_FIELDS()

protected:
    Ref<::LayoutGroup> _layout;
    Ref<::ContentSizeFitter> _layoutSizeFilter;
};

class WalletMasterCoins : public WalletMasterLayouted {
public:
    /// Outward flows launch faster and fly shorter than inward ones.
    void PrepareAddWallet(FlowType flowType) override;
    /// Only waits for the end of the frame: the coins box is not refitted.
    Routine DelayedUpdateWallet() override { return WalletMaster::DelayedUpdateWallet(); }
    WalletType GetWalletType() const override { return WalletType::Coins; }
    ObjectToBarUI* GetWalletToBar() override;
    void ClearWalletsToBarPool() override;
    void FlyStartSound() override;
    void FlyEndSound() override;

    const char* TypeName() const override { return "WalletMasterCoins"; }
};

class WalletMasterBricks : public WalletMasterLayouted {
public:
    WalletType GetWalletType() const override { return WalletType::Bricks; }
    ObjectToBarUI* GetWalletToBar() override;
    void ClearWalletsToBarPool() override;

    const char* TypeName() const override { return "WalletMasterBricks"; }
};

class WalletMasterRaidPoints : public WalletMasterLayouted {
public:
    WalletType GetWalletType() const override { return WalletType::RaidPoint; }
    ObjectToBarUI* GetWalletToBar() override;
    void ClearWalletsToBarPool() override;

    const char* TypeName() const override { return "WalletMasterRaidPoints"; }
};

/// A counter that plays the ticket sounds: many out at the start, one in at
/// every landing.
class WalletMasterTicketSounds : public WalletMaster {
public:
    void ClearFlyWallet() override;
    void FlyStartSound() override;
    void FlyTickSound() override;
};

class WalletMasterSkipits : public WalletMasterTicketSounds {
public:
    WalletType GetWalletType() const override { return WalletType::Skipit; }
    ObjectToBarUI* GetWalletToBar() override;
    void ClearWalletsToBarPool() override;

    const char* TypeName() const override { return "WalletMasterSkipits"; }
};

class WalletMasterGems : public WalletMasterTicketSounds {
public:
    WalletType GetWalletType() const override { return WalletType::Gems; }
    ObjectToBarUI* GetWalletToBar() override;
    void ClearWalletsToBarPool() override;

    const char* TypeName() const override { return "WalletMasterGems"; }
};

/// Reads "count/maximum", red while no ticket is left; it shows no
/// in-flight shares.
class WalletMasterPvpTickets : public WalletMasterTicketSounds {
public:
    void UpdateCounter() override;
    WalletType GetWalletType() const override { return WalletType::PvpTickets; }
    ObjectToBarUI* GetWalletToBar() override;
    void ClearWalletsToBarPool() override;

    const char* TypeName() const override { return "WalletMasterPvpTickets"; }
};

class WalletMasterCards : public WalletMaster {
public:
    WalletType GetWalletType() const override { return WalletType::Cards; }
    ObjectToBarUI* GetWalletToBar() override;
    void ClearWalletsToBarPool() override;

    const char* TypeName() const override { return "WalletMasterCards"; }
};

/// The journey energy: a number and a fill from 0 to 10. It has no icon
/// kind; a flow on it lands every share at once.
class WalletMasterMissionEnergy : public WalletMaster {
public:
    static constexpr float FILL_MAX = 10.0f;

    /// The number, then the fill at `Count` (never the in-flight shares).
    void UpdateCounter() override;
    WalletType GetWalletType() const override { return WalletType::MissionEnergy; }
    ObjectToBarUI* GetWalletToBar() override { return nullptr; }
    void ClearWalletsToBarPool() override {}

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "WalletMasterMissionEnergy"; }

protected:
    void Awake() override;

private:
    Ref<UIFillBase> _fillBase;
};

}  // namespace Vantu::UI
