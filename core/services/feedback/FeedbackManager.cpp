/*
 * Keeps one process-wide flag that Init raises and the reset callback it registers with
 * StaticState lowers again.
 */
#include "core/services/feedback/FeedbackManager.h"

#include <engine/core/StaticState.h>

namespace Vantu::Managers {

namespace {
bool g_initialized = false;
}

void FeedbackManager::Init() {
    g_initialized = true;
    StaticState::Register("FeedbackManager", [] { g_initialized = false; });
}

bool FeedbackManager::IsInitialized() { return g_initialized; }

}  // namespace Vantu::Managers
