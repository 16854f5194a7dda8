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
        if (seconds > 0 || !update) return seconds;
        const int64_t stamp = MissionsStorage::Data().LastMissionEnergyUpdateTime;
        UpdateMissionEnergy();
        // A refill that moved nothing would ask again for ever.
        if (MissionsStorage::Data().LastMissionEnergyUpdateTime == stamp) return seconds;
    }
    return -1;
}

bool MissionEnergyManager::TryBuy(int count) {
    if (IWalletService* wallet = Services::Wallet()) {
        return wallet->TryBuy(WalletType::MissionEnergy, CurrencyFlowReason::Progression, CurrencyFlowPlace::Other,
                              count);
    }
    if (MissionsStorage::Data().MissionEnergy < count) return false;
    MissionsStorage::Data().MissionEnergy -= count;
    Storages::Save<MissionsStorage>();
    return true;
}

}  // namespace Vantu::Managers
