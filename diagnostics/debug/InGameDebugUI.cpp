/*
 * Counts StopTimer calls in a named static slot that starts at 0; TimerStops reads the count.
 */
#include "core/managers/InGameDebugUI.h"

#include <engine/core/StaticSlot.h>

namespace Vantu::Managers {

namespace {
StaticSlot<int> g_timerStops("InGameDebugUI.timerStops", 0);
}  // namespace

void InGameDebugUI::StopTimer() { g_timerStops = *g_timerStops + 1; }

int InGameDebugUI::TimerStops() { return *g_timerStops; }

}  // namespace Vantu::Managers
