#include "core/services/pools/PoolService.h"

#include <engine/core/StaticState.h>

namespace Vantu {

namespace {
IPoolService* g_instance = nullptr;
}

IPoolService* PoolService::Instance() { return g_instance; }

void PoolService::Awake() {
    g_instance = this;
    StaticState::Register("PoolService", [] { g_instance = nullptr; });
}

void PoolService::UpdatePools(bool loadAsync) {
    if (!loadAsync) {
        _progress = 1.0f;
        return;
    }
    StartRoutine(Preload());
}

Routine PoolService::Preload() {
    _progress = 0.0f;
    co_await NextFrame{};
    _progress = 1.0f;
}

}  // namespace Vantu
