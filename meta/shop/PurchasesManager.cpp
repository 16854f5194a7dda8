#include "core/managers/PurchasesManager.h"

#include "core/app/TimesManager.h"
#include "core/config/Configs.h"
#include "meta/config/PurchasesConfig.h"
#include "core/storage/ShopStorage.h"
#include "core/util/Debug.h"

#include <engine/core/StaticSlot.h>

namespace Vantu::Managers {

namespace {
StaticSlot<bool> g_initializeRequested("PurchasesManager.initializeRequested", false);
StaticSlot<int> g_restoreRequests("PurchasesManager.restoreRequests", 0);
}  // namespace

void PurchasesManager::Initialize() {
    g_initializeRequested = true;
    Debug::Log("Purchases: store initialisation requested");
}

bool PurchasesManager::InitializeRequested() { return *g_initializeRequested; }

void PurchasesManager::RestorePurchases() {
    ++*g_restoreRequests;
    Debug::Log("Purchases: restore requested");
}

int PurchasesManager::RestorePurchasesRequests() { return *g_restoreRequests; }

bool PurchasesManager::IsNoAdsPurchased() {
    const auto* config = Configs::Get<PurchasesConfig>();
    if (config == nullptr) return false;
    const std::int64_t elapsed = TimesManager::TotalSecondsNow() - ShopStorage::Data().NoAdsPurchaseTime;
    return elapsed < config->NoAdsDuration;
}

}  // namespace Vantu::Managers
