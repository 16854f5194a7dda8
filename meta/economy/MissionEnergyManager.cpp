#include "core/managers/MissionEnergyManager.h"

#include "core/app/Services.h"
#include "core/app/TimesManager.h"
#include "core/events/ServicesEvents.h"
#include "core/storage/MissionsStorage.h"
#include "core/storage/Storages.h"
#include "core/app/IWalletService.h"

#include <engine/core/Delegate.h>

#include <algorithm>

namespace Vantu::Managers {

namespace {

// The energy as the wallet tells it; the record itself before the wallet exists.
int Energy() {
    if (IWalletService* wallet = Services::Wallet()) return wallet->GetWallet(WalletType::MissionEnergy, true);
    return MissionsStorage::Data().MissionEnergy;
}

void AddEnergy(int count) {
    if (IWalletService* wallet = Services::Wallet()) {
        wallet->AddWallet(WalletType::MissionEnergy, CurrencyFlowReason::Progression, CurrencyFlowPlace::Other,
                          count, false);
        return;
    }
    MissionsStorage::Data().MissionEnergy += count;
    Storages::Save<MissionsStorage>();
}

void OnGameInit() { MissionEnergyManager::UpdateMissionEnergy(); }

}  // namespace

void MissionEnergyManager::Init() {
    const Handler<> handler = STATIC_HANDLER(OnGameInit);
    // Taken off first, so a second Init in the same run subscribes once.
    ServicesEvents::OnInit = ServicesEvents::OnInit - handler;
    ServicesEvents::OnInit = ServicesEvents::OnInit + handler;
}

void MissionEnergyManager::UpdateMissionEnergy() {
    int energy = Energy();
    // Full: the stamp stays where it is, so the clock does not run meanwhile.
    if (energy > ENERGY_MAX_VALUE - 1) return;
    int64_t elapsed = TimesManager::TotalSecondsNow() - MissionsStorage::Data().LastMissionEnergyUpdateTime;
    // A stamp ahead of the clock means the clock was set back; waiting for
    // it would hold the refill back by the difference. The unit under way
    // starts again from now.
    if (elapsed < 0) {
        StampMissionEnergyTime(0);
        return;
    }
    if (elapsed < ENERGY_REFILL_TIME_IN_S) return;

    while (energy < ENERGY_MAX_VALUE) {
        const int added = std::clamp(energy + ENERGY_REFILL_VALUE, 0, ENERGY_MAX_VALUE) - energy;
        AddEnergy(added);
        energy += added;
        elapsed -= ENERGY_REFILL_TIME_IN_S;
        if (elapsed < ENERGY_REFILL_TIME_IN_S) break;
    }
    // The part of an interval that had already run still counts.
    StampMissionEnergyTime(-elapsed);
}

void MissionEnergyManager::StampMissionEnergyTime(int64_t offset) {
    MissionsStorage::Data().LastMissionEnergyUpdateTime = TimesManager::TotalSecondsNow() + offset;
    Storages::Save<MissionsStorage>();
}

int64_t MissionEnergyManager::NextEnergyUpdateSeconds(bool update) {
    while (Energy() <= ENERGY_MAX_VALUE - 1) {
        const int64_t seconds =
            MissionsStorage::Data().LastMissionEnergyUpdateTime + ENERGY_REFILL_TIME_IN_S - TimesManager::TotalSecondsNow();
        const bool clockSetBack = seconds > ENERGY_REFILL_TIME_IN_S;
        if ((seconds > 0 && !clockSetBack) || !update) return seconds;
        const int64_t stamp = MissionsStorage::Data().LastMissionEnergyUpdateTime;
        UpdateMissionEnergy();
        // A refill that moved nothing would ask again for ever.
        if (MissionsStorage::Data().LastMissionEnergyUpdateTime == stamp) return seconds;
    }
    return -1;
}

bool MissionEnergyManager::CanBuy(int cost) {
    if (IWalletService* wallet = Services::Wallet()) return wallet->CanBuy(WalletType::MissionEnergy, cost);
    return MissionsStorage::Data().MissionEnergy >= cost;
}

// Journey missions start through the rewarded advertisement: energy is
// shown and checked, never spent.
bool MissionEnergyManager::TryBuy(int) { return false; }

}  // namespace Vantu::Managers
