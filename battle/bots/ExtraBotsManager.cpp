#include "core/managers/ExtraBotsManager.h"

#include <engine/core/StaticSlot.h>

namespace Vantu::Managers {

namespace {
// STAND-IN: extra bots
StaticSlot<ExtraBotType> g_currentType("ExtraBotsManager.currentType", ExtraBotType::None);
}  // namespace

ExtraBotType ExtraBotsManager::GetCurrentExtraBotType() { return *g_currentType; }

void ExtraBotsManager::SetCurrentExtraBotType(ExtraBotType type) { g_currentType = type; }

}  // namespace Vantu::Managers
