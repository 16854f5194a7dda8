#include "core/managers/CastleLootingManager.h"

#include "core/config/Configs.h"
#include "core/storage/GameStorage.h"
#include "core/storage/Storages.h"
#include "meta/config/CastleLootingConfig.h"

#include <engine/core/StaticSlot.h>

namespace Vantu::Managers {

namespace {
StaticSlot<bool> g_inProgress("CastleLootingManager", false);
StaticSlot<int> g_lastFilledLootbars("CastleLootingManager.lastFilledLootbars", 0);
}  // namespace

bool CastleLootingManager::IsCastleLootingInProgress() { return *g_inProgress; }

void CastleLootingManager::SetCastleLootingInProgress(bool inProgress) {
    g_inProgress = inProgress;
}

int CastleLootingManager::LastFilledLootbarsCount() { return *g_lastFilledLootbars; }

void CastleLootingManager::SetLastFilledLootbarsCount(int count) { g_lastFilledLootbars = count; }

float CastleLootingManager::GetVictoryLootingTime() {
    const Configs::CastleLootingConfig* config = Configs::Get<Configs::CastleLootingConfig>();
    return config != nullptr ? config->VictoryLootingTime : 3.0f;
}

void CastleLootingManager::IncreaseLootDataId() {
    GameStorage::Data().CurrentLootingDataId += 1;
    Storages::Save<GameStorage>();
}

}  // namespace Vantu::Managers
