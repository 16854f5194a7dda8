/*
 * Records the latest Show call in one static slot and counts the calls in another, so code can
 * check afterwards what was shown; Reset returns both to their starting values.
 */
#include "battle/flow/JourneyRoadmapUI.h"

#include <engine/core/StaticSlot.h>

namespace Vantu::UI {

namespace {

StaticSlot<JourneyRoadmapUI::Call> g_lastShown("JourneyRoadmapUI.lastShown");
StaticSlot<int> g_shownCount("JourneyRoadmapUI.shownCount", 0);

}  // namespace

void JourneyRoadmapUI::Show(int step, int stepsCount) {
    g_lastShown = Call{step, stepsCount};
    g_shownCount = *g_shownCount + 1;
}

JourneyRoadmapUI::Call JourneyRoadmapUI::LastShown() { return *g_lastShown; }

int JourneyRoadmapUI::ShownCount() { return *g_shownCount; }

void JourneyRoadmapUI::Reset() {
    g_lastShown = Call{};
    g_shownCount = 0;
}

}  // namespace Vantu::UI
