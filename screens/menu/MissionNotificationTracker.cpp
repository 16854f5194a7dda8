/*
 * Counts passed missions for the season badge and writes the number into its text. The base class
 * updates its own state first, then the text is refreshed. The count is static, so the season
 * button's badge rule uses it without a tracker instance.
 */
#include "screens/menu/MissionNotificationTracker.h"

#include "meta/progress/PreludeSeasonManager.h"

#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/Text.h>

#include <string>

namespace Vantu::UI {
namespace {
constexpr int BADGE_MISSIONS_COUNT = 3;
}

VANTU_DEFINE_FIELDS(MissionNotificationTracker, NotificationTracker, _countText)

void MissionNotificationTracker::UpdateState() {
    NotificationTracker::UpdateState();
    if (::Text* text = _countText.Get()) text->SetText(std::to_string(GetCompletedMissionsCount()));
}

int MissionNotificationTracker::GetCompletedMissionsCount() {
    int passed = 0;
    for (const PreludeSeason::Mission* mission : PreludeSeason::PreludeSeasonManager::GetFirstMissions(BADGE_MISSIONS_COUNT)) {
        // Null entries are skipped: a passed mission, a null and an unpassed one give 1.
        if (mission != nullptr && mission->IsPassed()) ++passed;
    }
    return passed;
}

}  // namespace Vantu::UI
