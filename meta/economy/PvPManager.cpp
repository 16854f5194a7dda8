#include "core/managers/PvPManager.h"

#include "core/app/IGameService.h"
#include "core/app/IWalletService.h"
#include "core/app/Services.h"
#include "core/app/TimesManager.h"
#include "core/config/Configs.h"
#include "core/events/ServicesEvents.h"
#include "core/managers/InventoryManager.h"
#include "core/services/tweens/TweensHost.h"
#include "core/storage/GameStorage.h"
#include "core/storage/Storages.h"
#include "meta/config/PvpConfig.h"

#include <engine/core/Delegate.h>
#include <engine/core/StaticSlot.h>
#include <engine/loop/Routine.h>
#include <engine/loop/Waits.h>

namespace Vantu::Managers {

namespace {

// Defaults of the config, for a run without one.
constexpr int DEFAULT_MAX_TICKETS = 10;
constexpr int DEFAULT_TICKET_RELOAD_SECONDS = 60;
constexpr float UPDATE_INTERVAL_SECONDS = 1.0f;

struct RunState {
    bool isPvPMode = false;
    // The PvP match being played reached its game over.
    bool isPvPFinished = false;
    RoutineHandle updater;
    PvPManager::Popups popups;
};
StaticSlot<RunState> g_run("PvPManager");

void AddTickets(int count) {
    if (IWalletService* wallet = Services::Wallet()) {
        wallet->AddWallet(WalletType::PvpTickets, CurrencyFlowReason::Silent, CurrencyFlowPlace::Other, count, false);
        return;
    }
    GameStorage::Data().PvpTickets += count;
}

Routine Updater() {
    while (true) {
        PvPManager::UpdatePvP();
        co_await WaitForSecondsRealtime(UPDATE_INTERVAL_SECONDS);
    }
}

void OnGameInit() {
    // A new save holds -1: it starts with a full stock.
    if (GameStorage::Data().PvpTickets < 0) PvPManager::ResetPvPTickets();
    if (g_run->updater.IsRunning()) return;
    if (TweensHost* host = TweensHost::Instance()) g_run->updater = host->StartRoutine(Updater());
}

void OnGameOver() {
    if (g_run->isPvPMode) g_run->isPvPFinished = true;
}

void OnDeInit() {
    if (!g_run->isPvPMode || !g_run->isPvPFinished) return;
    g_run->isPvPMode = false;
    g_run->isPvPFinished = false;
    if (g_run->popups.OfferNextMatch) g_run->popups.OfferNextMatch(&PvPManager::StartPvPMode);
}

}  // namespace

PvPManager::Popups& PvPManager::GetPopups() { return g_run->popups; }

void PvPManager::Init() {
    // Taken off first, so a second Init in the same run subscribes once.
    ResetSubscriptions();
    ServicesEvents::OnInit = ServicesEvents::OnInit + STATIC_HANDLER(OnGameInit);
    ServicesEvents::OnGameOver = ServicesEvents::OnGameOver + STATIC_HANDLER(OnGameOver);
    ServicesEvents::OnDeInit = ServicesEvents::OnDeInit + STATIC_HANDLER(OnDeInit);
}

int PvPManager::GetCurrentTicketsCount() {
    if (IWalletService* wallet = Services::Wallet()) return wallet->GetWallet(WalletType::PvpTickets, true);
    return GameStorage::Data().PvpTickets;
}

int PvPManager::GetMaxTickets() {
    const Configs::PvpConfig* config = Configs::Get<Configs::PvpConfig>();
    return config != nullptr ? config->MaxPvpTicketsCount : DEFAULT_MAX_TICKETS;
}

int PvPManager::GetOneTicketReloadTime() {
    const Configs::PvpConfig* config = Configs::Get<Configs::PvpConfig>();
    return config != nullptr ? config->PvpTicketReloadTime : DEFAULT_TICKET_RELOAD_SECONDS;
}

int64_t PvPManager::GetTicketsReloadTime() {
    return GameStorage::Data().PvpLastReloadTime + GetOneTicketReloadTime() - TimesManager::TotalSecondsNow();
}

void PvPManager::ResetPvPTickets() {
    GameStorage::Data().PvpTickets = GetMaxTickets();
    Storages::Save<GameStorage>();
}

void PvPManager::UpdatePvP() {
    const int max = GetMaxTickets();
    if (GetCurrentTicketsCount() >= max) return;
    GameStorage::GameStorageData& data = GameStorage::Data();
    const int64_t now = TimesManager::TotalSecondsNow();
    // The stamp never runs ahead of the clock on its own: one ahead means the
    // clock was set back, and the reload would wait out the difference. The
    // ticket under way starts again from now instead.
    if (data.PvpLastReloadTime > now) data.PvpLastReloadTime = now;
    while (GetTicketsReloadTime() <= 0) {
        const int before = GetCurrentTicketsCount();
        if (before >= max) break;
        data.PvpLastReloadTime += GetOneTicketReloadTime();
        AddTickets(1);
        // A wallet that took nothing would loop here for ever.
        if (GetCurrentTicketsCount() <= before) break;
    }
    Storages::Save<GameStorage>();
}

void PvPManager::StartPvPMode() {
    if (GameStorage::Data().PvpTickets <= 0) {
        if (g_run->popups.ShowTicketsBuy) g_run->popups.ShowTicketsBuy();
        return;
    }
    g_run->isPvPMode = true;
    g_run->isPvPFinished = false;
    InventoryManager::UpdateDeckPowers();
    if (IGameService* game = Services::Game()) game->StartMatchMaking();
    // The menu's 3D unit preview is let go here, once it exists.
    // STAND-IN: unit preview
    // The first ticket spent from a full stock starts the reload clock.
    if (GameStorage::Data().PvpTickets == GetMaxTickets()) {
        GameStorage::Data().PvpLastReloadTime = TimesManager::TotalSecondsNow();
    }
    AddTickets(-1);
    Storages::Save<GameStorage>();
}

bool PvPManager::IsPvPMode() { return g_run->isPvPMode; }

void PvPManager::SetPvPMode(bool pvpMode) { g_run->isPvPMode = pvpMode; }

void PvPManager::ResetSubscriptions() {
    ServicesEvents::OnInit = ServicesEvents::OnInit - STATIC_HANDLER(OnGameInit);
    ServicesEvents::OnGameOver = ServicesEvents::OnGameOver - STATIC_HANDLER(OnGameOver);
    ServicesEvents::OnDeInit = ServicesEvents::OnDeInit - STATIC_HANDLER(OnDeInit);
}

void PvPManager::ResetForTests() {
    ResetSubscriptions();
    if (g_run->updater.IsRunning()) {
        if (TweensHost* host = TweensHost::Instance()) host->StopRoutine(g_run->updater);
    }
    g_run.Reset();
}

}  // namespace Vantu::Managers
