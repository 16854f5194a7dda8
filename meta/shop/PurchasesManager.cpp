#include "meta/shop/PurchasesManager.h"

#include "core/app/TimesManager.h"
#include "core/config/Configs.h"
#include "core/config/meta/PurchasesConfig.h"
#include "core/storage/ShopStorage.h"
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

bool PurchasesManager::IsNoAdsPurchased() {
    const auto* config = Configs::Get<PurchasesConfig>();
    if (config == nullptr) return false;
    const std::int64_t elapsed = TimesManager::TotalSecondsNow() - ShopStorage::Data().NoAdsPurchaseTime;
    return elapsed < config->NoAdsDuration;
}

}  // namespace Vantu::Managers
