#include "core/managers/CastleLootingManager.h"

#include <engine/core/StaticState.h>

namespace Vantu::Managers {

namespace {
bool g_inProgress = false;
}  // namespace

bool CastleLootingManager::IsCastleLootingInProgress() { return g_inProgress; }

void CastleLootingManager::SetCastleLootingInProgress(bool inProgress) {
    g_inProgress = inProgress;
    StaticState::Register("CastleLootingManager", [] { g_inProgress = false; });
}

}  // namespace Vantu::Managers
