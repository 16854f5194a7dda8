/*
 * Gives each plain currency counter its icon pool and its sounds, and adds small display steps to
 * the base behaviour. Icons are taken and cleared through two templates, so many of the counters
 * differ only in the icon type they name. Overrides that extend a base method call it first and
 * then add their part; the PvP ticket display replaces the base one entirely.
 */
#include "ui/widgets/counters/WalletMasters.h"

#include "core/app/Services.h"
#include "core/managers/FeedbackManager.h"
#include "core/services/pools/IPoolService.h"
#include "core/managers/PvPManager.h"
#include "ui/widgets/UIHelper.h"
#include "ui/widgets/fills/UIFillBase.h"
#include "ui/widgets/icons/ObjectToBarKinds.h"

#include <engine/serialization/FieldVisitor.h>
#include <engine/text/Format.h>
#include <engine/ui/layout/ContentSizeFitter.h>
#include <engine/ui/layout/LayoutGroup.h>

namespace Vantu::UI {

namespace {

using Feedback = Managers::FeedbackManager;
using MoneySound = Managers::FeedbackManager::MoneySoundType;

// Answers null when there is no pool service, the same answer a counter without icons gives, so
// callers need to handle only one case.
template <class TIcon>
ObjectToBarUI* TakeIcon() {
    IPoolService* pools = Services::Pools();
    return pools != nullptr ? pools->TakeElement<TIcon>() : nullptr;
}

template <class TIcon>
void ClearIcons() {
    if (IPoolService* pools = Services::Pools()) pools->ClearPool<TIcon>();
}

}  // namespace

VANTU_DEFINE_FIELDS(WalletMasterLayouted, WalletMaster, _layout, _layoutSizeFilter)

void WalletMasterLayouted::ClearFlyWallet() {
    WalletMaster::ClearFlyWallet();
    // Stopped after the base has ended the flows, so a loop begun by FlyStartSound does not
    // outlast them. The call names no counter: it addresses the money sounds as a whole.
    Feedback::StopMoneySounds();
}

Routine WalletMasterLayouted::DelayedUpdateWallet() {
    co_await WalletMaster::DelayedUpdateWallet();
    // The row is laid out before the fitter is toggled, and both wait for the end of the frame
    // that the base routine awaits.
    UIHelper::ForceUpdateLayout(_layout.Get());
    if (::ContentSizeFitter* fitter = _layoutSizeFilter.Get()) {
        // Switching the fitter off and on makes it fit the box to the new number.
        fitter->SetEnabled(false);
        fitter->SetEnabled(true);
    }
}

// Call this before the flow starts. Both settings stay on the counter until the next call, so each
// branch sets both; leaving one out would carry over the value of the opposite direction.
void WalletMasterCoins::PrepareAddWallet(FlowType flowType) {
    WalletMaster::PrepareAddWallet(flowType);
    if (flowType == FlowType::Out) {
        SetTimeOffset(0.1f);
        SetEveryNElementsDelay(2);
    } else {
        SetTimeOffset(0.4f);
        SetEveryNElementsDelay(3);
    }
}

ObjectToBarUI* WalletMasterCoins::GetWalletToBar() { return TakeIcon<CoinToBarUI>(); }
void WalletMasterCoins::ClearWalletsToBarPool() { ClearIcons<CoinToBarUI>(); }

// Starts a loop that does not end by itself here: FlyEndSound stops it after a normal flight,
// ClearFlyWallet after a cut one.
void WalletMasterCoins::FlyStartSound() {
    Feedback::PlayMoneySound(MoneySound::ManyOut);
    Feedback::PlayMoneySound(MoneySound::Loop);
}

void WalletMasterCoins::FlyEndSound() {
    // The stop comes first; in the other order it would also cut off the closing sound.
    Feedback::StopMoneySounds();
    Feedback::PlayMoneySound(MoneySound::ManyIn);
}

ObjectToBarUI* WalletMasterBricks::GetWalletToBar() { return TakeIcon<BrickToBarUI>(); }
void WalletMasterBricks::ClearWalletsToBarPool() { ClearIcons<BrickToBarUI>(); }

ObjectToBarUI* WalletMasterRaidPoints::GetWalletToBar() { return TakeIcon<RaidPointToBarUI>(); }
void WalletMasterRaidPoints::ClearWalletsToBarPool() { ClearIcons<RaidPointToBarUI>(); }

void WalletMasterTicketSounds::ClearFlyWallet() {
    WalletMaster::ClearFlyWallet();
    Feedback::StopMoneySounds();
}

// No loop is started for tickets, which is why this class, unlike the coins, has no FlyEndSound.
void WalletMasterTicketSounds::FlyStartSound() { Feedback::PlayTicketSound(MoneySound::ManyOut); }
void WalletMasterTicketSounds::FlyTickSound() { Feedback::PlayTicketSound(MoneySound::SingleIn); }

ObjectToBarUI* WalletMasterSkipits::GetWalletToBar() { return TakeIcon<SkipitToBarUI>(); }
void WalletMasterSkipits::ClearWalletsToBarPool() { ClearIcons<SkipitToBarUI>(); }

// The type named here and in the clear below must stay the same, or clearing would empty another
// pool and leave this counter's icons out.
ObjectToBarUI* WalletMasterGems::GetWalletToBar() { return TakeIcon<CrystalToBarUI>(); }
void WalletMasterGems::ClearWalletsToBarPool() { ClearIcons<CrystalToBarUI>(); }

void WalletMasterPvpTickets::UpdateCounter() {
    // With 3 tickets of at most 5 this reads "3/5" in white, with none "0/5" in red. The maximum
    // is fetched at each update, so a changed maximum shows only after the next one.
    SetText(Format("{0}/{1}", Count(), Managers::PvPManager::GetMaxTickets()));
    SetTextColor(Count() != 0 ? Color::white() : Color::red());
}

ObjectToBarUI* WalletMasterPvpTickets::GetWalletToBar() { return TakeIcon<PvpTicketToBarUI>(); }
void WalletMasterPvpTickets::ClearWalletsToBarPool() { ClearIcons<PvpTicketToBarUI>(); }

ObjectToBarUI* WalletMasterCards::GetWalletToBar() { return TakeIcon<CardToBarUI>(); }
void WalletMasterCards::ClearWalletsToBarPool() { ClearIcons<CardToBarUI>(); }

VANTU_DEFINE_FIELDS(WalletMasterMissionEnergy, WalletMaster, _fillBase)

void WalletMasterMissionEnergy::Awake() {
    WalletMaster::Awake();
    // Sets the scale that UpdateCounter relies on: it passes the plain count, so 7 goes in as 7.0
    // on a range of 0 to 10, not as 0.7.
    if (UIFillBase* fill = _fillBase.Get()) fill->SetMinMaxValue(0.0f, FILL_MAX);
}

void WalletMasterMissionEnergy::UpdateCounter() {
    WalletMaster::UpdateCounter();
    if (UIFillBase* fill = _fillBase.Get()) fill->UpdateFill(static_cast<float>(Count()));
}

}  // namespace Vantu::UI
