#include "meta/progress/PreludeSeasonManager.h"

#include <engine/core/StaticSlot.h>

namespace Vantu::PreludeSeason {
namespace {

std::vector<std::shared_ptr<Mission>>& CurrentChapter() {
    static StaticSlot<std::vector<std::shared_ptr<Mission>>> slot("PreludeSeasonManager.chapter");
    return *slot;
}

}  // namespace

std::vector<const Mission*> PreludeSeasonManager::GetFirstMissions(int count) {
    std::vector<const Mission*> first;
    for (const std::shared_ptr<Mission>& mission : CurrentChapter()) {
        if (static_cast<int>(first.size()) >= count) break;
        if (mission != nullptr && !mission->IsRewarded()) first.push_back(mission.get());
    }
    return first;
}

void PreludeSeasonManager::SetCurrentChapterMissions(std::vector<std::shared_ptr<Mission>> missions) {
    CurrentChapter() = std::move(missions);
}

}  // namespace Vantu::PreludeSeason
