#include "meta/shop/PurchasesManager.h"

#include "core/util/Debug.h"

#include <engine/core/StaticState.h>

namespace Vantu::Managers {

namespace {
bool g_initializeRequested = false;
}

void PurchasesManager::Initialize() {
    g_initializeRequested = true;
    StaticState::Register("PurchasesManager", [] { g_initializeRequested = false; });
    Debug::Log("Purchases: store initialisation requested");
}

bool PurchasesManager::InitializeRequested() { return g_initializeRequested; }

}  // namespace Vantu::Managers
