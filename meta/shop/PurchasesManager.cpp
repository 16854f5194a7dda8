#include "core/managers/PurchasesManager.h"

#include "core/app/TimesManager.h"
#include "core/config/Configs.h"
#include "meta/config/PurchasesConfig.h"
#include "core/storage/ShopStorage.h"
#include "core/util/Debug.h"

#include <engine/core/StaticState.h>

namespace Vantu::Managers {

namespace {
bool g_initializeRequested = false;
int g_restoreRequests = 0;

void RegisterReset() {
    StaticState::Register("PurchasesManager", [] {
        g_initializeRequested = false;
        g_restoreRequests = 0;
    });
}
}  // namespace

void PurchasesManager::Initialize() {
    g_initializeRequested = true;
    RegisterReset();
    Debug::Log("Purchases: store initialisation requested");
}

bool PurchasesManager::InitializeRequested() { return g_initializeRequested; }

void PurchasesManager::RestorePurchases() {
    ++g_restoreRequests;
    RegisterReset();
    Debug::Log("Purchases: restore requested");
}

int PurchasesManager::RestorePurchasesRequests() { return g_restoreRequests; }

bool PurchasesManager::IsNoAdsPurchased() {
    const auto* config = Configs::Get<PurchasesConfig>();
    if (config == nullptr) return false;
    const std::int64_t elapsed = TimesManager::TotalSecondsNow() - ShopStorage::Data().NoAdsPurchaseTime;
    return elapsed < config->NoAdsDuration;
}

}  // namespace Vantu::Managers
