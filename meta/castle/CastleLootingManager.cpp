#include "core/managers/CastleLootingManager.h"

#include <engine/core/StaticSlot.h>

namespace Vantu::Managers {

namespace {
StaticSlot<bool> g_inProgress("CastleLootingManager", false);
}  // namespace

bool CastleLootingManager::IsCastleLootingInProgress() { return *g_inProgress; }

void CastleLootingManager::SetCastleLootingInProgress(bool inProgress) {
    g_inProgress = inProgress;
}

}  // namespace Vantu::Managers
