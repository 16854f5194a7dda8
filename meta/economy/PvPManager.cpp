#include "core/managers/PvPManager.h"

#include "core/app/TimesManager.h"
#include "core/config/Configs.h"
#include "meta/config/PvpConfig.h"
#include "core/events/ServicesEvents.h"
#include "core/storage/GameStorage.h"
#include "core/storage/Storages.h"

#include <engine/core/Delegate.h>
#include <engine/core/StaticSlot.h>

namespace Vantu::Managers {

namespace {

// Defaults of the config, for a run without one.
constexpr int DEFAULT_MAX_TICKETS = 10;
constexpr int DEFAULT_TICKET_RELOAD_SECONDS = 60;

StaticSlot<bool> g_isPvPMode("PvPManager.isPvPMode", false);

void OnGameInit() {
    // A new save holds -1: it starts with a full stock.
    if (GameStorage::Data().PvpTickets < 0) PvPManager::ResetPvPTickets();
}

}  // namespace

void PvPManager::Init() {
    const Handler<> handler = STATIC_HANDLER(OnGameInit);
    // Taken off first, so a second Init in the same run subscribes once.
    ServicesEvents::OnInit = ServicesEvents::OnInit - handler;
    ServicesEvents::OnInit = ServicesEvents::OnInit + handler;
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

bool PvPManager::IsPvPMode() { return *g_isPvPMode; }

void PvPManager::SetPvPMode(bool pvpMode) { g_isPvPMode = pvpMode; }

}  // namespace Vantu::Managers
