/*
 * Keeps an in-memory count that starts at 0, goes up by one with each reset and is not saved here.
 */
#include "core/managers/StatisticManager.h"

#include <engine/core/StaticSlot.h>

namespace Vantu::Managers {

namespace {
StaticSlot<int> g_shieldsStreakResets("StatisticManager.shieldsStreakResets", 0);
}  // namespace

void StatisticManager::ResetUserSessionShieldsStreak() { g_shieldsStreakResets = *g_shieldsStreakResets + 1; }

int StatisticManager::UserSessionShieldsStreakResets() { return *g_shieldsStreakResets; }

}  // namespace Vantu::Managers
